#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>

class QSize;

// The player's video surface: the playback library renders into its native
// window, and a drag on it selects the part of the picture to zoom into.
// Zooming nests: a drag on a zoomed picture selects within the part shown.
// Without a picture it paints itself black: as a native window it shows no
// other widget's background, so it would keep whatever was on screen before.
// GUI thread, except DrawRect.
class CPlayWndFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CPlayWndFrame(QWidget* parent = nullptr);

    // Watches the frame's own events and passes every one on.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // On: the zoom cursor. Off: the arrow and the whole picture again.
    void SetZoomCursor(bool on);
    // The picture laid over the frame has this size; it is shown whole.
    void SetFrameRectSize(QSize size);
    // The whole picture again, told as (1, 1, 0, 0).
    void RestoreDigitalZoom();
    // The rectangle dragged on the frame, in pixels of the picture now shown.
    QRect GetRealCtrlRect(int x, int y, int w, int h) const;
    // Called from the library's render thread with its drawing context: the
    // selection is not drawn while dragging, so it touches nothing.
    void DrawRect(void* context);

    // The part of the picture shown, in pixels of the whole picture.
    QRect GetCurrentRegion() const { return m_rcCurrent; }

protected:
    void paintEvent(QPaintEvent* event) override;

signals:
    // Left, top, right, bottom of the new region as fractions of the frame,
    // right and bottom exclusive; (1, 1, 0, 0) is the whole picture.
    void SignalEZoomCtrl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void SignalDoubleClicked();

private:
    void OnPress(const QPointF& position);
    void OnMove(const QPointF& position);
    void OnRelease();
    void RepaintParent();

    double m_dStartX = -1;
    double m_dStartY = -1;
    double m_dCurrentX = -1;
    double m_dCurrentY = -1;
    double m_dPressX = 0;
    double m_dPressY = 0;
    bool m_bPressing = false;
    QRect m_rcCurrent;
    QRect m_rcFrame;
    QPoint m_ptStart;
    QPoint m_ptEnd;
};
