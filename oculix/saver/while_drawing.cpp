// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/while_drawing.h"

#include <QEventLoop>
#include <thread>

namespace oculix {

bool RunWhileDrawing(const std::function<bool()>& work) {
    QEventLoop loop;
    bool answer = false;
    std::thread worker([&] {
        answer = work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return answer;
}

}  // namespace oculix
