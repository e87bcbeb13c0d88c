// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_colours.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace platform {

QPalette DialogPalette(const QColor& background, const QColor& text) {
    // Fields, bevels and the other roles as the background's lightness asks for them.
    QPalette palette(background, background);
    const QColor greyed(128, 128, 128);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, disabled ? greyed : text);
        palette.setColor(group, QPalette::PlaceholderText, greyed);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, background.lighter(116));
        palette.setColor(group, QPalette::Mid, background.darker(120));
        palette.setColor(group, QPalette::Dark, background.darker(150));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, disabled ? greyed : QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    // A greyed field shows the background through, as it always did.
    palette.setColor(QPalette::Disabled, QPalette::Base, background);
    return palette;
}

namespace {
// Every dialog, the platform's own (file, print, message boxes) too, gets the palette as its own:
// a class palette would reach only the controls for which the theme brings none of its own.
class DialogPaletteHook : public QObject {
public:
    explicit DialogPaletteHook(const QPalette& palette) : QObject(qApp), m_palette(palette) {}
    void SetPalette(const QPalette& palette) { m_palette = palette; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isWindow()) dialog->setPalette(m_palette);
        }
        return false;
    }

private:
    QPalette m_palette;
};
}  // namespace

void SetDialogBkColor(const QColor& background, const QColor& text) {
    static DialogPaletteHook* hook = nullptr;
    const QPalette palette = DialogPalette(background, text);
    if (hook) {
        hook->SetPalette(palette);
        return;
    }
    hook = new DialogPaletteHook(palette);
    qApp->installEventFilter(hook);
}

}  // namespace platform
