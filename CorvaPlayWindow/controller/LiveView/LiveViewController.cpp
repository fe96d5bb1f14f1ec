// The controller's life, live view of one camera and the report filter on
// the library's thread.
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"

#include <algorithm>

#include <QWidget>

#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerCommon.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "CorvaPlayWindow/controller/LiveView/PreviewCycleWrapper.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "Featrix/PlaybackCapability.h"
#include "Livecore/BasePreview.h"

using namespace CorvaPlayWindow::live_view;
using Livecore::CBasePreview;
using State = Livecore::CPreviewObserver::State;

namespace {

constexpr std::int32_t kVantixDeviceType = 47;

// A cloud camera's streams go by the cloud's own stream numbers.
CBasePreview::StreamType CloudStreamType(CBasePreview::StreamType streamType)
{
    switch (streamType) {
        case CBasePreview::kSubStream:
            return CBasePreview::kCloudSubStream;
        case CBasePreview::kMainStream:
            return CBasePreview::kCloudMainStream;
        default:
            return streamType;
    }
}

}  // namespace

CLiveViewController::CLiveViewController(QWidget* parent, QWidget* videoWidget, CLiveViewMenuMgr* menu,
                                         CLiveViewControllerPlugin* plugin)
    : QObject(parent), m_pParentWidget(parent), m_pVideoWidget(videoWidget),
      m_hVideoWnd(videoWidget ? reinterpret_cast<void*>(videoWidget->winId()) : nullptr),
      m_pPreview(new Livecore::CPreviewICamera), m_pLiveViewMenuMgr(menu), m_pControllerPlugin(plugin),
      m_tRecordStart(std::time(nullptr))
{
    qRegisterMetaType<CLiveViewEvent>("CLiveViewEvent");
    qRegisterMetaType<CycleState>("CLiveViewController::CycleState");
    qRegisterMetaType<corvane::ToolbarStruct>("ToolbarStruct");

    m_pPreview->RegisterObserver(this);
    m_pCycleWrapper = new CorvaPlayWindow::CPreviewCycleWrapper;

    SetActionsEnabled({4, 7, 8, 9, 10, 12, 14, 15, 16, 17, 18, 19, 20, 13, 32, 30}, false);

    connect(this, &CLiveViewController::SignalUpdateLiveViewState, this, &CLiveViewController::OnUpdateLiveViewState);
    if (CPublicClientController* client = ClientController()) {
        connect(client, &CPublicClientController::SignalCameraVoiceTalkStateChanged, this,
                &CLiveViewController::OnUpdateVoiceTalkState);
        connect(client, &CPublicClientController::SignalIPCameraVoiceTalkStateChanged, this,
                &CLiveViewController::OnUpdateIPVoiceTalkState);
        connect(client, &CPublicClientController::SignalCustomPlayWindowToolBarChanged, this,
                &CLiveViewController::SignalCustomPlayWindowToolBarChanged);
    }
    if (CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance()) {
        connect(monitor, &CSystemStatusMonitor::SignalRecordSpaceNotEnough, this,
                &CLiveViewController::OnRecordSpaceNotEnough);
    }
    if (m_pLiveViewMenuMgr)
        connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalMenuShow, this, &CLiveViewController::OnMenuShow);
}

CLiveViewController::~CLiveViewController()
{
    // The window, its menu and the host may be half gone already.
    m_pParentWidget = nullptr;
    m_pLiveViewMenuMgr = nullptr;
    m_pControllerPlugin = nullptr;

    if (IsCycle())
        StopCycle();
    if (m_pPreview->IsPreview())
        StopLiveView();
    m_pPreview->SetParam(nullptr);
    // Once this returns no report of the preview reaches this object.
    m_pPreview->SyncUnregisterObserver(this);
    delete m_pCycleWrapper;
    delete m_pPreview;
}

corvane::ICamera* CLiveViewController::LookUpCamera(unsigned int cameraID) const
{
    return m_pControllerPlugin ? m_pControllerPlugin->ConverIdToPointer(cameraID) : nullptr;
}

corvane::ICamera* CLiveViewController::PreviewedCamera() const
{
    return m_pPreview->IsPreview() ? m_pPreview->GetPreviewCamera() : nullptr;
}

bool CLiveViewController::StartLiveView(unsigned int cameraID, CBasePreview::StreamType streamType)
{
    corvane::ICamera* camera = LookUpCamera(cameraID);
    if (!camera)
        return false;
    if (m_pPreview->IsPreview() || IsCycle())
        StopLiveView();
    if (!HasCameraRight(UserPermission::LiveView, *camera, m_pParentWidget))
        return false;

    m_pPreview->SetParam(camera);
    CPublicClientController* client = ClientController();
    if (client && client->IsZeroChannel(camera))
        streamType = CBasePreview::kMainStream;
    MarkVantix(camera);
    if (camera->GetDeviceCategoty() == corvane::Device::CloudDevice)
        streamType = CloudStreamType(streamType);

    if (!m_pPreview->StartPreview(m_hVideoWnd, streamType)) {
        ShowCameraError(LastErrorText(), camera, tr("starts preview failed."), m_pParentWidget);
        return false;
    }
    WriteLiveViewLog(200, camera);
    return true;
}

void CLiveViewController::MarkVantix(const corvane::ICamera* camera)
{
    bool vantix = camera->GetDeviceType() == kVantixDeviceType;
    if (!vantix) {
        Featrix::ChannelInfoAbility ability{std::string()};
        Featrix::CapabilityError error;
        vantix = Featrix::ChannelInfoAbility::GetChannelInfoAbility(ability, error, camera->GetUserID(),
                                                                    camera->GetChannelNo(), std::string()) &&
                 ability.bVantix;
    }
    m_pPreview->SetDeviceIsVantix(vantix);
    m_bVantix = vantix;
}

void CLiveViewController::StopLiveView()
{
    const bool cycling = IsCycle();
    const bool previewing = m_pPreview->IsPreview();
    if (!cycling && !previewing)
        return;
    corvane::ICamera* camera = previewing && !cycling ? m_pPreview->GetPreviewCamera() : nullptr;
    if (m_pPreview->IsRecord())
        m_pPreview->StopRecord();
    if (m_pPreview->IsOpenSound())
        m_pPreview->CloseSound();
    StopVoiceTalkWith(camera);
    if (cycling) {
        StopCycle();
        return;
    }
    m_pPreview->StopPreview();
    m_pPreview->SetParam(nullptr);
    if (camera)
        WriteLiveViewLog(201, camera);
}

void CLiveViewController::StopVoiceTalkWith(const corvane::ICamera* camera)
{
    CPublicClientController* client = ClientController();
    if (!camera || !client)
        return;
    if (client->IsCameraVoiceTalk(camera, true) || client->IsCameraVoiceTalk(camera, false))
        client->StopVoiceTalk(camera, GetSkyletSession(), m_pParentWidget);
}

void CLiveViewController::RemoveStream(unsigned int cameraID)
{
    corvane::ICamera* camera = LookUpCamera(cameraID);
    if (!camera || camera->GetCameraID() == kNoCameraID)
        return;
    const corvane::ICamera* bound = m_pPreview->GetPreviewCamera();
    if (bound && bound->GetCameraID() == camera->GetCameraID()) {
        StopVoiceTalkWith(bound);
        m_pPreview->StopPreview();
        m_pPreview->SetParam(nullptr);
    }
    if (!IsCycle())
        return;
    m_pCycleWrapper->RemoveCamera(camera);
    std::vector<corvane::ICamera*> queue;
    m_pCycleWrapper->GetICameraQue(queue);
    if (std::all_of(queue.begin(), queue.end(), [](const corvane::ICamera* queued) { return !queued; }))
        StopCycle();
}

bool CLiveViewController::InsertStream(unsigned int cameraID, unsigned int index)
{
    if (!IsCycle() || cameraID == kNoCameraID)
        return false;
    corvane::ICamera* camera = LookUpCamera(cameraID);
    return camera && m_pCycleWrapper->InsertCamera(camera, index);
}

bool CLiveViewController::TemporaryPreview(unsigned int cameraID, CBasePreview::StreamType streamType)
{
    if (!IsCycle() || cameraID == kNoCameraID)
        return false;
    corvane::ICamera* camera = LookUpCamera(cameraID);
    return camera && m_pCycleWrapper->TemporaryPreview(camera, m_hVideoWnd, streamType);
}

bool CLiveViewController::SetStreamType(CBasePreview::StreamType streamType)
{
    if (IsCycle()) {
        m_pCycleWrapper->SetStreamTypes({streamType});
        return true;
    }
    return m_pPreview->SetStreamType(streamType);
}

bool CLiveViewController::IsManualRecord() const
{
    return m_pPreview->IsRecord();
}

int CLiveViewController::GetRecordType() const
{
    return IsManualRecord() ? ManualRecord : StopRecord;
}

std::string CLiveViewController::GetSkyletSession() const
{
    return m_pPreview ? m_pPreview->GetSkyletSession() : std::string();
}

bool CLiveViewController::RegisterDrawFun(void (*drawFun)(int, void*, void*), void* user)
{
    if (!PreviewedCamera())
        return false;
    m_pPreview->RegisterDrawFun(drawFun, user);
    return true;
}

bool CLiveViewController::SetDisplayRegion(float left, float top, float right, float bottom)
{
    return m_pPreview->SetDisplayRegion(left, top, right, bottom);
}

bool CLiveViewController::RefreshPlay()
{
    return m_pPreview->RefreshPlay();
}

bool CLiveViewController::ClearAllBuffer()
{
    return m_pPreview->ClearAllBuffer();
}

bool CLiveViewController::SetChipFisheyeRegion(const QVector<Avlink::Sharp>& vsSharp)
{
    return m_pPreview && m_pPreview->SetRegion(std::vector<Avlink::Sharp>(vsSharp.begin(), vsSharp.end()), 0);
}

// The on-screen drawings lie in the video widget's pixels.
void CLiveViewController::OnDrawDigitalZoom(QVector<Avlink::Sharp> vsSharp)
{
    if (m_pPreview) {
        m_pPreview->SetRegion(std::vector<Avlink::Sharp>(vsSharp.begin(), vsSharp.end()),
                              Livecore::CBasePreview::kWindowPixelLayer);
    }
}

int CLiveViewController::TrackEnable()
{
    corvane::ICamera* camera = PreviewedCamera();
    CPublicClientController* client = ClientController();
    return camera && client ? client->TrackEnable(camera, true, m_pParentWidget) : 0;
}

int CLiveViewController::GetTrackEnable()
{
    corvane::ICamera* camera = PreviewedCamera();
    CPublicClientController* client = ClientController();
    return camera && client ? client->GetTrackEnable(camera, true, m_pParentWidget) : 0;
}

void CLiveViewController::SetVoiceChannel(unsigned int channel)
{
    if (CPublicClientController* client = ClientController())
        client->SetVoiceChannel(channel);
}

bool CLiveViewController::IsVoiceTalk() const
{
    const CPublicClientController* client = ClientController();
    return client && client->IsVoiceTalk();
}

std::optional<corvane::ToolbarStruct> CLiveViewController::GetToolbarConfig() const
{
    const CPublicClientController* client = ClientController();
    return client ? client->GetToolbarConfig() : std::nullopt;
}

void CLiveViewController::WriteLiveViewLog(int logType, const corvane::ICamera* camera) const
{
    if (CPublicClientController* client = ClientController())
        client->WriteLiveViewLog(logType, camera->ToStruct());
}

void CLiveViewController::UpdatePreviewState(const Livecore::CPreviewObserver::Param& param)
{
    switch (param.state) {
        case State::kStopped:
            m_bConnectFailed = false;
            break;
        case State::kConnectionStopped:
            m_bConnectFailed = true;
            break;
        case State::kStreamLost:
            // Only the first loss of a burst goes on; the library repeats it at
            // every reconnect attempt.
            if (m_bConnectFailed.exchange(true))
                return;
            break;
        default:
            break;
    }
    CLiveViewEvent eventLiveView(param);
    if (param.state == State::kReconnected)
        eventLiveView.m_bConnectFailed = m_bConnectFailed.exchange(false);
    emit SignalUpdateLiveViewState(eventLiveView);
}
