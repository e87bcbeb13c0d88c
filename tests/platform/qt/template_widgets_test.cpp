// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/template_widgets.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>

#include "platform/core/dialog_template.h"

using namespace platform;

namespace {
struct TextEdit : TemplateTextEdit {
    using TemplateTextEdit::TemplateTextEdit;
    using QPlainTextEdit::blockBoundingGeometry;
    using QPlainTextEdit::contentOffset;
};

// The lines of the edit that the viewport shows only in part (more than a pixel row of them).
int CutLines(const TextEdit& edit, const QRectF& viewport) {
    int cut = 0;
    for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF origin = edit.blockBoundingGeometry(block).topLeft() + edit.contentOffset();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).rect().translated(origin + layout->position());
            const double shown = std::min(line.bottom(), viewport.bottom()) - std::max(line.top(), viewport.top());
            const bool whole = line.top() >= viewport.top() - 0.5 && line.bottom() <= viewport.bottom() + 0.5;
            if (shown > 1 && !whole) ++cut;
        }
    }
    return cut;
}
}  // namespace

// A field two lines and a bit high, with a task that wraps onto a third line, as the Task field.
TEST(TemplateTextEdit, ShowsWholeLinesAtAnyHeightAndScrollPosition) {
    TextEdit edit(es::MULTILINE | es::AUTOVSCROLL | ws::BORDER, nullptr);
    edit.setPlainText("WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW");
    const int line = edit.fontMetrics().height();
    for (int extra : {0, 1, line / 2, line - 1}) {
        edit.resize(8 * line, 2 * line + extra + 2 * edit.frameWidth() + 2);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        ASSERT_GT(edit.document()->firstBlock().layout()->lineCount(), 2) << "the text must wrap";
        for (int top : {0, 1, edit.verticalScrollBar()->maximum()}) {
            edit.verticalScrollBar()->setValue(top);
            EXPECT_EQ(CutLines(edit, QRectF(edit.viewport()->rect())), 0) << "extra " << extra << ", top " << top;
        }
    }
}
