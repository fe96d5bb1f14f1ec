#pragma once

#include <QTimer>
#include <QToolButton>

namespace CorvaGUIToolkit {

// A tool button that tells when the mouse has rested on it for a moment, so
// that a pointer merely crossing it does not change what a page describes.
class CDelayMouseEnterToolButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int kDefaultEnterDelayMs = 150;

    explicit CDelayMouseEnterToolButton(QWidget* parent = nullptr);

    // 0 tells at once.
    void SetEnterDelay(int milliseconds);
    int GetEnterDelay() const { return m_enterTimer.interval(); }

signals:
    void SignalMouseEnter();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QTimer m_enterTimer;
};

}  // namespace CorvaGUIToolkit
