// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/template_widgets.h"

#include <QButtonGroup>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>
#include <QStyle>
#include <QValidator>

#include "platform/core/beep.h"
#include "platform/core/cp1252.h"
#include "platform/core/dialog_template.h"
#include "platform/qt/control_access.h"
#include "platform/qt/password_edit.h"

namespace platform {
namespace {

// Gives Qt widgets the behaviour of dialog template controls, steered by their style bits. Typed
// and pasted text runs through AcceptTypedText: the single-line edit reaches it through a
// validator, the multi-line one from its key, input method and paste handlers. Mnemonics of labels
// and group boxes end in FocusForMnemonic, which looks for the same checked button that
// MoveTabStopWithCheck makes the tab stop.
QChar FoldCase(QChar c, uint32_t style) {
    const QChar folded = (style & es::UPPERCASE) ? c.toUpper() : (style & es::LOWERCASE) ? c.toLower() : c;
    // With ES_UPPERCASE, µ (U+00B5) would become the Greek capital Mu (U+039C), which Windows-1252
    // lacks, so it stays as typed.
    return IsCp1252Encodable(folded.unicode()) ? folded : c;
}

Qt::Alignment EditAlignment(uint32_t style) {
    if (style & es::RIGHT) return Qt::AlignRight;
    if (style & es::CENTER) return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

class TypedTextValidator : public QValidator {
public:
    TypedTextValidator(uint32_t style, QObject* parent) : QValidator(parent), m_style(style) {}
    // The cursor position needs no change, as folding swaps characters one for one and keeps the
    // length.
    State validate(QString& input, int&) const override {
        const auto accepted = AcceptTypedText(input, m_style);
        if (!accepted) return Invalid;
        input = *accepted;
        return Acceptable;
    }

private:
    uint32_t m_style;
};

}  // namespace

std::optional<QString> AcceptTypedText(const QString& text, uint32_t style) {
    // Read where it lies and copied only to change it: a copy of a password would stay behind.
    for (const QChar c : text)
        if (c.isSurrogate() || !IsCp1252Encodable(c.unicode())) {
            MessageBeep();
            return std::nullopt;
        }
    // Shares the caller's buffer until the first write below; at() does not detach it, so text
    // already in the right case is never duplicated.
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (const QChar folded = FoldCase(out.at(i), style); folded != out.at(i)) out[i] = folded;
    return out;
}

void FocusForMnemonic(QWidget* target) {
    if (!target) return;
    const auto* button = qobject_cast<QAbstractButton*>(target);
    if (button && button->group() && button->group()->checkedButton()) target = button->group()->checkedButton();
    target->setFocus(Qt::ShortcutFocusReason);
}

void MoveTabStopWithCheck(QButtonGroup& group) {
    QObject::connect(&group, &QButtonGroup::buttonToggled, &group, [&group](QAbstractButton* button, bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (!checked) return;
        // Buttons that were never checked send no toggle of their own. With A, B and C unchecked,
        // checking B reports B alone, so A and C lose their tab stops here.
        for (QAbstractButton* other : group.buttons())
            if (other != button) other->setFocusPolicy(Qt::ClickFocus);
    });
}

TemplateLineEdit::TemplateLineEdit(uint32_t style, QWidget* parent) : QLineEdit(parent) {
    setAlignment(EditAlignment(style) | Qt::AlignVCenter);
    setReadOnly(style & es::READONLY);
    setFrame(style & ws::BORDER);
    setValidator(new TypedTextValidator(style, this));
    if (style & es::PASSWORD) {
        setEchoMode(QLineEdit::Password);
        KeepPasswordInOnePlace(*this);
    }
}

TemplateTextEdit::TemplateTextEdit(uint32_t style, QWidget* parent) : QPlainTextEdit(parent), m_style(style) {
    setTabChangesFocus(true);
    setReadOnly(style & es::READONLY);
    const bool wraps = !(style & (es::AUTOHSCROLL | ws::HSCROLL));
    setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(style & ws::VSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(style & ws::HSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (!(style & ws::BORDER)) setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(1);
    // The room left below the last whole line is painted as the field, not the form.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(EditAlignment(style));
    document()->setDefaultTextOption(option);
}

void TemplateTextEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    ShowWholeLines();
}

void TemplateTextEdit::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) ShowWholeLines();
}

// The edit scrolls by lines, so a height that is no whole number of lines shows a cut line at the
// bottom; the rest of the height stays empty below the text instead.
void TemplateTextEdit::ShowWholeLines() {
    const QTextLayout* layout = document()->firstBlock().layout();
    // The laid-out height of the first line counts when there is one; the font's height stands in
    // before any layout.
    const int line = layout && layout->lineCount() > 0 ? qCeil(layout->lineAt(0).height()) : fontMetrics().height();
    const int scrollBar = horizontalScrollBar()->isVisibleTo(this) ? horizontalScrollBar()->sizeHint().height() : 0;
    // The document's margin stands above the first line only; scrolled, the lines keep that offset.
    const int text = contentsRect().height() - scrollBar - qCeil(document()->documentMargin());
    // With 100 pixels for text and lines of 15, the rest is 10 and six whole lines show. A field
    // no taller than one line gives nothing away.
    const int rest = text > line ? text % line : 0;
    // New margins resize the viewport, which comes back through resizeEvent. The rest is computed
    // from the outer contents, not the viewport, so the second pass finds it equal and stops.
    if (viewportMargins().bottom() != rest) setViewportMargins(0, 0, 0, rest);
}

void TemplateTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(m_style & es::WANTRETURN)) {
        event->ignore();  // for the dialog's default button
        return;
    }
    const QString typed = event->text();
    // Editing keys and control characters (Ctrl+C arrives as U+0003) insert no typed character and
    // skip the check, as does a wanted Enter.
    if (isReadOnly() || enter || typed.isEmpty() || !typed[0].isPrint()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // On false the text was already inserted folded or refused; passing the key on as well would
    // insert it again.
    if (PassesUnchanged(typed))
        QPlainTextEdit::keyPressEvent(event);
    else
        event->accept();
}

void TemplateTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed has no commit string and passes unchecked until it is committed.
    if (event->commitString().isEmpty() || PassesUnchanged(event->commitString()))
        QPlainTextEdit::inputMethodEvent(event);
    else
        event->accept();
}

bool TemplateTextEdit::PassesUnchanged(const QString& typed) {
    const auto accepted = AcceptTypedText(typed, m_style);
    // With ES_UPPERCASE, "A" passes and the caller lets Qt insert it; "a" is inserted here as "A"
    // and gives false. A refused text is an empty optional, which equals no string.
    if (accepted == typed) return true;
    if (accepted) insertPlainText(*accepted);
    return false;
}

void TemplateTextEdit::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source->hasText()) return;
    if (const auto accepted = AcceptTypedText(source->text(), m_style)) insertPlainText(*accepted);
}

bool MnemonicLabel::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && buddy()) {
        FocusForMnemonic(buddy());
        return true;
    }
    return QLabel::event(event);
}

bool MnemonicGroupBox::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // Without a buddy this does nothing, yet the shortcut still counts as handled and
        // QGroupBox never sees it.
        FocusForMnemonic(m_buddy);
        return true;
    }
    return QGroupBox::event(event);
}

void MnemonicGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics fm(font());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, fm.height() / 2, -1, -1));
    if (title().isEmpty()) return;
    const QRect caption(fm.averageCharWidth(), 0, fm.horizontalAdvance(WithoutMnemonics(title())) + 2, fm.height());
    // Erases the frame line behind the caption, so it must come after the frame and before the
    // text.
    painter.fillRect(caption, palette().color(backgroundRole()));
    style()->drawItemText(&painter, caption.adjusted(1, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

StaticShape::StaticShape(const QColor& color, bool filled, QWidget* parent)
    : QWidget(parent), m_color(color), m_filled(filled) {}

void StaticShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_filled) {
        painter.fillRect(rect(), m_color);
    } else {
        painter.setPen(m_color);
        // A one-pixel outline reaches one pixel past its rectangle: for a 10 by 10 widget, 9 by 9
        // covers pixels 0 to 9.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
