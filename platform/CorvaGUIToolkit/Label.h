#pragma once

#include <QLabel>

namespace CorvaGUIToolkit {

// A label of the toolkit's look that tells when the mouse comes over it and
// leaves it, so that pages can react to hover without an event filter.
class CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit CLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace CorvaGUIToolkit
