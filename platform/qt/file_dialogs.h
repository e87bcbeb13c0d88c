// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The file dialogs of Open and Save As. The program installs the Qt dialogs; tests install
// scripted answers; with none installed every dialog is cancelled.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace platform {

struct FileFilter {
    std::string description;  // "Tarvik Files (*.tvk)"
    std::string extension;    // ".tvk", added to a name typed without one
    // Further types the dialog offers after this one, each with its own extension.
    std::vector<FileFilter> others = {};
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path (file-system bytes), or nothing when cancelled.
    virtual std::optional<std::string> AskOpenPath(const FileFilter& filter) = 0;
    virtual std::optional<std::string> AskSavePath(const FileFilter& filter, const std::string& suggestedName) = 0;
    // An existing folder, for lists that live in one.
    virtual std::optional<std::string> AskFolderPath(const std::string& title) = 0;
};

void SetFileDialogService(FileDialogService* service);
FileDialogService* GetFileDialogService();

// Both start in the active list's folder, else in the folder last chosen in either.
class QtFileDialogs : public FileDialogService {
public:
    // activePath gives the path of the active list, empty when it has none.
    QtFileDialogs(QWidget* parent, std::function<std::string()> activePath)
        : m_parent(parent), m_activePath(std::move(activePath)) {}
    std::optional<std::string> AskOpenPath(const FileFilter& filter) override;
    std::optional<std::string> AskSavePath(const FileFilter& filter, const std::string& suggestedName) override;
    std::optional<std::string> AskFolderPath(const std::string& title) override;

    // The folder the next dialog starts in; empty for the working folder.
    QString StartFolder() const;

private:
    std::optional<std::string> Run(QFileDialog& dialog, const FileFilter& filter);

    QWidget* m_parent;
    std::function<std::string()> m_activePath;
    QString m_lastFolder;
};

}  // namespace platform
