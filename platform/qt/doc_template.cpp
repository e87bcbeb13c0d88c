// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/doc_template.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <sstream>

#include "platform/core/file_io.h"
#include "platform/core/edit_lock.h"
#include "platform/core/message_box.h"
#include "platform/core/recent_file_list.h"
#include "platform/core/string_table.h"

namespace platform {
namespace {
// Keeps the open documents, each in an Entry with its child windows, and carries them from opening
// through saving to closing. A new or opened document is filled first, then AddFrame gives it a
// window, and only then does its entry join m_entries, so a failure on the way leaves no entry
// behind. Closing runs through Qt's events: eventFilter asks about unsaved changes when a
// document's last window closes, and the window's destroyed signal brings ForgetFrame, which drops
// the window and, after the last one, the document. Both ways of saving end in SaveUnderLock.
constexpr unsigned IDS_ASK_TO_SAVE = 61699;
constexpr unsigned IDS_FILE_CHANGED_SAVE = 61744;

// A new window goes a title bar's height below and right of the previous one, as cascading
// would put it, and no larger than what fits from there.
void PlaceNewFrame(const QMdiArea& area, QMdiSubWindow& frame) {
    const QSize room = area.viewport()->size();
    const int step = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    // The new window is already in the area's list, so it is not counted among the earlier ones.
    const int count = static_cast<int>(area.subWindowList().size()) - 1;
    // The cascade uses about a quarter of the height and then starts again at the corner. With 800
    // pixels of room and a step of 25 there are 8 places, so the ninth window (count 8) is back at
    // 0,0. The inner max prevents a division by zero, the outer one a modulo by zero.
    const int places = std::max(1, room.height() / (4 * std::max(step, 1)));
    const QPoint at(step * (count % places), step * (count % places));
    frame.move(at);
    // In a very small area the room left can be zero or negative; expandedTo keeps the size at 1
    // by 1 or more.
    frame.resize(frame.size().boundedTo(QSize(room.width() - at.x(), room.height() - at.y())).expandedTo(QSize(1, 1)));
}

// The new window's first view takes the keyboard, at its first control that takes tabbing.
void FocusFirstControl(QWidget& view) {
    // The focus chain is a ring through the whole window, so the walk stops at the first widget
    // outside the view or when it comes round to the view again.
    for (QWidget* w = view.nextInFocusChain(); w && w != &view; w = w->nextInFocusChain()) {
        if (!view.isAncestorOf(w)) break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&view)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    view.setFocus(Qt::OtherFocusReason);
}

}  // namespace

// Fields are taken by position. "A\nB" sets windowTitle and docName and leaves the rest empty; an
// empty line leaves its field empty without shifting the later ones.
DocString ParseDocString(const std::string& text) {
    DocString s;
    std::istringstream in(text);
    for (std::string* field : {&s.windowTitle, &s.docName, &s.fileNewName, &s.filterName, &s.filterExt,
                               &s.regFileTypeId, &s.regFileTypeName})
        std::getline(in, *field, '\n');
    return s;
}

MultiDocTemplate::MultiDocTemplate(const std::string& docString, DocumentFactory makeDocument, FrameFactory makeFrame,
                                   TargetsOfFrame targetsOf)
    : m_strings(ParseDocString(docString)),
      m_makeDocument(std::move(makeDocument)),
      m_makeFrame(std::move(makeFrame)),
      m_targetsOf(std::move(targetsOf)) {}

MultiDocTemplate::~MultiDocTemplate() {
    // The windows go first: their views still point at the documents.
    for (auto& entry : m_entries)
        for (QMdiSubWindow* frame : entry->frames) {
            // Filter and signal go before the delete: otherwise destroyed would call ForgetFrame,
            // which erases from the list this loop is walking.
            frame->removeEventFilter(this);
            disconnect(frame, nullptr, this, nullptr);
            delete frame;
        }
}

Document* MultiDocTemplate::OpenNewDocument() {
    auto document = m_makeDocument();
    if (!document || !document->OnNewDocument()) return nullptr;
    // The number goes up only once OnNewDocument has succeeded, and is not given back when a
    // document closes.
    document->SetTitle(m_strings.docName + std::to_string(++m_nUntitledCount));
    auto entry = std::make_unique<Entry>(Entry{std::move(document), {}});
    if (!AddFrame(*entry)) return nullptr;
    m_entries.push_back(std::move(entry));
    UpdateFrameTitles();
    emit DocumentsChanged();
    return m_entries.back()->document.get();
}

Document* MultiDocTemplate::OpenDocumentFile(const std::string& path) {
    // Stored paths are absolute too, here and in SaveDocumentAs, so a relative spelling still
    // finds the open document.
    const std::string absolute = AbsolutePath(path);
    for (auto& entry : m_entries)
        if (entry->document->GetPathName() == absolute && !entry->frames.empty()) {
            if (m_area) m_area->setActiveSubWindow(entry->frames.front());
            return entry->document.get();
        }
    auto document = m_makeDocument();
    // The file is read before there is a window, because the views take their first reading while
    // AddFrame makes them.
    if (!document || !document->OnOpenDocument(absolute)) return nullptr;
    document->SetPathName(absolute);
    auto entry = std::make_unique<Entry>(Entry{std::move(document), {}});
    if (!AddFrame(*entry)) return nullptr;
    m_entries.push_back(std::move(entry));
    RememberPath(absolute);
    UpdateFrameTitles();
    emit DocumentsChanged();
    return m_entries.back()->document.get();
}

QMdiSubWindow* MultiDocTemplate::CreateNewFrame(Document& document) {
    Entry* entry = EntryOf(document);
    QMdiSubWindow* frame = entry ? AddFrame(*entry) : nullptr;
    // A second window changes the first one's caption too, from "NAME" to "NAME:1".
    UpdateFrameTitles();
    return frame;
}

QMdiSubWindow* MultiDocTemplate::AddFrame(Entry& entry) {
    const size_t viewsBefore = entry.document->GetViews().size();
    QMdiSubWindow* frame = m_makeFrame(*entry.document);
    if (!frame) return nullptr;
    // The new window's views gave themselves their first reading of the document when it made them;
    // a second pass would repeat whatever that reading reports.
    const std::vector<View*> views = entry.document->GetViews();
    // The views the factory added start at the old count. A view that is not a widget gives null,
    // and the focus is then left alone.
    QWidget* firstView = views.size() > viewsBefore ? dynamic_cast<QWidget*>(views[viewsBefore]) : nullptr;
    entry.frames.push_back(frame);
    frame->installEventFilter(this);
    connect(frame, &QObject::destroyed, this, &MultiDocTemplate::ForgetFrame);
    if (m_area) {
        // Has to come before PlaceNewFrame, which counts on the window being in the area.
        m_area->addSubWindow(frame);
        PlaceNewFrame(*m_area, *frame);
        frame->show();
        m_area->setActiveSubWindow(frame);
    }
    if (firstView) FocusFirstControl(*firstView);
    return frame;
}

bool MultiDocTemplate::SaveDocument(Document& document) {
    if (document.GetPathName().empty()) return SaveDocumentAs(document);
    FileRecord now;
    if (document.CompareFileWithDisk(&now) == FileChange::Changed) {
        // An unmodified list has nothing of its own to write: the other program's version wins.
        if (!document.IsModified()) return document.OnReloadDocument();
        const std::string text = FormatString(IDS_FILE_CHANGED_SAVE, document.TitleForMessages());
        // No, saving under another name, keeps both versions and is the default.
        switch (ShowMessageText(text, MessageButtons::YesNoCancel, MessageIcon::Exclamation, IDS_FILE_CHANGED_SAVE,
                                IDNO)) {
            case IDYES: document.AcceptFileOnDisk(now); break;
            case IDNO: return SaveDocumentAs(document);
            default: return false;
        }
    }
    if (!SaveUnderLock(document, document.GetPathName())) return false;
    RememberPath(document.GetPathName());
    return true;
}

bool MultiDocTemplate::SaveDocumentAs(Document& document) {
    FileDialogService* dialogs = GetFileDialogService();
    std::string suggested = document.GetPathName().empty() ? document.GetTitle() + m_strings.filterExt
                                                           : document.GetPathName();
    // A missing dialog service counts as a cancelled dialog.
    auto path = dialogs ? dialogs->AskSavePath(Filter(), suggested) : std::nullopt;
    if (!path) return false;
    const std::string absolute = AbsolutePath(*path);
    // The file dialog has asked whether to replace it, so another program's change goes too.
    FileRecord now;
    if (absolute == document.GetRecordedPath() && document.CompareFileWithDisk(&now) == FileChange::Changed)
        document.AcceptFileOnDisk(now);
    if (!SaveUnderLock(document, absolute)) return false;
    // Only after the save has succeeded, so a failed one leaves the document its old path and
    // title.
    document.SetPathName(absolute);
    RememberPath(absolute);
    UpdateFrameTitles();
    emit DocumentsChanged();
    return true;
}

bool MultiDocTemplate::SaveUnderLock(Document& document, const std::string& path) {
    // The lock object lives until the function returns, so the lock is held for the whole of
    // OnSaveDocument.
    EditLock lock(path);
    if (!lock.Locked()) {
        lock.ReportFailure(path);
        return false;
    }
    return document.OnSaveDocument(path);
}

bool MultiDocTemplate::SaveModified(Document& document) {
    if (!document.IsModified()) return true;
    const std::string text = FormatString(IDS_ASK_TO_SAVE, document.TitleForMessages());
    // True means the caller may go on, after No as well, and the document then still counts as
    // modified. After Yes, a cancelled Save As dialog gives false like Cancel itself.
    switch (ShowMessageText(text, MessageButtons::YesNoCancel, MessageIcon::Exclamation, IDS_ASK_TO_SAVE)) {
        case IDYES: return SaveDocument(document);
        case IDNO: return true;
        default: return false;
    }
}

bool MultiDocTemplate::CloseDocument(Document& document) {
    Entry* entry = EntryOf(document);
    if (!entry || !SaveModified(document)) return false;
    // Tells eventFilter that the question has been asked. After No the document is still modified,
    // and its last window would ask again.
    m_closing = &document;
    // A copy, because ForgetFrame takes windows out of entry->frames and removes the entry with
    // the last. Qt deletes closed windows later, from the event loop, so the document can still be
    // listed when this returns.
    const std::vector<QMdiSubWindow*> frames = entry->frames;
    for (QMdiSubWindow* frame : frames) frame->close();
    m_closing = nullptr;
    return true;
}

bool MultiDocTemplate::CloseAllDocuments() {
    // A cancel at the third document leaves all of them open, though the first two may have been
    // saved by then.
    for (Document* document : Documents())
        if (!SaveModified(*document)) return false;
    for (Document* document : Documents()) {
        // CloseDocument calls SaveModified again, which returns true at once for an unmodified
        // document.
        document->SetModifiedFlag(false);  // already asked
        CloseDocument(*document);
    }
    return true;
}

std::vector<Document*> MultiDocTemplate::Documents() const {
    std::vector<Document*> documents;
    for (const auto& entry : m_entries)
        if (!entry->frames.empty()) documents.push_back(entry->document.get());
    return documents;
}

Document* MultiDocTemplate::DocumentOf(const QMdiSubWindow* frame) const {
    for (const auto& entry : m_entries)
        if (std::find(entry->frames.begin(), entry->frames.end(), frame) != entry->frames.end())
            return entry->document.get();
    return nullptr;
}

std::vector<QMdiSubWindow*> MultiDocTemplate::FramesOf(const Document& document) const {
    for (const auto& entry : m_entries)
        if (entry->document.get() == &document) return entry->frames;
    return {};
}

void MultiDocTemplate::UpdateFrameTitles() {
    for (const auto& entry : m_entries) {
        const QString title = QString::fromLocal8Bit(entry->document->GetTitle());
        const auto& frames = entry->frames;
        // Numbers follow the position in the list: when the first of three windows goes, the other
        // two become 1 and 2.
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i]->setWindowTitle(frames.size() == 1 ? title : title + ':' + QString::number(i + 1));
    }
}

bool MultiDocTemplate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close) return false;
    Entry* entry = EntryOfFrame(watched);
    if (!entry) return false;
    // While the document has another window, closing this one loses nothing, so nothing is asked.
    const bool lastWindow = entry->frames.size() == 1;
    if (lastWindow && m_closing != entry->document.get() && !SaveModified(*entry->document)) {
        // Both steps are needed: ignoring the event tells Qt that the close was refused, and
        // returning true keeps the event from reaching the window.
        event->ignore();
        return true;
    }
    // Without this, Qt would only hide the closed window, destroyed would not come and the
    // document would stay open.
    static_cast<QWidget*>(watched)->setAttribute(Qt::WA_DeleteOnClose);
    return false;
}

void MultiDocTemplate::ForgetFrame(QObject* frame) {
    Entry* entry = EntryOfFrame(frame);
    if (!entry) return;
    // The window is being destroyed and only its QObject part is left, so the pointer is compared
    // and not used in any other way.
    std::erase(entry->frames, frame);
    if (entry->frames.empty()) {
        // Views may still be on their way out, so the document outlives this turn of the loop.
        std::shared_ptr<Document> document(std::move(entry->document));
        // The lambda does nothing when run; it holds the last reference, and the document goes
        // when the timer lets go of it.
        QTimer::singleShot(0, this, [document] {});
        // The document was moved out above, so erasing the entry does not destroy it. From here on
        // entry points to nothing.
        std::erase_if(m_entries, [entry](const auto& e) { return e.get() == entry; });
    }
    UpdateFrameTitles();
    emit DocumentsChanged();
}

MultiDocTemplate::Entry* MultiDocTemplate::EntryOf(const Document& document) {
    for (auto& entry : m_entries)
        if (entry->document.get() == &document) return entry.get();
    return nullptr;
}

MultiDocTemplate::Entry* MultiDocTemplate::EntryOfFrame(const QObject* frame) {
    for (auto& entry : m_entries)
        if (std::find(entry->frames.begin(), entry->frames.end(), frame) != entry->frames.end()) return entry.get();
    return nullptr;
}

void MultiDocTemplate::RememberPath(const std::string& path) {
    if (m_recentFiles) m_recentFiles->Add(path);
}

}  // namespace platform
