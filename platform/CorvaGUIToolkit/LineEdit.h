#pragma once

#include <QLineEdit>

namespace CorvaGUIToolkit {

// A line edit of the toolkit's look; it hands its text along when editing
// ends, the cursor position when it is clicked (read-only too, so that a
// click into a path field can open a chooser), and tells when it gains and
// loses the keyboard focus.
class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);

signals:
    void SignalEditingFinished(const QString& text);
    void SignalCursorPosition(int position);
    void SignalFocusIn();
    void SignalFocusOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace CorvaGUIToolkit
