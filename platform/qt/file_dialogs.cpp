// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/core/string_table.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {
// Holds the process-wide pointer to the file dialog service and implements that service with Qt's
// dialogs. The open and save questions each build a dialog on the stack, starting in StartFolder,
// and pass it to Run, which adds the file types, shows it and remembers the chosen folder for next
// time. The folder question runs its own dialog and shares none of that state. Paths cross this
// interface as local 8-bit bytes and are QStrings inside.
FileDialogService*& Installed() {
    static FileDialogService* service = nullptr;
    return service;
}

// Drops one leading dot, so ".tvk" gives "tvk"; an extension without a dot passes unchanged.
QString Suffix(const FileFilter& filter) {
    QString suffix = QString::fromStdString(filter.extension);
    if (suffix.startsWith('.')) suffix.remove(0, 1);
    return suffix;
}

}  // namespace

// An unset m_activePath counts as no active path.
QString QtFileDialogs::StartFolder() const {
    const std::string active = m_activePath ? m_activePath() : std::string();
    return active.empty() ? m_lastFolder : QFileInfo(QString::fromLocal8Bit(active)).absolutePath();
}

std::optional<std::string> QtFileDialogs::Run(QFileDialog& dialog, const FileFilter& filter) {
    // "*.*" stands for every file, but the dialog would read it as names with a dot in them.
    const QString allFiles = ToQString(LoadString(61442)).replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    QStringList names{ToQString(filter.description)};
    for (const FileFilter& other : filter.others) names << ToQString(other.description);
    dialog.setNameFilters(names << allFiles);
    // Set before the dialog shows, since filterSelected reports only a later choice.
    dialog.setDefaultSuffix(Suffix(filter));
    // A name typed without an extension gets the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filter](const QString& chosen) {
        for (const FileFilter& other : filter.others)
            if (ToQString(other.description) == chosen) return dialog.setDefaultSuffix(Suffix(other));
        // Reached for the main type and for all files, so both add the main extension.
        dialog.setDefaultSuffix(Suffix(filter));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().first();
    // Only an accepted dialog moves the remembered folder; cancelling returns earlier.
    m_lastFolder = QFileInfo(chosen).absolutePath();
    return chosen.toLocal8Bit().toStdString();
}

// The pointer is not owned: the service must outlive its use here, and null uninstalls it.
void SetFileDialogService(FileDialogService* service) { Installed() = service; }
FileDialogService* GetFileDialogService() { return Installed(); }

std::optional<std::string> QtFileDialogs::AskOpenPath(const FileFilter& filter) {
    QFileDialog dialog(m_parent, ToQString(LoadString(61440)), StartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog, filter);
}

std::optional<std::string> QtFileDialogs::AskSavePath(const FileFilter& filter, const std::string& suggestedName) {
    QFileDialog dialog(m_parent, ToQString(LoadString(61441)), StartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Allows a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QString::fromLocal8Bit(suggestedName));
    return Run(dialog, filter);
}

// Bypasses Run, so it neither starts in StartFolder nor changes m_lastFolder.
std::optional<std::string> QtFileDialogs::AskFolderPath(const std::string& title) {
    QFileDialog dialog(m_parent, ToQString(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toLocal8Bit().toStdString();
}

}  // namespace platform
