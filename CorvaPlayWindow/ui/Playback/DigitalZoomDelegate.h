#pragma once

#include <QCursor>
#include <mutex>
#include <QPointer>
#include <QRect>

#include "CorvaPlayWindow/ui/Playback/AbstractDrawDelegate.h"

class QMouseEvent;
class QWheelEvent;

namespace CorvaPlayWindow {

// The digital zoom: a left-button drag or the wheel over the target widget
// chooses the part of the whole picture that fills the window, reported as
// fractions (left, top, right, bottom); -1 each is the whole picture. The
// render thread draws the drag's outline; it reads the widget and drag
// rectangles under the mutex, which the GUI thread holds while it writes them.
class CDigitalZoomDelegate : public CAbstractDrawDelegate
{
    Q_OBJECT

public:
    explicit CDigitalZoomDelegate(QObject* parent = nullptr);
    ~CDigitalZoomDelegate() override;

    Type GetType() const override;
    bool OpenDraw(QWidget* pWidget) override;
    void CloseDraw() override;
    bool IsDrawing() const override;
    void DrawFullScreen() override;
    void ClearDraw() override;
    void Draw(int iPort, void* pDC, int iValue) override;
    // Render thread.
    void DrawDigitalZoom(void* pDC);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    QCursor GetMouseCursor() const;
    void SetDigitalZoomCursorState();
    void RestorCursorState();
    // Both sides larger than 32 pixels of the target widget.
    bool IsValidRegion(float fLeft, float fTop, float fRight, float fBottom) const;
    bool IsTouchEdge() const;
    void AdjustValue();

signals:
    void SignalDigitalZoomChanged(bool bOpened);
    void SignalDigitalZoomRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);

private:
    struct Region
    {
        double left;
        double top;
        double right;
        double bottom;
    };

    void OnPress(const QMouseEvent& event);
    bool OnMove(const QMouseEvent& event);
    bool OnRelease(const QMouseEvent& event);
    void OnWheel(const QWheelEvent& event);
    // Reports the region when it is large enough, else returns to the saved one.
    bool ReportRegionOrRestore();
    void SetWidgetRect(const QRect& rect);

    QPointer<QWidget> m_pTargetWidget;
    Region m_region{-1, -1, -1, -1};
    Region m_savedRegion{0, 0, 0, 0};
    bool m_bDragging = false;
    double m_dPressX = 0;
    double m_dPressY = 0;
    QRect m_rectWidget;
    // A standard mutex: ThreadSanitizer sees it, not the uninstrumented QMutex.
    mutable std::mutex m_mutex;
    // Fractions of the widget; -1 each: nothing to draw.
    double m_dStartX = -1;
    double m_dStartY = -1;
    double m_dCurrentX = -1;
    double m_dCurrentY = -1;
};

}  // namespace CorvaPlayWindow
