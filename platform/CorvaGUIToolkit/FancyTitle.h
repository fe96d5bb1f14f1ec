#pragma once

#include <QFrame>
#include <QPoint>
#include <QPointer>

namespace CorvaGUIToolkit {

// The title bar of a frameless window: dragging it moves the window, and a
// double-click (once enabled) switches the window between its normal size
// and maximised or full screen, as the widget maximise mode says. It reports
// every change of the window's size state (normal, maximised, full screen,
// minimised), and a click on it (a press and release without a drag). GUI
// thread.
class CFancyTitle : public QFrame
{
    Q_OBJECT

public:
    explicit CFancyTitle(QWidget* parent = nullptr);

    void SetOpenDoubleClickEnable(bool enable) { m_bDoubleClickEnable = enable; }
    bool IsOpenDoubleClickEnable() const { return m_bDoubleClickEnable; }

signals:
    void SignalWndSizeStatusChanged();
    void SignalClicked();

public slots:
    // What a double-click on the title does, whether or not double-clicks are enabled.
    void OnImitateDoubleClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The window this title moves and sizes; null while the title stands alone.
    QWidget* TitledWindow() const;

private:
    void WatchWindow();

    bool m_bDoubleClickEnable = false;
    bool m_bDragging = false;
    QPoint m_ptPress;
    // Where the window's top-left corner lay from the cursor when the drag began.
    QPoint m_ptDragOffset;
    QPointer<QWidget> m_pWatchedWindow;
};

}  // namespace CorvaGUIToolkit
