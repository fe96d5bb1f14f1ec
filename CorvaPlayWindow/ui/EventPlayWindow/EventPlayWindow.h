#pragma once

#include <QFrame>
#include <QVector>

#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"
#include "CorvaPlayWindow/controller/RuleArea/EventAreaController.h"
#include "Livecore/BasePreview.h"

class QLabel;
class CLiveViewController;
class CLiveViewControllerPlugin;
class CLiveViewEventTip;

namespace corvane {
class ICamera;
}

// The small live-video window of the event-configuration pages: live video of
// the camera being configured, the rule areas drawn over it with the mouse
// through its rule-area controller, and a tip when the stream fails. A page
// starts the live view, sets the video format, the area kind and the stored
// areas, and reads the edited areas back when it saves. The mouse positions
// are taken as rule-space pixels, so the page lays the window out at the rule
// space's size (352 x 288, or 352 x 240 in NTSC). GUI thread.
class CEventPlayWindow : public QFrame
{
    Q_OBJECT

public:
    // The resolver finds the page's cameras by ID; it stays the page's.
    CEventPlayWindow(CLiveViewControllerPlugin* resolver, QWidget* parent);
    ~CEventPlayWindow() override;

    // Hosts pass stream type 100, no particular stream.
    bool StartLiveView(unsigned int cameraId, Livecore::CBasePreview::StreamType streamType);
    // Nothing when no preview runs.
    void StopLiveView();
    bool IsLiveViewWorking() const;
    // Running, and no stream failure told since the last stop or reconnection.
    bool IsLiveViewConnected() const;
    // The stream came back after a failure and has neither failed nor
    // stopped since.
    bool IsReconnected() const { return m_bReconnected; }
    void SetLiveViewStreamType(Livecore::CBasePreview::StreamType streamType);
    void SetPlayWindowEnableUpdate(bool enable);

    // Registers the window's draw callback with the running preview; false
    // while no preview of a camera runs.
    bool StartDrawEventArea();
    void StopDrawEventArea();

    // true PAL (352 x 288), false NTSC (352 x 240).
    void SetVideoFormat(bool pal);

    // What follows passes straight to the rule-area controller.
    void SetEventAreaType(CEventAreaController::EventAreaType type);
    void SetWholeEventAreaEnable(bool enable);
    void SetCellInfo(const QVector<bool>& cells);
    void GetCellInfo(QVector<bool>& cells);
    void SetCoverArea(QRect rect);
    QRect GetCoverArea();
    void DeleteCoverArea();
    // 0 draw, 1 select, -1 none.
    void SetOperateType(int type);
    // The region or line slot.
    void SetOperateID(int id);
    void SetPolygonArea(QVector<tagCORVA_POLYGON_EX>& polygons);
    void GetPolygonArea(QVector<tagCORVA_POLYGON_EX>& polygons);
    void DeleteSinglePolygon();
    void DeleteAllPolygon();
    void SetPlaneArea(QVector<tagCORVA_LINE_EX>& lines);
    void GetPlaneArea(QVector<tagCORVA_LINE_EX>& lines);
    // 0 "A<->B", 1 "A->B", 2 "B->A".
    void SetPlaneDirect(int direction);
    // 1 for "vectorMode" devices, 2 for "slopeMode".
    void SetDrawModeType(int mode);
    void DeleteMotionExpertArea(int index);
    void DeleteMotionExpertAll();
    void ShowMotionExpertRect();
    CEventAreaController* GetEventAreaController() const { return m_pEventAreaController; }
    void DrawEventRect(void*& painter);

    // The render thread's draw callback: draws nothing, since the rule shapes
    // reach the video as the preview's shape list.
    static void DrawEventPlayWindowRectFunction(int port, void* painter, void* user);

signals:
    // A polygon or line was selected with the mouse.
    void SignalSelectID(int iID);

public slots:
    void OnUpdateLiveViewState(CLiveViewEvent eventLiveView);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLiveViewStartState();
    void SetLiveViewStopState();
    void SetReconnectSuccessState();
    void SetConnectFailedState(const corvane::ICamera* camera, int errorModule, int errorCode);
    void SetPreviewWindowInfo(const QString& message);

    QLabel* m_pLiveViewWindow = nullptr;
    CLiveViewController* m_pLiveViewController = nullptr;
    CLiveViewEventTip* m_pLiveViewEventTip = nullptr;
    bool m_bReconnected = false;
    CEventAreaController* m_pEventAreaController = nullptr;
    CLiveViewControllerPlugin* m_pControllerPlugin = nullptr;
};
