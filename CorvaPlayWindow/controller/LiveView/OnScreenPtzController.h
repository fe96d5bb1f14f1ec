#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

#include "Avlink/AvlinkRecords.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"

class CLiveViewMenuMgr;

// Turns mouse work inside the live picture of one video window into PTZ,
// zoom and drawing requests, all sent as signals. This form keeps only mode
// 0 (no mouse use): every other mode is refused when asked for (logged), so
// the mouse operations use nothing and return false, and nothing is drawn.
// The geometry members are written by the window.
class COnScreenPtzController : public QObject
{
    Q_OBJECT

public:
    enum LiveViewWindowPTZType
    {
        WINDOW_PTZ_NONE = 0,
        WINDOW_PTZ_DIRECTION = 1,
        WINDOW_PTZ_EZOOM = 2,
        WINDOW_PTZ_3DPOSITION = 3,
        WINDOW_PTZ_MANUALTRACK = 4,
        WINDOW_PTZ_BALLLINKAGE = 5,
        WINDOW_PTZ_MANUALTHERMOMETRY = 6,
    };

    COnScreenPtzController(QWidget* pVideoWidget, CLiveViewMenuMgr* pMenu);

    void SetPtzControlWindow(CPTZControlWnd* pPanel);
    // The size the thermometry drawing works in; no drawing in this form.
    void SetWndSize(int iWidth, int iHeight);

    bool MouseLeftButtonPress(QPoint pos, QCursor& cursor);
    bool MouseMove(QPoint pos, QCursor& cursor, bool bLeftButtonDown);
    bool MouseLeftButtonRelease(QPoint pos);
    void UpdateMouseState(QPoint pos, QCursor& cursor);
    QCursor GetMouseCursor() const;

    void CalcRealScaleValueZoomIn(QPoint pos);
    void CalcRealScaleValueZoomOut(QPoint pos);
    void DoZoom();

    // Opening a mode other than 0 is refused; closing the mode that runs (or
    // any mode) comes back to 0.
    void SetWindowPTZState(LiveViewWindowPTZType enumType, bool bOpen);
    LiveViewWindowPTZType GetWindowPTZState() const { return m_enumMode; }
    void SetWindowPTZCloseState(LiveViewWindowPTZType enumType);
    // True for the modes resumed after live view restarts (3 and 4).
    bool IsNeedResumePTZCloseState(LiveViewWindowPTZType enumType) const;
    void SetManualThermometryType(int iType);

    // Render thread: nothing to draw in this form.
    void DrawWithOpenGL();

    LiveViewWindowPTZType m_eClosePTZState = WINDOW_PTZ_NONE;
    QRect m_rectVideo;
    QRect m_rectVisiblePicture;
    bool m_bMouseOnOverlay = false;

signals:
    void SignalOnScreenPtzCtrl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void SignalEZoomCtrl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void Signal3DPosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void SignalRestoreMouseCursor();
    void SignalManualTrack(float fStartX, float fStartY, float fEndX, float fEndY);
    void SignalBallLinkage(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void SignalManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void SignalDrawDigitalZoom(QVector<Avlink::Sharp> vssharp);

public slots:
    void OnPTZCtrlWndClose();
    void On3DPositionChange(bool bOpen);
    void OnManualTrackChange(bool bOpen);

private:
    CLiveViewMenuMgr* m_pMenu = nullptr;
    CPTZControlWnd* m_pPanel = nullptr;
    LiveViewWindowPTZType m_enumMode = WINDOW_PTZ_NONE;
};
