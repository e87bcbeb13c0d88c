// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The yardstick of the window's start: a bare Qt program that reads a list file into a list view
// with uniform rows and ends as soon as the first rows are painted, as the start benchmark's child
// does with "tarvik_start --to-paint FILE".
//   window_start_limit FILE
#include "list_file_bytes.h"

#include <QApplication>
#include <QListView>
#include <QStringListModel>
#include <QTimer>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Ends the process once the list's rows have been painted: the paint runs, then nothing else.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { _exit(0); });
        return false;
    }
};

QStringList Rows(const std::vector<Item>& items) {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    std::string row;
    for (const Item& item : items) {
        row.resize(28 + 3 * item.task.size());
        const char* end = PutRow(row.data(), item) - 1;  // without the line break
        rows.push_back(QString::fromUtf8(row.data(), end - row.data()));
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const std::string_view file = MapFile(argv[1]);
    if (file.data() == nullptr) return 2;
    QStringListModel model(Rows(ReadItems(reinterpret_cast<const unsigned char*>(file.data()))));
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(640, 480);
    FirstPaint firstPaint;
    view.viewport()->installEventFilter(&firstPaint);
    view.show();
    return QApplication::exec();
}
