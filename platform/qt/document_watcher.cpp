// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/document_watcher.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>

#include "platform/core/document.h"
#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {
// Reacts to files of open documents that change on disk outside the program. Notices for a file or
// its folder start a short timer; when it fires, each document with a recorded path is compared
// with its file, and the document is reloaded, the user is asked, or the loss of the file is
// reported. What was last handled for a document is kept in m_seen, so repeated notices stay
// quiet. The set of watched paths is rebuilt after each pass and whenever the template's documents
// change.
constexpr unsigned IDS_FILE_CHANGED_RELOAD = 61745;
constexpr unsigned IDS_FILE_RELOADED = 61746;
constexpr unsigned IDS_FILE_GONE = 61748;

// All four fields must agree: a file replaced through a rename has another inode and counts as
// different even with equal contents.
bool SameFile(const FileRecord& a, const FileRecord& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.hash == b.hash;
}
}  // namespace

DocumentWatcher::DocumentWatcher(MultiDocTemplate& docTemplate) : QObject(&docTemplate), m_template(docTemplate) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kCoalesceMs);
    connect(&m_timer, &QTimer::timeout, this, &DocumentWatcher::CheckDocuments);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DocumentWatcher::OnPathChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DocumentWatcher::OnPathChanged);
    connect(&m_folderWrites, &FolderWriteWatch::FileWritten, this, &DocumentWatcher::OnPathChanged);
    connect(&m_template, &MultiDocTemplate::DocumentsChanged, this, &DocumentWatcher::WatchDocumentFiles);
}

void DocumentWatcher::OnPathChanged() {
    // A running timer is not restarted, so a steady stream of notices cannot put the check off:
    // notices at 0 and 150 ms lead to one check at about 200 ms.
    if (!m_timer.isActive()) m_timer.start();
}

void DocumentWatcher::WatchDocumentFiles() {
    QStringList wanted, folders;
    const std::vector<Document*> documents = m_template.Documents();
    for (const Document* document : documents)
        for (const std::string& watched : document->WatchedPaths()) {
            const QString path = QString::fromLocal8Bit(watched);
            if (QFileInfo(path).isDir()) folders << path;
            const QFileInfo target(QFileInfo(path).canonicalFilePath().isEmpty() ? path : QFileInfo(path).canonicalFilePath());
            wanted << path << target.absolutePath();
        }
    wanted.removeDuplicates();
    QStringList stale;
    for (const QString& watched : m_watcher.files() + m_watcher.directories())
        if (!wanted.contains(watched)) stale << watched;
    if (!stale.isEmpty()) m_watcher.removePaths(stale);
    QStringList missing;
    for (const QString& path : wanted)
        if (!m_watcher.files().contains(path) && !m_watcher.directories().contains(path) && QFileInfo::exists(path))
            missing << path;
    if (!missing.isEmpty()) m_watcher.addPaths(missing);
    m_folderWrites.SetFolders(folders);
    std::erase_if(m_seen, [&](const auto& seen) {
        return std::find(documents.begin(), documents.end(), seen.first) == documents.end();
    });
}

void DocumentWatcher::CheckDocuments() {
    // A question on top of a dialog, or of our own question, would be one too many: later.
    if (QApplication::activeModalWidget()) {
        m_timer.start();
        return;
    }
    for (Document* document : m_template.Documents())
        if (!document->TakeOutsideChanges() && !document->GetRecordedPath().empty()) Check(*document);
    WatchDocumentFiles();
}

void DocumentWatcher::Check(Document& document) {
    FileRecord now;
    const FileChange change = document.CompareFileWithDisk(&now);
    if (change == FileChange::None) {
        // Back after it was gone as the very file it was (a file restored at once can get its inode
        // back): what it holds decides, as for a changed file below.
        if (const auto seen = m_seen.find(&document);
            seen != m_seen.end() && seen->second.change == FileChange::Gone && document.FileHoldsContents(now))
            document.SetModifiedFlag(false);
        m_seen.erase(&document);
        return;
    }
    if (change == FileChange::Changed && document.FileHoldsContents(now)) {
        // The list's own bytes back at its path, as when a deleted file is restored: nothing to ask.
        document.AcceptFileOnDisk(now);
        document.SetModifiedFlag(false);
        m_seen.erase(&document);
        return;
    }
    auto seen = m_seen.find(&document);
    if (seen != m_seen.end() && seen->second.change == change &&
        (change == FileChange::Gone || SameFile(seen->second.record, now)))
        return;
    m_seen[&document] = {change, now};
    if (change == FileChange::Gone) {
        // Kept, and modified, so that closing asks to save it and a save writes it back.
        document.SetModifiedFlag();
        Tell(IDS_FILE_GONE, document);
        return;
    }
    if (document.IsModified()) {
        const std::string question = FormatString(IDS_FILE_CHANGED_RELOAD, document.TitleForMessages());
        // No keeps the changes, and is the default; the save then asks before it replaces the other
        // program's file.
        if (ShowMessageText(question, MessageButtons::YesNo, MessageIcon::Exclamation, IDS_FILE_CHANGED_RELOAD, IDNO) !=
            IDYES)
            return;
    }
    if (document.OnReloadDocument()) {
        m_seen.erase(&document);
        Tell(IDS_FILE_RELOADED, document);
        emit DocumentReloaded(document);
    }
}

void DocumentWatcher::Tell(unsigned stringId, const Document& document) {
    emit StatusMessage(ToQString(FormatString(stringId, document.TitleForMessages())));
}

}  // namespace platform
