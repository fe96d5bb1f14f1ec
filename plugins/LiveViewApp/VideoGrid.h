#pragma once

#include <functional>

#include <QVector>
#include <QWidget>

namespace LiveViewApp {

// The square layouts of a live-view page: 1, 4, 9, 16 or 64 windows, each
// made by the page's factory the first time the layout reaches it. Windows
// beyond the current layout are kept, hidden, for the next larger layout.
// The grid paints a dark picture with the windows' outlines under them, the
// selected one highlighted, which shows where a window shows no video.
// GUI thread.
class CVideoGrid : public QWidget
{
    Q_OBJECT

public:
    using WindowFactory = std::function<QWidget*(int index, QWidget* parent)>;

    CVideoGrid(WindowFactory factory, QWidget* parent = nullptr);

    static const QVector<int>& WindowCounts();
    // False, logged, for a count that is not one of WindowCounts().
    bool SetWindowCount(int count);
    int WindowCount() const { return m_nWindowCount; }
    // Null beyond the current layout.
    QWidget* Window(int index) const;
    // The window whose outline is highlighted; -1 for none.
    void SetSelectedWindow(int index);
    // -1 for a widget that is no window of the layout.
    int IndexOf(const QObject* window) const;
    // Where window index lies in a layout of count windows over the area:
    // rows and columns share the area's pixels as evenly as whole pixels allow.
    static QRect WindowGeometry(int index, int count, const QSize& area);

signals:
    // A window leaves the layout; it is hidden right after.
    void SignalWindowLeaving(QWidget* window);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Arrange();

    const WindowFactory m_factory;
    QVector<QWidget*> m_vecWindows;
    int m_nWindowCount = 0;
    int m_nSelected = -1;
};

}  // namespace LiveViewApp
