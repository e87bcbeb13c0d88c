#pragma once
// Keeps characters that a Windows-1252 text cannot hold out of an edit control: typed, composed,
// pasted by key or dropped, such a character is refused with a beep and the text stays as it was.
#include <QObject>

class QWidget;

namespace platform {

class Cp1252InputFilter : public QObject {
    Q_OBJECT
public:
    // Installs a filter owned by the edit (and by its viewport for drops, when it has one).
    static Cp1252InputFilter* Install(QWidget* edit);

signals:
    void Refused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Cp1252InputFilter(QObject* parent);
    bool Refuse();
};

}  // namespace platform
