// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTimer>

#include "platform/core/string_table.h"

using namespace platform;

namespace {
// The patterns in the parentheses of one entry of a dialog's type list, as the dialog reads them.
bool FilterMatches(const QString& filter, const QString& fileName) {
    // The greedy match runs from the first opening parenthesis to the last closing one, so "Lists
    // (*.lst)" yields "*.lst". A text without parentheses yields nothing, and then no file name
    // matches.
    const QString patterns = QRegularExpression(QStringLiteral("\\((.*)\\)")).match(filter).captured(1);
    for (const QString& pattern : patterns.split(' ', Qt::SkipEmptyParts))
        if (QRegularExpression::fromWildcard(pattern).match(fileName).hasMatch()) return true;
    return false;
}
}  // namespace

TEST(QtFileDialogs, TheAllFilesTypeListsFilesWithoutAnExtensionToo) {
    static const StringResource texts[] = {{61440, "Open"}, {61442, "All Files (*.*)"}};
    RegisterStrings(texts);
    QStringList filters;
    // AskOpenPath does not return until its dialog closes, so the look at the dialog is queued
    // beforehand and runs in the dialog's own event loop. Rejecting it lets the call return
    // without a path.
    QTimer::singleShot(0, [&filters] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filters = dialog->nameFilters();
            dialog->reject();
        }
    });
    QtFileDialogs dialogs(nullptr, {});
    EXPECT_FALSE(dialogs.AskOpenPath({"Lists (*.lst)", ".lst"}));
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(FilterMatches(filters[0], "plans.lst"));
    EXPECT_FALSE(FilterMatches(filters[0], "plans"));
    // Read as a wildcard, the "*.*" in the registered text would demand a dot and miss "plans", so
    // the dialog must be given a wider pattern for this entry.
    for (const char* name : {"plans", "plans.lst", "notes.txt"}) EXPECT_TRUE(FilterMatches(filters[1], name)) << name;
}

// Open and Save As start in the active list's folder, else in the folder chosen last.
TEST(QtFileDialogs, DialogsStartInTheActiveListsFolderElseTheLastOneUsed) {
    static const StringResource texts[] = {{61440, "Open"}, {61441, "Save As"}, {61442, "All Files (*.*)"}};
    RegisterStrings(texts);
    // The process id keeps test programs that run at the same time out of each other's folders.
    const QString base = QDir::temp().absoluteFilePath(QStringLiteral("file_dialogs_test_%1").arg(QCoreApplication::applicationPid()));
    const QString lists = base + "/lists", other = base + "/other";
    ASSERT_TRUE(QDir().mkpath(lists) && QDir().mkpath(other));
    std::string active;
    // The callback reads the variable at each call, so changing "active" below acts on dialogs
    // that already exist.
    QtFileDialogs dialogs(nullptr, [&active] { return active; });
    EXPECT_TRUE(dialogs.StartFolder().isEmpty()) << "the working folder, with nothing known";

    QString startedIn;
    // Must be called before the dialog is asked for, as it only queues the answer. The file name
    // is copied into the timer's closure, because the argument may be gone when the timer fires.
    auto answer = [&startedIn](const QString& file) {
        QTimer::singleShot(0, [&startedIn, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            startedIn = dialog->directory().absolutePath();
            dialog->selectFile(file);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    // This file does not exist; the start folder is taken from its path alone.
    active = (lists + "/plans.lst").toStdString();
    answer(other + "/new.lst");
    EXPECT_EQ(dialogs.AskSavePath({"Lists (*.lst)", ".lst"}, "List1.lst"), (other + "/new.lst").toStdString());
    EXPECT_EQ(startedIn, lists);

    active.clear();
    EXPECT_EQ(dialogs.StartFolder(), other) << "where the last file was chosen";
    // The file has to exist now, since an open dialog accepts only existing files. The temporary
    // QFile closes it again at the end of the statement.
    QFile(other + "/new.lst").open(QIODevice::WriteOnly);
    answer(other + "/new.lst");
    dialogs.AskOpenPath({"Lists (*.lst)", ".lst"});
    EXPECT_EQ(startedIn, other);
    QDir(base).removeRecursively();
}

// Further types of document follow the first, before every file.
TEST(QtFileDialogs, FurtherTypesComeAfterTheFirstBeforeAllFiles) {
    static const StringResource texts[] = {{61441, "Save As"}, {61442, "All Files (*.*)"}};
    RegisterStrings(texts);
    QStringList filters;
    QString suffix;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            dialog->reject();
        }
    });
    QtFileDialogs dialogs(nullptr, {});
    // The third member lists the further types, so three entries are expected with the one for all
    // files.
    EXPECT_FALSE(dialogs.AskSavePath({"Lists (*.lst)", ".lst", {{"Calendars (*.ics)", ".ics"}}}, "plans"));
    ASSERT_EQ(filters.size(), 3);
    EXPECT_TRUE(FilterMatches(filters[0], "plans.lst"));
    EXPECT_TRUE(FilterMatches(filters[1], "plans.ics"));
    EXPECT_FALSE(FilterMatches(filters[1], "plans.lst"));
    // The suffix comes from the first type, and Qt keeps it without the leading dot.
    EXPECT_EQ(suffix, "lst");
}
