// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/dialog_templates.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "tarvik/resources/resource_ids.h"
#include "tarvik/resources/version_info.h"
#include "tarvik/resources/warranty_text.h"

namespace tarvik {
namespace {

using platform::DialogItem;
using platform::DialogTemplate;
namespace ws = platform::ws;
namespace ds = platform::ds;
namespace bs = platform::bs;
namespace es = platform::es;
namespace ss = platform::ss;

// Place and size in dialog units, measured from the dialog's top left corner. The brace lists
// below fill it by position, so {181, 119, 32, 14} is a control 32 wide and 14 high at x 181, y
// 119.
struct Rect {
    int x, y, cx, cy;
};

// Every control is a visible child unless made Hidden.
DialogItem Control(const char* className, uint32_t style, int id, std::string text, Rect r) {
    // DialogItem is filled by position as well, so this order must follow the order of its fields.
    return DialogItem{className, ws::CHILD | ws::VISIBLE | style, id, std::move(text), r.x, r.y, r.cx, r.cy};
}

DialogItem Hidden(DialogItem item) {
    // Clears this one bit and keeps the rest of the style, so the control has its full style once
    // code makes it visible.
    item.style &= ~ws::VISIBLE;
    return item;
}

// The usual kinds of control with their customary style bits; `extra` adds to them.
DialogItem DefPushButton(int id, const char* text, Rect r, uint32_t extra = 0) {
    return Control("BUTTON", bs::DEFPUSHBUTTON | ws::TABSTOP | extra, id, text, r);
}
DialogItem PushButton(int id, const char* text, Rect r, uint32_t extra = 0) {
    return Control("BUTTON", bs::PUSHBUTTON | ws::TABSTOP | extra, id, text, r);
}
// A frame with a title: it is no tab stop, and it shares IDC_STATIC with the labels, so its number
// does not single it out. By the Windows dialog rules an "&" letter in the title leads to the next
// control that takes the focus, so what is pushed after the box matters.
DialogItem GroupBox(const char* text, Rect r, uint32_t extra = 0) {
    return Control("BUTTON", bs::GROUPBOX | extra, IDC_STATIC, text, r);
}
DialogItem CheckBox(int id, const char* text, Rect r, uint32_t extra = 0) {
    return Control("BUTTON", bs::AUTOCHECKBOX | ws::TABSTOP | extra, id, text, r);
}
// Only the first button of a radio group is a tab stop; the arrow keys move within the group.
DialogItem FirstRadio(int id, const char* text, Rect r) {
    return Control("BUTTON", bs::AUTORADIOBUTTON | ws::GROUP | ws::TABSTOP, id, text, r);
}
// Has neither GROUP nor TABSTOP, so it joins the group begun by the FirstRadio pushed before it. A
// control with ws::GROUP between the two would split the group.
DialogItem Radio(int id, const char* text, Rect r) { return Control("BUTTON", bs::AUTORADIOBUTTON, id, text, r); }
DialogItem Edit(int id, Rect r, uint32_t extra = 0) {
    return Control("EDIT", es::LEFT | ws::BORDER | ws::TABSTOP | extra, id, "", r);
}
// Push a label right before its field, because its "&" letter hands the focus to the control that
// follows. Its ws::GROUP also ends a radio group that comes before it.
DialogItem RightText(const char* text, Rect r) { return Control("STATIC", ss::RIGHT | ws::GROUP, IDC_STATIC, text, r); }
DialogItem CentredText(int id, std::string text, Rect r) {
    return Control("STATIC", ss::CENTER | ws::GROUP, id, std::move(text), r);
}

// The buttons every modal dialog of the program starts with.
void AddOkCancelHelp(DialogTemplate& t, Rect ok, int cancelY, int helpY) {
    // Cancel and Help copy the x and the size of OK and differ in y alone: in Preferences the
    // three are 50 x 14 at x 176, with y 41, 60 and 79. Items are in tab order, so calling this
    // before other pushes makes OK the first stop.
    t.items.push_back(DefPushButton(IDOK, "OK", ok));
    t.items.push_back(PushButton(IDCANCEL, "Cancel", {ok.x, cancelY, ok.cx, ok.cy}));
    t.items.push_back(PushButton(IDC_HELP, "&Help", {ok.x, helpY, ok.cx, ok.cy}));
}

DialogTemplate Dialog(int id, const char* caption, uint32_t style, int cx, int cy, const char* face) {
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    // SETFONT tells that the template carries its own font, so it goes with the face and size set
    // below. Dialog units scale with the font, so another face resizes the whole dialog on screen.
    t.style = ds::SETFONT | style;
    t.cx = cx;
    t.cy = cy;
    t.fontFace = face;
    t.fontPointSize = 8;
    return t;
}

// Without ws::SYSMENU the caption has no close box; the dialogs that want one add that bit
// themselves.
constexpr uint32_t kModal = ds::MODALFRAME | ws::POPUP | ws::CAPTION;

DialogTemplate AboutBox() {
    DialogTemplate t = Dialog(IDD_ABOUTBOX, "About Tarvik", kModal, 235, 140, "System");
    // The line feed makes two lines of one label, which is why it is 32 units high. A missing
    // version string comes back empty, so the box is still built, just without that part.
    const std::string nameAndVersion =
        std::string(VersionValue("ProductName")) + "\nv. " + std::string(VersionValue("ProductVersion"));
    // The icon control's text is the number of its icon, "1" here. The revision label starts
    // hidden to agree with CAboutDialog's m_bRevisionShown, which starts at 0; if one changes, the
    // other must too, or the first click does nothing visible.
    t.items = {
        DefPushButton(IDOK, "OK", {181, 119, 32, 14}, ws::GROUP),
        PushButton(IDC_WARRANTY_INFO, "Warranty Info", {23, 119, 57, 14}, ws::GROUP),
        // Drawn by no one: an invisible hot spot over the icon, pressed by a click there or by V.
        Control("BUTTON", bs::OWNERDRAW, IDC_TOGGLE_REVISION, "&v", {8, 8, 16, 16}),
        Control("STATIC", ss::ICON, IDC_STATIC, std::to_string(IDR_MAINFRAME), {8, 8, 18, 20}),
        CentredText(IDC_STATIC, nameAndVersion, {33, 5, 169, 32}),
        Hidden(CentredText(IDC_REVISION_LABEL, "[ rev. 3 ]", {33, 42, 169, 8})),
    };
    // Lines are 8 high and 10 apart, so they start at 55, 65, 75 and so on. Six fit: the sixth
    // ends at 113, above the buttons at 119, while a seventh would reach 123 and run into them.
    int y = 55;
    for (const char* line : AboutCreditLines()) {
        t.items.push_back(CentredText(IDC_STATIC, line, {6, y, 223, 8}));
        y += 10;
    }
    return t;
}

DialogTemplate TextDisplay() {
    DialogTemplate t = Dialog(IDD_TEXT_DISPLAY, "Text Display Dialog", kModal | ws::SYSMENU, 209, 149, "System");
    // "Done" keeps the number IDOK, so it ends the dialog as any OK does. There is no Cancel
    // button; the close box comes from ws::SYSMENU.
    t.items = {
        DefPushButton(IDOK, "Done", {146, 129, 37, 14}),
        Edit(IDC_TEXT, {5, 5, 199, 115}, es::MULTILINE | ws::VSCROLL),
        Hidden(PushButton(IDC_MORE, "More", {24, 129, 37, 14})),
    };
    return t;
}

DialogTemplate ItemForm() {
    // A child without caption or OK and Cancel, because it is a form set inside another window and
    // not a dialog that is run and ended.
    DialogTemplate t = Dialog(IDD_ITEM_FORM, "", ws::CHILD, 179, 223, "MS Sans Serif");
    // AUTOHSCROLL keeps the text on one line, where a multiline field would otherwise wrap it.
    // Older Windows right-aligns only multiline fields, hence RIGHT and MULTILINE together.
    constexpr uint32_t date = es::RIGHT | es::MULTILINE | es::AUTOHSCROLL | ws::BORDER | ws::TABSTOP;
    // The three date fields come before their "/" labels, so "&Date:" leads to the month and Tab
    // goes on to day and year. Only the note has WANTRETURN, which makes Enter start a new line in
    // it.
    t.items = {
        Control("STATIC", ss::RIGHT | ws::GROUP, IDC_STATIC, "&Date:", {76, 9, 22, 8}),
        Control("EDIT", date | ws::GROUP, IDC_MONTH, "", {102, 7, 15, 13}),
        Control("EDIT", date, IDC_DAY, "", {126, 7, 14, 13}),
        Control("EDIT", date, IDC_YEAR, "", {151, 7, 23, 13}),
        Control("STATIC", ss::CENTER | ws::GROUP, IDC_STATIC, "/", {118, 9, 8, 8}),
        Control("STATIC", ss::CENTER | ws::GROUP, IDC_STATIC, "/", {142, 9, 8, 8}),
        Control("BUTTON", bs::GROUPBOX, IDC_STATIC, "&Priority:", {4, 23, 170, 31}),
        Control("BUTTON", bs::AUTORADIOBUTTON | ws::GROUP, IDC_URGENT, "&Urgent", {8, 39, 47, 10}),
        Control("BUTTON", bs::AUTORADIOBUTTON, IDC_IMPORTANT, "&Important", {65, 39, 47, 10}),
        Control("BUTTON", bs::AUTORADIOBUTTON, IDC_OPTIONAL, "&Optional", {122, 39, 47, 10}),
        Control("STATIC", ss::RIGHT | ws::GROUP, IDC_STATIC, "&Task:", {6, 60, 24, 8}),
        Control("EDIT", es::MULTILINE | es::AUTOVSCROLL | ws::BORDER | ws::TABSTOP, IDC_TASK, "", {35, 57, 139, 23}),
        Control("STATIC", ss::RIGHT | ws::GROUP, IDC_STATIC, "&Note:", {6, 84, 24, 8}),
        Control("EDIT", es::MULTILINE | es::WANTRETURN | ws::BORDER | ws::TABSTOP, IDC_NOTE, "", {35, 83, 139, 134}),
        Control("STATIC", ss::BLACKFRAME, IDC_STATIC, "", {0, 0, 179, 222}),
    };
    return t;
}

DialogTemplate Preferences() {
    DialogTemplate t = Dialog(IDD_PREFERENCES, "Tarvik Preferences", kModal | ws::SYSMENU, 241, 134, "MS Sans Serif");
    AddOkCancelHelp(t, {176, 41, 50, 14}, 60, 79);
    // A box does not own what it frames: all positions are the dialog's. This one spans x 21 to
    // 155 and y 10 to 56, and the check box at 30, 25 must be moved along with it.
    t.items.push_back(GroupBox("Application Preferences:", {21, 10, 134, 46}));
    t.items.push_back(CheckBox(IDC_CONFIRM_DELETE, "Confirm Before &Deleting Items", {30, 25, 115, 10}));
    t.items.push_back(GroupBox("Open Documents with:", {21, 59, 134, 67}));
    t.items.push_back(CheckBox(IDC_AUTO_SORT, "Open With &AutoSort On", {30, 88, 115, 10}));
    t.items.push_back(PushButton(IDC_SET_INITIAL_SORT_ORDER, "Set Initial &Sort Order...", {41, 104, 91, 14}));
    return t;
}

DialogTemplate SortOptions() {
    DialogTemplate t = Dialog(IDD_SORT_OPTIONS, "Sort Options", kModal, 139, 76, "MS Sans Serif");
    AddOkCancelHelp(t, {79, 15, 50, 14}, 32, 50);
    t.items.push_back(GroupBox("&Sort By:", {7, 9, 54, 57}));
    // The group runs to the end of the list. A control added after the last radio needs ws::GROUP,
    // or it becomes part of the group.
    t.items.push_back(FirstRadio(IDC_SORT_DATE, "&Date", {11, 23, 42, 10}));
    t.items.push_back(Radio(IDC_SORT_PRIORITY, "&Priority", {11, 36, 42, 10}));
    t.items.push_back(Radio(IDC_SORT_TASK, "&Task", {11, 49, 42, 10}));
    return t;
}

// One month / day / year triple with its two "/" labels, starting at the month field's x. The
// year field is not at the same distance in both rows, so it comes with its own x.
void AddDateFields(DialogTemplate& t, int monthId, int x, int yearX, int y) {
    // Day and year are found by counting on from the month, so the three numbers must stay
    // consecutive: 130 gives 131 and 132. With x 43 the day is at 67 and the slashes are at 59 and
    // 83, set 2 units lower to line up with the text.
    t.items.push_back(Edit(monthId, {x, y, 15, 13}, ws::GROUP));
    t.items.push_back(Edit(monthId + 1, {x + 24, y, 14, 13}));
    t.items.push_back(Edit(monthId + 2, {yearX, y, 23, 13}));
    t.items.push_back(CentredText(IDC_STATIC, "/", {x + 16, y + 2, 8, 8}));
    t.items.push_back(CentredText(IDC_STATIC, "/", {x + 40, y + 2, 8, 8}));
}

DialogTemplate SearchOptions() {
    DialogTemplate t = Dialog(IDD_SEARCH_OPTIONS, "Search Options", kModal, 293, 214, "MS Sans Serif");
    AddOkCancelHelp(t, {237, 65, 50, 14}, 83, 101);
    // Adds to the same list that AddDateFields extends through t, so the calls below give the tab
    // order from top to bottom.
    auto add = [&t](DialogItem item) { t.items.push_back(std::move(item)); };
    add(CheckBox(IDC_SHOW_ALL, "Show &All", {7, 9, 58, 10}));
    add(GroupBox("Show Only:", {7, 22, 225, 184}));
    add(RightText("Tas&k:", {12, 38, 31, 8}));
    add(Edit(IDC_FIND_TASK, {49, 36, 179, 13}, es::AUTOHSCROLL));
    add(RightText("&Note:", {12, 51, 31, 8}));
    add(Edit(IDC_FIND_NOTE, {49, 49, 179, 13}, es::AUTOHSCROLL));
    add(GroupBox("Priority:", {11, 65, 217, 28}));
    add(CheckBox(IDC_SEARCH_URGENT, "&Urgent", {15, 80, 51, 10}));
    add(CheckBox(IDC_SEARCH_IMPORTANT, "&Important", {94, 80, 51, 10}));
    add(CheckBox(IDC_SEARCH_OPTIONAL, "&Optional", {173, 80, 51, 10}));
    add(GroupBox("Date:", {11, 95, 217, 91}));
    add(FirstRadio(IDC_TODAY, "To&day", {19, 109, 143, 11}));
    add(Radio(IDC_THIS_WEEK, "This &Week (Sunday - Saturday)", {19, 124, 143, 11}));
    add(Radio(IDC_THIS_MONTH, "This &Month", {19, 139, 143, 11}));
    add(Radio(IDC_THIS_RANGE, "This &Range:", {19, 154, 143, 11}));
    // GROUP on this untitled box ends the radio group begun at "To&day", so the arrow keys stay
    // among the four radios.
    add(GroupBox("", {15, 148, 208, 33}, ws::GROUP));
    add(RightText("&From:", {18, 168, 22, 8}));
    AddDateFields(t, IDC_FROM_MONTH, 43, 93, 166);
    add(RightText("&To:", {121, 168, 18, 8}));
    AddDateFields(t, IDC_TO_MONTH, 142, 191, 166);
    add(CheckBox(IDC_CASE_SENSITIVE, "&Case Sensitive Search", {15, 191, 89, 10}));
    // LEFTTEXT puts the caption to the left of the square, which then stands at the right end,
    // near x 223.
    add(CheckBox(IDC_WHOLE_WORD, "Whole Word &Search", {134, 191, 89, 10}, bs::LEFTTEXT));
    return t;
}

DialogTemplate EarlierVersions() {
    DialogTemplate t = Dialog(IDD_EARLIER_VERSIONS, "Earlier Versions", kModal | ws::SYSMENU, 330, 170, "MS Sans Serif");
    auto add = [&t](DialogItem item) { t.items.push_back(std::move(item)); };
    add(Control("STATIC", ss::LEFT | ws::GROUP, IDC_STATIC, "&Versions, newest first:", {7, 7, 200, 8}));
    // No sort style is set, so the rows keep the order in which they are added, as "newest first"
    // requires.
    add(Control("LISTBOX", ws::BORDER | ws::VSCROLL | ws::TABSTOP, IDC_VERSION_LIST, "", {7, 18, 256, 124}));
    add(Control("STATIC", ss::LEFT, IDC_VERSION_NOTE, "", {7, 146, 256, 18}));
    // ShowEarlierVersions acts on the results IDC_VERSION_OPEN and IDC_VERSION_RESTORE and returns
    // on others, so "Close" as IDCANCEL leaves the list as it is.
    add(DefPushButton(IDC_VERSION_OPEN, "&Open", {273, 18, 50, 14}, ws::GROUP));
    add(PushButton(IDC_VERSION_RESTORE, "&Restore", {273, 36, 50, 14}));
    add(PushButton(IDCANCEL, "Close", {273, 54, 50, 14}));
    add(PushButton(IDC_HELP, "&Help", {273, 72, 50, 14}));
    return t;
}

}  // namespace

// The first call builds all the templates, and later calls only look them up. The returned
// reference stays valid until the program ends. A new template needs a row here, and its key must
// equal the id its builder sets, since nothing compares the two.
const DialogTemplate& GetDialogTemplate(int id) {
    static const std::map<int, DialogTemplate> templates = {
        {IDD_ABOUTBOX, AboutBox()},       {IDD_TEXT_DISPLAY, TextDisplay()}, {IDD_ITEM_FORM, ItemForm()},
        {IDD_PREFERENCES, Preferences()}, {IDD_SORT_OPTIONS, SortOptions()}, {IDD_SEARCH_OPTIONS, SearchOptions()},
        {IDD_EARLIER_VERSIONS, EarlierVersions()},
    };
    auto it = templates.find(id);
    if (it == templates.end()) throw std::invalid_argument("no dialog template " + std::to_string(id));
    return it->second;
}

}  // namespace tarvik
