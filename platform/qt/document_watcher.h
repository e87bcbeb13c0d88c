// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Watches the files of the open documents for changes by other programs: an unmodified document
// is read again, a modified one asks first, and one whose file went away stays open, modified,
// so that it can be saved back.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <map>

#include "platform/core/file_record.h"
#include "platform/qt/folder_write_watch.h"

namespace platform {

class Document;
class MultiDocTemplate;

class DocumentWatcher : public QObject {
    Q_OBJECT
public:
    // Changes that come within this time of the first are dealt with as one.
    static constexpr int kCoalesceMs = 200;

    explicit DocumentWatcher(MultiDocTemplate& docTemplate);

    // Compares every open document with its file and deals with what changed.
    void CheckDocuments();

signals:
    // A short note for the status bar: what was done to which list.
    void StatusMessage(const QString& text);
    // The document was read again from its file.
    void DocumentReloaded(platform::Document& document);

private:
    // The file and its folder: a rename over the file (how sync programs and our own saves
    // replace it) ends a watch on the file alone.
    void WatchDocumentFiles();
    void OnPathChanged();
    void Check(Document& document);
    void Tell(unsigned stringId, const Document& document);

    MultiDocTemplate& m_template;
    QFileSystemWatcher m_watcher;
    FolderWriteWatch m_folderWrites;  // files written in place in the documents' folders
    QTimer m_timer;
    // The file on disk that a document was last brought in line with or asked about, so that
    // one outside change is dealt with once.
    struct Seen {
        FileChange change;
        FileRecord record;
    };
    std::map<const Document*, Seen> m_seen;
};

}  // namespace platform
