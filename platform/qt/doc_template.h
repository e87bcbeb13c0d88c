// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The multiple-document template: makes a document for every new or opened file and one child
// window per window of it, names untitled documents, keeps the captions, asks to save changes,
// and closes windows and documents together.
#include <QMdiSubWindow>
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/document.h"
#include "platform/qt/file_dialogs.h"

class QMdiArea;

namespace platform {

class RecentFileList;

// The newline-separated fields of a template's document string.
struct DocString {
    std::string windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName;
};
DocString ParseDocString(const std::string& text);

// The command targets a child window puts in front of its document on the route.
struct ChildTargets {
    CommandTarget* view = nullptr;
    CommandTarget* frame = nullptr;
};

class MultiDocTemplate : public QObject {
    Q_OBJECT
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    // Makes a child window with its views on the document, each having read it once; null when that
    // failed.
    using FrameFactory = std::function<QMdiSubWindow*(Document&)>;
    using TargetsOfFrame = std::function<ChildTargets(QMdiSubWindow&)>;

    MultiDocTemplate(const std::string& docString, DocumentFactory makeDocument, FrameFactory makeFrame,
                     TargetsOfFrame targetsOf);
    ~MultiDocTemplate() override;

    // Where the child windows go; recent files, when given, learn every path opened or saved.
    void SetMdiArea(QMdiArea* area) { m_area = area; }
    void SetRecentFileList(RecentFileList* list) { m_recentFiles = list; }

    const DocString& Strings() const { return m_strings; }
    FileFilter Filter() const { return {m_strings.filterName, m_strings.filterExt, m_otherTypes}; }
    // More types of file that hold documents, which Open and Save As offer too.
    void SetOtherFileTypes(std::vector<FileFilter> types) { m_otherTypes = std::move(types); }

    // A new untitled document in a window of its own, or null after a failure.
    Document* OpenNewDocument();
    // An already open file gets its window activated; otherwise the file is read into a new
    // document. Null after a failure, which was reported.
    Document* OpenDocumentFile(const std::string& path);
    // One more window on the document.
    QMdiSubWindow* CreateNewFrame(Document& document);

    // Save under the document's path, or ask for one when it has none. A file that another
    // program changed since it was read is replaced only after asking (No saves elsewhere); an
    // unmodified document reads that file instead, asking nothing. False when not saved.
    bool SaveDocument(Document& document);
    bool SaveDocumentAs(Document& document);
    // Asks "Save changes to NAME?" for a modified document; false when the user cancels or the
    // save failed.
    bool SaveModified(Document& document);
    // Closes every window of the document after asking to save it; false when the user cancels.
    bool CloseDocument(Document& document);
    // For the end of the program: asks for each modified document first, closes all only if none
    // was cancelled.
    bool CloseAllDocuments();

    std::vector<Document*> Documents() const;
    Document* DocumentOf(const QMdiSubWindow* frame) const;
    ChildTargets TargetsOf(QMdiSubWindow& frame) const { return m_targetsOf(frame); }
    std::vector<QMdiSubWindow*> FramesOf(const Document& document) const;

    // The captions of every window: "NAME", or "NAME:1", "NAME:2" when a document has several.
    void UpdateFrameTitles();

signals:
    // A document opened, closed or saved under another name.
    void DocumentsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        std::unique_ptr<Document> document;
        std::vector<QMdiSubWindow*> frames;
    };
    Entry* EntryOf(const Document& document);
    Entry* EntryOfFrame(const QObject* frame);
    QMdiSubWindow* AddFrame(Entry& entry);
    void ForgetFrame(QObject* frame);
    void RememberPath(const std::string& path);
    // Holds the edit lock that tvk's edits take while the file is replaced.
    bool SaveUnderLock(Document& document, const std::string& path);

    DocString m_strings;
    std::vector<FileFilter> m_otherTypes;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    TargetsOfFrame m_targetsOf;
    QMdiArea* m_area = nullptr;
    RecentFileList* m_recentFiles = nullptr;
    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_nUntitledCount = 0;
    const Document* m_closing = nullptr;  // its windows close without asking again
};

}  // namespace platform
