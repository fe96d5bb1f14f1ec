#pragma once

#include <map>
#include <mutex>
#include <vector>

#include <QCursor>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QVector>

#include "Avlink/AvlinkRecords.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "NuvexSDK/ManualThermometry.h"

class CLiveViewMenuMgr;

// Turns mouse work inside the live picture of one video window into PTZ
// commands, electronic-zoom regions, 3D-positioning, manual-track and
// ball-linkage rectangles and manual-thermometry rules, all sent as signals;
// it never talks to a device. The window forwards its mouse, wheel and
// geometry (m_rectVideo, m_rectVisiblePicture) to it. GUI thread, except
// DrawWithOpenGL, which the preview library calls on its render thread.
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

    // The controller filters the video widget's events and is its child.
    COnScreenPtzController(QWidget* pVideoWidget, CLiveViewMenuMgr* pMenu);

    void SetPtzControlWindow(CPTZControlWnd* pPanel);
    // The video picture's size, which rule outlines and labels are laid in.
    void SetWndSize(int iWidth, int iHeight);

    // Points are in the video widget's pixels; true when the event was used.
    bool MouseLeftButtonPress(QPoint pos, QCursor& cursor);
    bool MouseMove(QPoint pos, QCursor& cursor, bool bLeftButtonDown);
    bool MouseLeftButtonRelease(QPoint pos);
    void UpdateMouseState(QPoint pos, QCursor& cursor);
    QCursor GetMouseCursor() const;
    // The direction of the 3 x 3 region under the point (not clamped).
    CPTZControlWnd::PtzControlType GetWindowPtzCtrlType(QPoint* pPos) const;
    void OnScreenDirectionCtrl(CPTZControlWnd::PtzControlType enumCommand);
    // The cursor picture of a direction (9 to 17; others give up-left's).
    static QString DirectionCursorImage(int iCommand);

    // Wheel zoom, in electronic zoom only: each step moves the shown region by
    // a fiftieth of its size around the cursor; DoZoom applies it.
    void CalcRealScaleValueZoomIn(QPoint pos);
    void CalcRealScaleValueZoomOut(QPoint pos);
    void DoZoom();
    QRect GetRealCtrlRect(int x, int y, int iWidth, int iHeight) const;
    void SetRealScaleValue(const float* pFractions);
    void ResetRealScaleValue();
    bool IsTouchEdge() const;
    // Left, top, right, bottom of the shown region as fractions of the picture.
    QVector<float> RealScaleValue() const { return {m_fLeft, m_fTop, m_fRight, m_fBottom}; }
    QRect ZoomRect() const { return m_rectZoom; }

    // Opening a mode closes the one that runs first; closing comes back to 0.
    void SetWindowPTZState(LiveViewWindowPTZType enumType, bool bOpen);
    LiveViewWindowPTZType GetWindowPTZState() const { return m_enumMode; }
    void SetWindowPTZCloseState(LiveViewWindowPTZType enumType);
    // True for the modes resumed after live view restarts (3 and 4).
    bool IsNeedResumePTZCloseState(LiveViewWindowPTZType enumType) const;
    // The opening (true) or closing steps of one mode; the mode stays.
    void SetWindowPTZOpen(bool bOpen);
    void SetZoomOpen(bool bOpen);
    void Set3DPositionOpen(bool bOpen);
    void SetManualTrackOpen(bool bOpen);
    void SetBallLinkageOpen(bool bOpen);
    void SetManualThermometryOpen(bool bOpen);

    // Manual thermometry (mode 6): -1 none, 0 cancel, 1 point, 2 region.
    void SetManualThermometryType(int iType);
    int GetManualThermometryType() const { return m_iThermometryType; }
    void SetManualTherCancelID(int iRuleID) { m_iCancelRuleID = iRuleID; }
    int GetManualTherCancelID() const { return m_iCancelRuleID; }
    void SetManualThermoemtryShow(bool bShow);
    void SetManualThermometryCallBackState(bool bRunning);
    // Replaces the rules and their outlines with a new list from the camera.
    void GetManualThermometryData(std::vector<NVX_SDK_MANUAL_THERMOMETRY>& vecRules);
    void GetManualTherData(NVX_SDK_MANUAL_THERMOMETRY& struRule);
    void GetManualTherData(QMap<int, QPolygon>& mapOutlines);
    QMap<int, QPolygon> ManualThermometryOutlines() const;
    // Rebuilds the rules' shapes (outline and label) and sends them.
    void DrawManualThermalRule_RunIn64();
    QString ShowText(int iRuleID) const;
    static QRect GetDrawStringRect(int x1, int y1, int x2, int y2);
    void DrawString(void* pDC, QRect rect, QString strText);

    // Render thread: the zoom or 3D drag's outline onto the current surface.
    void DrawWithOpenGL();
    void Draw(void*& pDC);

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

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // What the render thread draws: a copy of the drag taken on the GUI thread.
    struct DragFrame
    {
        QPoint start;
        QPoint end;
        int width = 0;
        int height = 0;
    };

    // The marker around a pressed point (modes 4 to 6).
    static Avlink::Sharp PressMarker(QPoint pos);
    int VideoWidth() const { return m_rectVideo.width(); }
    int VideoHeight() const { return m_rectVideo.height(); }
    QPoint Clamped(QPoint pos) const;
    void RunModeSteps(LiveViewWindowPTZType enumMode, bool bOpen);
    void SetDrag(QPoint start, QPoint end);
    void ClearDrawing();
    void RestoreWholePicture();

    bool ThermometryPress(QPoint pos);
    void ThermometryMove(QPoint pos);
    bool ThermometryRelease(QPoint pos);
    // Sends the rules' shapes with the gesture's shape added.
    void ShowGestureShape(const Avlink::Sharp& shape);
    void AddOutlineNTS(const NVX_SDK_MANUAL_THERMOMETRY& struRule);
    QString ShowTextNTS(int iRuleID) const;

    QWidget* m_pVideoWidget = nullptr;
    CLiveViewMenuMgr* m_pMenu = nullptr;
    QPointer<CPTZControlWnd> m_pPanel;
    LiveViewWindowPTZType m_enumMode = WINDOW_PTZ_NONE;
    int m_iCurDirection = 0;
    QPoint m_ptDragStart;
    QPoint m_ptDragEnd;
    bool m_bDragging = false;
    QRect m_rectZoom;
    bool m_bDirectionPressed = false;
    QPoint m_ptTrackStart;
    QPoint m_ptTrackEnd;
    float m_fLeft = 0;
    float m_fTop = 0;
    float m_fRight = 1;
    float m_fBottom = 1;

    mutable std::mutex m_dragMutex;
    DragFrame m_dragFrame;

    // Guards the rule outlines, records and shapes.
    mutable QMutex m_mutex;
    QMap<int, QPolygon> m_mapOutlines;
    std::vector<NVX_SDK_MANUAL_THERMOMETRY> m_vecRules;
    QVector<Avlink::Sharp> m_vecRuleShapes;
    int m_iThermometryType = -1;
    int m_iCancelRuleID = -1;
    int m_iWndWidth = 0;
    int m_iWndHeight = 0;
    bool m_bShowThermometry = true;
    bool m_bCallBackRunning = false;
};
