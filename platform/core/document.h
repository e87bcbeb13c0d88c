// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The document/view base: a document holds the data of one file and tells its views what changed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/archive.h"
#include "platform/core/command_target.h"
#include "platform/core/file_io.h"
#include "platform/core/file_record.h"
#include "platform/core/object.h"

namespace platform {

class View;

// Marks an update as concerning one particular thing; views tell the kinds apart with dynamic_cast.
class UpdateHint : public Object {};

class Document : public CommandTarget {
public:
    ~Document() override = default;

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(std::string title) { m_strTitle = std::move(title); }
    // The title as messages show it: in the code page of their texts, control characters escaped.
    std::string TitleForMessages() const;
    const std::string& GetPathName() const { return m_strPathName; }
    // Also makes TitleOfPath the title.
    void SetPathName(std::string path);
    // The title a document at the path gets: the file's name.
    virtual std::string TitleOfPath(const std::string& path) const;

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // Views in the order they were added; a view is listed once.
    void AddView(View* view);
    void RemoveView(View* view);
    const std::vector<View*>& GetViews() const { return m_views; }
    // Calls OnUpdate of every view but the sender, in the order they were added.
    void UpdateAllViews(View* sender, long lHint = 0, Object* pHint = nullptr);

    // Life cycle, called by whoever creates the document; each returns false on failure, after a
    // failed open or new the caller discards the document. Neither open nor save sets the path:
    // the caller does that on success.
    virtual bool OnNewDocument();
    // Reads the whole file through Serialize; a failure is reported to the user.
    virtual bool OnOpenDocument(const std::string& path);
    // Replaces the file atomically with the bytes Serialize stores; a failure is reported to the
    // user and keeps the modified flag. Saving to the file last read or saved refuses to replace
    // it when another program changed it since (see AcceptFileOnDisk).
    virtual bool OnSaveDocument(const std::string& path);
    // Reads the file last read or saved again, after another program changed it, and clears the
    // modified flag. A file that cannot be read is reported as such and leaves the contents as a
    // Serialize that loads all or nothing left them.
    virtual bool OnReloadDocument();

    // The file last read or saved, compared with what is on disk now (None when there is none);
    // now, when given, gets the record of the file on disk.
    FileChange CompareFileWithDisk(FileRecord* now = nullptr) const;
    // Takes the file on disk, as recorded in now, for the one that the next save may replace.
    void AcceptFileOnDisk(const FileRecord& now) { m_fileRecord = now; }
    // Whether the file on disk, as recorded in now, holds the very bytes that a save would write.
    bool FileHoldsContents(const FileRecord& now);
    const std::string& GetRecordedPath() const { return m_strRecordedPath; }
    // The files and folders whose changes by other programs concern the document: the file last
    // read or saved, if any.
    virtual std::vector<std::string> WatchedPaths() const;
    // A document that lives in many files takes other programs' changes in itself, piece by
    // piece, when its watched paths changed; true when it did. The base does not: its file is
    // compared and read again as a whole.
    virtual bool TakeOutsideChanges() { return false; }
    // Called by a save just before it replaces the existing file at realPath, as WriteFileAtomically
    // calls its hook; must not throw. The base keeps nothing.
    virtual void KeepReplacedFile(const std::string& realPath, const FileRecord* replaced) {
        (void)realPath;
        (void)replaced;
    }
    // Drops the contents before a new document or a read; the base keeps everything.
    virtual void DeleteContents() {}
    // The file format, in the archive's direction; may throw the failure kinds of exceptions.h
    // or std::bad_alloc.
    virtual void Serialize(Archive& ar) = 0;

private:
    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    std::vector<View*> m_views;
    std::optional<FileRecord> m_fileRecord;  // of m_strRecordedPath, as last read or saved
    std::string m_strRecordedPath;
};

class View {
public:
    virtual ~View() = default;
    // lHint and pHint are the document's to define; pHint may be null.
    virtual void OnUpdate(View* sender, long lHint, Object* pHint) = 0;
};

}  // namespace platform
