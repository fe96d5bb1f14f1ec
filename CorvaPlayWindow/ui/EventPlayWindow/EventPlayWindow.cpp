#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"

#include <QCursor>
#include <QLabel>
#include <QMetaType>
#include <QMouseEvent>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"
#include "logical/PublicInterface/ICamera.h"

namespace {
namespace event_play_window {

const QRect kPalRuleSpace(QPoint(0, 0), QPoint(351, 287));
const QRect kNtscRuleSpace(QPoint(0, 0), QPoint(351, 239));
constexpr int kGridColumns = 22;
constexpr int kPalGridRows = 18;
constexpr int kNtscGridRows = 15;

}  // namespace event_play_window
}  // namespace

CEventPlayWindow::CEventPlayWindow(CLiveViewControllerPlugin* resolver, QWidget* parent)
    : QFrame(parent), m_pControllerPlugin(resolver)
{
    m_pLiveViewWindow = new QLabel(this);
    m_pLiveViewWindow->setObjectName(QStringLiteral("m_pLiveViewWindow"));
    m_pLiveViewWindow->move(0, 0);
    m_pLiveViewWindow->setMouseTracking(true);
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewWindow->raise();
    m_pLiveViewWindow->setUpdatesEnabled(true);

    m_pLiveViewEventTip = new CLiveViewEventTip(0, this);
    m_pLiveViewEventTip->setObjectName(QStringLiteral("m_pLiveViewEventTip"));
    m_pLiveViewEventTip->raise();
    m_pLiveViewEventTip->hide();

    m_pLiveViewController = new CLiveViewController(this, m_pLiveViewWindow, nullptr, resolver);

    m_pEventAreaController = new CEventAreaController(this);
    SetVideoFormat(true);

    qRegisterMetaType<QVector<Avlink::Sharp>>("QVector<Avlink::Sharp>");
    connect(m_pEventAreaController, &CEventAreaController::SignalDrawRegin, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom);

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CEventPlayWindow::OnUpdateLiveViewState, Qt::QueuedConnection);
    connect(m_pEventAreaController, &CEventAreaController::SignalSelectAreaID, this, &CEventPlayWindow::SignalSelectID);
}

// The live view is stopped while the video label it plays into still exists.
CEventPlayWindow::~CEventPlayWindow()
{
    delete m_pLiveViewController;
}

bool CEventPlayWindow::StartLiveView(unsigned int cameraId, Livecore::CBasePreview::StreamType streamType)
{
    return m_pLiveViewController->StartLiveView(cameraId, streamType);
}

void CEventPlayWindow::StopLiveView()
{
    if (!IsLiveViewWorking())
        return;
    StopDrawEventArea();
    m_pLiveViewController->StopLiveView();
}

bool CEventPlayWindow::IsLiveViewWorking() const
{
    const Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
    return preview && preview->IsPreview();
}

bool CEventPlayWindow::IsLiveViewConnected() const
{
    return IsLiveViewWorking() && !m_pLiveViewController->IsConnectFailed();
}

void CEventPlayWindow::SetLiveViewStreamType(Livecore::CBasePreview::StreamType streamType)
{
    m_pLiveViewController->SetStreamType(streamType);
}

void CEventPlayWindow::SetPlayWindowEnableUpdate(bool enable)
{
    m_pLiveViewWindow->setUpdatesEnabled(enable);
}

bool CEventPlayWindow::StartDrawEventArea()
{
    return m_pLiveViewController->RegisterDrawFun(&CEventPlayWindow::DrawEventPlayWindowRectFunction, this);
}

void CEventPlayWindow::StopDrawEventArea()
{
    m_pLiveViewController->RegisterDrawFun(nullptr, this);
}

void CEventPlayWindow::SetVideoFormat(bool pal)
{
    using namespace event_play_window;
    m_pEventAreaController->SetAreaInfo(pal ? kPalRuleSpace : kNtscRuleSpace, pal ? kPalGridRows : kNtscGridRows,
                                        kGridColumns);
}

void CEventPlayWindow::SetEventAreaType(CEventAreaController::EventAreaType type)
{
    m_pEventAreaController->SetEventAreaType(type);
}

void CEventPlayWindow::SetWholeEventAreaEnable(bool enable)
{
    m_pEventAreaController->SetWholeAreaEnable(enable);
}

void CEventPlayWindow::SetCellInfo(const QVector<bool>& cells)
{
    m_pEventAreaController->SetCellInfo(cells);
}

void CEventPlayWindow::GetCellInfo(QVector<bool>& cells)
{
    m_pEventAreaController->GetCellInfo(cells);
}

void CEventPlayWindow::SetCoverArea(QRect rect)
{
    m_pEventAreaController->SetCoverArea(rect);
}

QRect CEventPlayWindow::GetCoverArea()
{
    return m_pEventAreaController->GetCoverArea();
}

void CEventPlayWindow::DeleteCoverArea()
{
    m_pEventAreaController->DeleteCoverArea();
}

void CEventPlayWindow::SetOperateType(int type)
{
    m_pEventAreaController->SetEventOperateType(type);
}

void CEventPlayWindow::SetOperateID(int id)
{
    m_pEventAreaController->SetEventOperateID(id);
}

void CEventPlayWindow::SetPolygonArea(QVector<tagCORVA_POLYGON_EX>& polygons)
{
    m_pEventAreaController->SetPolygonArea(polygons);
}

void CEventPlayWindow::GetPolygonArea(QVector<tagCORVA_POLYGON_EX>& polygons)
{
    m_pEventAreaController->GetPolygonArea(polygons);
}

void CEventPlayWindow::DeleteSinglePolygon()
{
    m_pEventAreaController->Delete();
}

void CEventPlayWindow::DeleteAllPolygon()
{
    m_pEventAreaController->DeleteAll();
}

void CEventPlayWindow::SetPlaneArea(QVector<tagCORVA_LINE_EX>& lines)
{
    m_pEventAreaController->SetPlaneArea(lines);
}

void CEventPlayWindow::GetPlaneArea(QVector<tagCORVA_LINE_EX>& lines)
{
    m_pEventAreaController->GetPlaneArea(lines);
}

void CEventPlayWindow::SetPlaneDirect(int direction)
{
    m_pEventAreaController->SetPlaneDirect(direction);
}

void CEventPlayWindow::SetDrawModeType(int mode)
{
    m_pEventAreaController->SetModeType(mode);
}

void CEventPlayWindow::DeleteMotionExpertArea(int index)
{
    m_pEventAreaController->DeleteMotionExpertArea(index);
}

void CEventPlayWindow::DeleteMotionExpertAll()
{
    m_pEventAreaController->DeleteMotionExpertAll();
}

void CEventPlayWindow::ShowMotionExpertRect()
{
    m_pEventAreaController->ShowMotionExpertRect();
}

void CEventPlayWindow::DrawEventRect(void*& painter)
{
    m_pEventAreaController->Draw(painter);
}

void CEventPlayWindow::DrawEventPlayWindowRectFunction(int /*port*/, void* /*painter*/, void* /*user*/) {}

void CEventPlayWindow::OnUpdateLiveViewState(CLiveViewEvent eventLiveView)
{
    corvane::ICamera* camera =
        m_pControllerPlugin ? m_pControllerPlugin->ConverIdToPointer(eventLiveView.m_uiCameraID) : nullptr;
    if (camera && camera->GetCameraID() != eventLiveView.m_uiCameraID)
        camera = nullptr;
    switch (eventLiveView.m_enumState) {
        case Livecore::CPreviewObserver::kStarted:
            SetLiveViewStartState();
            break;
        case Livecore::CPreviewObserver::kStopped:
            SetLiveViewStopState();
            break;
        case Livecore::CPreviewObserver::kReconnected:
            SetReconnectSuccessState();
            break;
        case Livecore::CPreviewObserver::kStreamLost:
        case Livecore::CPreviewObserver::kConnectionStopped:
            SetConnectFailedState(camera, eventLiveView.GetErrorModule(), eventLiveView.GetErrorCode());
            break;
        default:
            break;
    }
}

// The library paints the video label while the preview runs.
void CEventPlayWindow::SetLiveViewStartState()
{
    m_pLiveViewWindow->setUpdatesEnabled(false);
    m_pLiveViewEventTip->ClearInfo();
}

// The stop's log entry is the live-view controller's, written when it stops
// the preview.
void CEventPlayWindow::SetLiveViewStopState()
{
    m_bReconnected = false;
    m_pLiveViewEventTip->ClearInfo();
    m_pLiveViewWindow->setUpdatesEnabled(true);
    repaint();
}

void CEventPlayWindow::SetReconnectSuccessState()
{
    m_bReconnected = true;
    m_pLiveViewWindow->setUpdatesEnabled(false);
    m_pLiveViewEventTip->ClearInfo();
}

void CEventPlayWindow::SetConnectFailedState(const corvane::ICamera* camera, int errorModule, int errorCode)
{
    m_bReconnected = false;
    QString message;
    if (camera) {
        message = CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName()) + QLatin1Char(' ') +
                  CLiveViewController::FailureState(tr("Get stream failed, begin reconnect."), errorModule, errorCode);
    }
    SetPreviewWindowInfo(message);
    m_pLiveViewWindow->setUpdatesEnabled(true);
}

void CEventPlayWindow::SetPreviewWindowInfo(const QString& message)
{
    if (message.isEmpty())
        return;
    m_pLiveViewEventTip->SetInfo(message);
    m_pLiveViewEventTip->show();
}

void CEventPlayWindow::mousePressEvent(QMouseEvent* event)
{
    m_pEventAreaController->SetMouseType(CEventAreaController::MousePressed);
    QCursor cursor;
    m_pEventAreaController->MouseLeftButtonPress(event->localPos().toPoint(), cursor);
    setCursor(cursor);
    QFrame::mousePressEvent(event);
}

void CEventPlayWindow::mouseMoveEvent(QMouseEvent* event)
{
    QCursor cursor;
    m_pEventAreaController->MouseMove(event->localPos().toPoint(), cursor);
    setCursor(cursor);
    QFrame::mouseMoveEvent(event);
}

void CEventPlayWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QCursor cursor;
    m_pEventAreaController->MouseLeftButtonRelease(event->localPos().toPoint(), cursor);
    m_pEventAreaController->SetMouseType(CEventAreaController::MouseReleased);
    setCursor(cursor);
    QFrame::mouseReleaseEvent(event);
}

void CEventPlayWindow::paintEvent(QPaintEvent* event)
{
    if (!IsLiveViewWorking())
        return;
    m_pLiveViewController->RefreshPlay();
    QFrame::paintEvent(event);
}

void CEventPlayWindow::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pLiveViewWindow->setGeometry(rect());
    m_pLiveViewEventTip->AdjustGeometry();
}
