// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_builder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QListWidget>

#include "platform/qt/accessible_dialog.h"
#include "platform/qt/accessible_radio_button.h"
#include "platform/qt/control_access.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/template_widgets.h"

namespace platform {
namespace {

// Turns a dialog template into Qt widgets. BuildDialog sets the window's frame and caption, then
// hands over to BuildControls, which makes two passes over the items. The first creates, tags and
// places a widget for each item and gathers automatic radio buttons into groups; the second ties
// labels and group boxes to the controls they lead to, sets their text and chains the tab order.
// The second pass has to wait for the first, because a label's control comes later in the
// template. Both share one index: controls[i] is the widget made from tmpl.items[i].
bool Is(const DialogItem& item, const char* className) {
    return QString::fromStdString(item.className).compare(QLatin1String(className), Qt::CaseInsensitive) == 0;
}

// The masked bits hold one kind out of several, not separate flags, so callers compare the result
// with ==.
uint32_t ButtonType(const DialogItem& item) { return item.style & bs::TYPEMASK; }
uint32_t StaticType(const DialogItem& item) { return item.style & ss::TYPEMASK; }

bool IsStaticText(const DialogItem& item) {
    // Rectangles, frames and icons stay out: the second pass of BuildControls casts what passes
    // here to QLabel and shows the item's text, and an icon's text is the name of its picture.
    const uint32_t type = StaticType(item);
    return Is(item, "STATIC") && (type <= ss::RIGHT || type == ss::SIMPLE || type == ss::LEFTNOWORDWRAP);
}
bool IsGroupBox(const DialogItem& item) { return Is(item, "BUTTON") && ButtonType(item) == bs::GROUPBOX; }
bool IsAutoRadio(const DialogItem& item) { return Is(item, "BUTTON") && ButtonType(item) == bs::AUTORADIOBUTTON; }
// Goes by class alone, so a control that is hidden, disabled or without a tab stop still counts,
// as does one of an unknown class.
bool TakesFocus(const DialogItem& item) { return !Is(item, "STATIC") && !IsGroupBox(item); }
bool IsField(const DialogItem& item) { return Is(item, "EDIT") || Is(item, "LISTBOX"); }

// A multi-line edit that can never get a second line behaves as a single-line one.
bool IsSingleLineEdit(uint32_t style) {
    // MULTILINE alone gives a single-line edit; MULTILINE with AUTOVSCROLL, WANTRETURN or VSCROLL
    // stays a multi-line one.
    return !(style & es::MULTILINE) || !(style & (es::WANTRETURN | es::AUTOVSCROLL | ws::VSCROLL));
}

// Group boxes, owner-drawn buttons and push buttons return from inside the switch. Check boxes and
// radio buttons leave it with button set and share the setup below.
QWidget* MakeButton(const DialogItem& item, QWidget& form) {
    const QString text = ToQString(item.text);
    const bool leftText = item.style & bs::LEFTTEXT;
    QAbstractButton* button;
    switch (ButtonType(item)) {
    case bs::GROUPBOX: return new MnemonicGroupBox(text, &form);
    case bs::OWNERDRAW: return new OwnerDrawButton(text, &form);
    case bs::CHECKBOX:
    case bs::THREESTATE: button = new ManualCheckButton<QCheckBox>(text, &form); break;
    case bs::AUTOCHECKBOX:
    case bs::AUTO3STATE: button = new QCheckBox(text, &form); break;
    case bs::RADIOBUTTON: button = new ManualCheckButton<QRadioButton>(text, &form); break;
    case bs::AUTORADIOBUTTON: button = new QRadioButton(text, &form); break;
    default: {
        auto* push = new QPushButton(text, &form);
        // A type not listed above also ends up here, as an ordinary push button.
        push->setDefault(ButtonType(item) == bs::DEFPUSHBUTTON);
        return push;
    }
    }
    // The cast gives null for radio buttons, which have no third state.
    if (auto* box = qobject_cast<QCheckBox*>(button))
        box->setTristate(ButtonType(item) == bs::THREESTATE || ButtonType(item) == bs::AUTO3STATE);
    // Qt makes radio buttons under one parent exclude each other by default, and here they all
    // have form as parent, so checking one in a group would uncheck those of the other groups.
    button->setAutoExclusive(false);  // radio groups follow WS_GROUP, not the parent
    if (leftText) button->setLayoutDirection(Qt::RightToLeft);
    return button;
}

QWidget* MakeStatic(const DialogItem& item, QWidget& form, const BuildOptions& options) {
    switch (StaticType(item)) {
    case ss::BLACKRECT: return new StaticShape(Qt::black, true, &form);
    case ss::GRAYRECT: return new StaticShape(Qt::gray, true, &form);
    case ss::WHITERECT: return new StaticShape(Qt::white, true, &form);
    case ss::BLACKFRAME: return new StaticShape(Qt::black, false, &form);
    case ss::GRAYFRAME: return new StaticShape(Qt::gray, false, &form);
    case ss::WHITEFRAME: return new StaticShape(Qt::white, false, &form);
    default: break;
    }
    auto* label = new MnemonicLabel(&form);
    // Left to itself, QLabel guesses the format, and a text that looks like markup would be shown
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    if (StaticType(item) == ss::ICON) {
        // Without a loader the label stays empty and Place gives it the template's size.
        if (options.icon) label->setPixmap(options.icon(item.text));
        return label;
    }
    const uint32_t type = StaticType(item);
    const Qt::Alignment horizontal = type == ss::CENTER  ? Qt::AlignHCenter
                                     : type == ss::RIGHT ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    // LEFT, CENTER and RIGHT wrap; SIMPLE and LEFTNOWORDWRAP keep to one line.
    label->setWordWrap(type <= ss::RIGHT);
    return label;
}

QWidget* MakeEdit(const DialogItem& item, QWidget& form) {
    if (IsSingleLineEdit(item.style)) return new TemplateLineEdit(item.style, &form);
    return new TemplateTextEdit(item.style, &form);
}

QWidget* MakeControl(const DialogItem& item, QWidget& form, const BuildOptions& options) {
    if (Is(item, "BUTTON")) return MakeButton(item, form);
    if (Is(item, "STATIC")) return MakeStatic(item, form, options);
    if (Is(item, "EDIT")) return MakeEdit(item, form);
    if (Is(item, "LISTBOX")) {
        auto* list = new QListWidget(&form);
        list->setSortingEnabled(item.style & lbs::SORT);
        return list;
    }
    if (Is(item, "COMBOBOX")) {
        auto* combo = new QComboBox(&form);
        combo->setEditable((item.style & cbs::TYPEMASK) != cbs::DROPDOWNLIST);
        return combo;
    }
    return new QWidget(&form);  // a class we do not know: kept so that its place and id remain
}

void Place(QWidget* control, const DialogItem& item, const DialogBaseUnits& units) {
    const Rect r = units.ToPixels(item.x, item.y, item.cx, item.cy);
    int height = r.Height();
    if (qobject_cast<QComboBox*>(control)) height = control->sizeHint().height();  // cy covers the open list
    // A picture is shown at its own size, whatever cx and cy say. This relies on MakeStatic having
    // set the pixmap already.
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->pixmap().isNull()) {
        control->setGeometry(r.left, r.top, label->pixmap().width(), label->pixmap().height());
        return;
    }
    control->setGeometry(r.left, r.top, r.Width(), height);
}

void SetFocusPolicy(QWidget* control, const DialogItem& item) {
    if (!TakesFocus(item)) {
        control->setFocusPolicy(Qt::NoFocus);
        // Statics and group boxes let clicks through to what lies under them.
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        // Without a tab stop the control is passed over by Tab but still takes the focus on a
        // click.
        control->setFocusPolicy(item.style & ws::TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// A static's or group box's mnemonic leads to the next control that can take the focus.
size_t BuddyIndexOf(const DialogTemplate& tmpl, size_t index) {
    // With a label at 0, a frame at 1 and an edit at 2, both 0 and 1 give 2. When nothing follows
    // that takes the focus, the result is the item count, which callers must check before
    // indexing.
    for (size_t next = index + 1; next < tmpl.items.size(); ++next)
        if (TakesFocus(tmpl.items[next])) return next;
    return tmpl.items.size();
}

QWidget* BuddyOf(const DialogTemplate& tmpl, const std::vector<QWidget*>& controls, size_t index) {
    const size_t buddy = BuddyIndexOf(tmpl, index);
    return buddy < controls.size() ? controls[buddy] : nullptr;
}

// A field is named by the label that leads to it, as a screen reader should say it. A combo box is
// not: on this desktop its name is the entry it shows, and the label reaches tools as the label
// relation of the buddy.
void NameFieldByLabel(const DialogTemplate& tmpl, const std::vector<QWidget*>& controls, size_t label) {
    // Two labels ahead of one field both lead to it; the second pass runs in template order, so
    // the later label's text remains as the name.
    const size_t buddy = BuddyIndexOf(tmpl, label);
    if (buddy < controls.size() && IsField(tmpl.items[buddy]))
        controls[buddy]->setAccessibleName(WithoutMnemonics(ToQString(tmpl.items[label].text)));
}

}  // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics fm(font);
    return {fm.averageCharWidth(), fm.height()};
}

DialogBaseUnits GetDialogBaseUnits() {
    // These can differ from the units BuildControls returns, which come from the template's own
    // font.
    return BaseUnitsOf(ToQFont(ScaledForDesktop(StockFont(StockFontId::System)), nullptr));
}

DialogBaseUnits BuildControls(const DialogTemplate& tmpl, QWidget& form, const BuildOptions& options) {
    InstallRadioButtonAccessible();
    const QFont font = DialogFont(tmpl.fontFace, tmpl.fontPointSize);
    // Set before the controls exist: they inherit the font, and Place asks a combo box for its
    // size hint, which depends on it.
    form.setFont(font);
    const DialogBaseUnits units = BaseUnitsOf(font);
    form.setFixedSize(units.ToPixelsX(tmpl.cx), units.ToPixelsY(tmpl.cy));

    std::vector<QWidget*> controls;
    QButtonGroup* radioGroup = nullptr;
    for (size_t i = 0; i < tmpl.items.size(); ++i) {
        const DialogItem& item = tmpl.items[i];
        // Any item with WS_GROUP ends the current radio group, not just a radio button. With radio
        // A (GROUP), radio B, check box C (GROUP) and radio D, A and B share a group and D starts
        // another.
        if (item.style & ws::GROUP) radioGroup = nullptr;
        QWidget* control = MakeControl(item, form, options);
        control->setObjectName(ControlObjectName(item.id));
        control->setProperty(kClassProperty, QString::fromStdString(item.className).toUpper());
        control->setProperty(kStyleProperty, item.style);
        control->setProperty(kIdProperty, item.id);
        control->setProperty(kOrderProperty, static_cast<int>(i));
        Place(control, item, units);
        SetFocusPolicy(control, item);
        control->setEnabled(!(item.style & ws::DISABLED));
        // An explicit hide is remembered, so showing the form later does not bring the control up
        // with its siblings.
        if (!(item.style & ws::VISIBLE)) control->hide();
        if (IsAutoRadio(item)) {
            if (!radioGroup) {
                radioGroup = new QButtonGroup(&form);
                MoveTabStopWithCheck(*radioGroup);
            }
            radioGroup->addButton(static_cast<QAbstractButton*>(control));
        }
        controls.push_back(control);
    }

    QWidget* previous = nullptr;
    for (size_t i = 0; i < controls.size(); ++i) {
        const DialogItem& item = tmpl.items[i];
        // With NOPREFIX an ampersand is plain text, so such a label has no mnemonic: it gets no
        // buddy and names no field.
        const bool mnemonic = !(Is(item, "STATIC") && (item.style & ss::NOPREFIX));
        if (IsStaticText(item) && mnemonic) {
            static_cast<QLabel*>(controls[i])->setBuddy(BuddyOf(tmpl, controls, i));
            NameFieldByLabel(tmpl, controls, i);
        }
        if (IsGroupBox(item)) static_cast<MnemonicGroupBox*>(controls[i])->setBuddy(BuddyOf(tmpl, controls, i));
        // MakeStatic left the label empty, so this is where its text first appears, NOPREFIX
        // labels included.
        if (IsStaticText(item) || IsGroupBox(item)) SetControlText(controls[i], ToQString(item.text));
        // Every control joins the chain in template order; Tab then skips those without a tab stop.
        if (previous) QWidget::setTabOrder(previous, controls[i]);
        previous = controls[i];
    }
    InstallDialogKeys(form);
    return units;
}

DialogBaseUnits BuildDialog(const DialogTemplate& tmpl, QDialog& dialog, const BuildOptions& options) {
    // CustomizeWindowHint drops Qt's default title bar and buttons, so the frame has only what the
    // template's style adds below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is made of two bits, one of them WS_BORDER. A plain & test would give a title bar
    // to a dialog that only has a border.
    if ((tmpl.style & ws::CAPTION) == ws::CAPTION) flags |= Qt::WindowTitleHint;
    if (tmpl.style & ws::SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Qt hides a visible window when its flags change, so the dialog is to be built before it is
    // shown.
    dialog.setWindowFlags(flags);
    dialog.setWindowTitle(ToQString(tmpl.caption));
    const DialogBaseUnits units = BuildControls(tmpl, dialog, options);
    MakeShownControlsAccessible(dialog);
    return units;
}

}  // namespace platform
