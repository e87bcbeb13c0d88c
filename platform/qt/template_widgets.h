// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The widgets that stand for template controls where a plain Qt widget behaves otherwise.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <optional>

namespace platform {

// What a typed or pasted text becomes in an edit of this style: nothing (after a beep) when
// Windows-1252 cannot hold it, else the text with ES_UPPERCASE or ES_LOWERCASE applied.
std::optional<QString> AcceptTypedText(const QString& text, uint32_t style);

// Moves the focus as a mnemonic does: to the checked button of a radio group, else to target.
void FocusForMnemonic(QWidget* target);

// As the platform's radio buttons do, a button's tab stop goes with its check: a group with a
// checked button is one stop at that button; a group with none checked keeps what it has.
void MoveTabStopWithCheck(QButtonGroup& group);

class TemplateLineEdit : public QLineEdit {
public:
    TemplateLineEdit(uint32_t style, QWidget* parent);
};

// A multi-line edit: Enter makes a new line only with ES_WANTRETURN, Tab moves the focus.
class TemplateTextEdit : public QPlainTextEdit {
public:
    TemplateTextEdit(uint32_t style, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows only whole lines: the height that no whole line fills becomes a margin below the text.
    void ShowWholeLines();
    // True when the typed text goes in as it is; otherwise it was refused or inserted folded.
    bool PassesUnchanged(const QString& typed);

    uint32_t m_style;
};

// BS_CHECKBOX and BS_RADIOBUTTON: the program sets the check, a click only notifies.
template <class Button>
class ManualCheckButton : public Button {
public:
    using Button::Button;

protected:
    void nextCheckState() override {}
};

// A label and a group box whose mnemonic moves the focus to their buddy.
class MnemonicLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent* event) override;
};

// Drawn the classic way: the frame's top line runs through the middle of the caption, so that
// controls placed by dialog units sit inside it.
class MnemonicGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    void setBuddy(QWidget* buddy) { m_buddy = buddy; }
    QWidget* buddy() const { return m_buddy; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_buddy = nullptr;
};

// SS_BLACKRECT, SS_GRAYFRAME and the like: a filled or outlined rectangle in a fixed colour.
class StaticShape : public QWidget {
public:
    StaticShape(const QColor& color, bool filled, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    bool m_filled;
};

// BS_OWNERDRAW with nobody drawing it: an invisible spot that can still be clicked.
class OwnerDrawButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace platform
