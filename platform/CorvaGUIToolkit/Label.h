#pragma once

#include <QLabel>

namespace CorvaGUIToolkit {

// A label of the toolkit's look that tells when the mouse comes over it,
// leaves it and clicks it, so that pages can react without an event filter.
// Forms give it its caption in the properties "strText" and
// "strPunctuation" (the colon), which it shows one after the other.
class CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit CLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();
    void SignalMouseClicked();
    void SignalDoubleClicked();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace CorvaGUIToolkit
