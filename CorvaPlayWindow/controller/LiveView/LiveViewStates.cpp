// The GUI-thread half of the controller: what each report of the preview does
// to the menu, to finished record files and to the operator's notices.
#include <QFile>
#include <QFileInfo>

#include "Avlink/PlayLocalFile.h"
#include "Featrix/EventCapability.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerCommon.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "Livecore/BasePreview.h"
#include "Livecore/Livecore.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/TimeUtil.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"

using namespace CorvaPlayWindow::live_view;
using corvane::loggers::kPlayWindow;
using State = Livecore::CPreviewObserver::State;

namespace {

// A cloud channel's voice-talk flag: bit 32 of its capability record, the
// first of the plug-in's flags after the four clarity levels.
bool CloudChannelCanTalk(const corvane::ICamera& camera)
{
    return camera.GetSkyletChannelCapability().PluginFlags[0];
}

// Which menu kinds a channel of this kind offers once live view runs.
struct ChannelTypeFilter
{
    bool zeroChannel;
    bool transcoded;
    std::initializer_list<int> enabled;
    std::initializer_list<int> disabled;
    const char* streamStateName;
};

const ChannelTypeFilter kChannelTypeFilters[] = {
    {true, false, {11, 20, 14}, {10, 12, 13, 16, 17, 19}, QT_TRANSLATE_NOOP("CLiveViewController", "Camera State")},
    {false, false, {10, 11, 12, 13, 16, 17, 20, 14}, {19}, QT_TRANSLATE_NOOP("CLiveViewController", "Camera State")},
    {false, true, {16, 17}, {10, 11, 13, 19, 20, 14}, QT_TRANSLATE_NOOP("CLiveViewController", "Transcoder State")},
};

// The final names of a finished record file: its time span inserted in front
// of the last "_" of its name, and the cover picture beside it.
struct RecordFileNames
{
    QString filePath;
    QString coverPath;
};

RecordFileNames FinishedNames(const QString& path, const QString& span, int copy)
{
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int extension =
        path.lastIndexOf(QLatin1Char('.')) >= nameStart ? path.lastIndexOf(QLatin1Char('.')) : path.size();
    const int underscore = path.lastIndexOf(QLatin1Char('_'));
    const int insertAt = underscore >= nameStart ? underscore : extension;
    QString stem = path.left(extension);
    stem.insert(insertAt, span);
    if (copy > 0)
        stem += QStringLiteral("(%1)").arg(copy);
    return {stem + path.mid(extension), stem + QStringLiteral(".jpg")};
}

// The first names of the file and its cover at which neither exists: a
// finished record never replaces a file.
RecordFileNames FreeFinishedNames(const QString& path, const QString& span)
{
    for (int copy = 0;; ++copy) {
        RecordFileNames names = FinishedNames(path, span, copy);
        if (!QFileInfo::exists(names.filePath) && !QFileInfo::exists(names.coverPath))
            return names;
    }
}

// The maker's device behind the camera: by its device element's GUID, else by
// its device ID and category.
const corvane::IAbstractMarbDevice* MarbDeviceOf(CPublicClientController* client, const corvane::ICamera& camera)
{
    if (!client)
        return nullptr;
    const std::string guid = camera.GetDeviceGUID();
    if (corvane::IAbstractMarbDevice* device = guid.empty() ? nullptr : client->GetIDeviceByGUID(guid))
        return device;
    return dynamic_cast<const corvane::IAbstractMarbDevice*>(
        client->GetIDeviceByID(static_cast<unsigned int>(camera.GetDeviceID()), camera.GetDeviceCategoty()));
}

// Whether the camera's channel offers target tracking: the capability
// library's cache, else the device's event ability, which is then cached
// (also when the device has none, error 23, so it is not asked again).
bool ChannelCanTrack(const corvane::ICamera& camera)
{
    constexpr unsigned int kNotSupported = 23;
    Featrix::TrackCapability track;
    if (Featrix::EventAbility::GetTrackAbility(track, camera.GetSN(), camera.GetSoftwareVersion(),
                                               camera.GetChannelNo())) {
        return track.bSupport;
    }
    Featrix::EventAbility ability{std::string()};
    unsigned int error = 0;
    if (Featrix::EventAbility::GetEventAbility(ability, error, camera.GetUserID(), camera.GetChannelNo()) ||
        error == kNotSupported) {
        Featrix::EventAbility::SaveTrackAbility(ability.track, camera.GetSN(), camera.GetSoftwareVersion(),
                                                camera.GetChannelNo());
    }
    return ability.track.bSupport;
}

}  // namespace

void CLiveViewController::OnUpdateLiveViewState(CLiveViewEvent eventLiveView)
{
    if (!m_pControllerPlugin)
        return;
    corvane::ICamera* camera = m_pControllerPlugin->ConverIdToPointer(eventLiveView.m_uiCameraID);
    switch (eventLiveView.m_enumState) {
        case State::kStarted:
            OnStartState(camera);
            break;
        case State::kStopped:
            OnStopState(camera);
            break;
        case State::kRecordStarted:
            m_tRecordStart = std::time(nullptr);
            OnRecordState();
            break;
        case State::kRecordStopped:
            OnRecordState();
            break;
        case State::kRecordFileFinished:
            OnRecordFileFinished(camera, eventLiveView.m_strText);
            break;
        case State::kNoRecordSpace:
            ShowWindowNotice(tr("The disk free space is not enough for recording."), m_pParentWidget, false);
            break;
        case State::kReconnected:
            if (eventLiveView.m_bConnectFailed)
                ShowWindowNotice(CameraName(camera) + tr("Reconnect successful."), m_pParentWidget, true);
            break;
        case State::kStreamLost:
        case State::kConnectionStopped:
            OnConnectionFailed(camera, eventLiveView);
            break;
        case State::kSoundOn:
        case State::kSoundOff:
            if (m_pLiveViewMenuMgr)
                m_pLiveViewMenuMgr->SetSoundState(eventLiveView.m_enumState == State::kSoundOn);
            break;
        case State::kPictureSize:
            m_bConnectFailed = false;
            break;
        default:
            break;
    }
}

void CLiveViewController::SetActionsEnabled(std::initializer_list<int> kinds, bool enabled)
{
    if (!m_pLiveViewMenuMgr)
        return;
    for (int kind : kinds)
        m_pLiveViewMenuMgr->SetActionEnable(static_cast<CLiveViewMenuMgr::LiveViewActionType>(kind), enabled);
}

void CLiveViewController::SetActionsVisible(std::initializer_list<int> kinds, bool visible)
{
    if (!m_pLiveViewMenuMgr)
        return;
    for (int kind : kinds)
        m_pLiveViewMenuMgr->SetActionVisiable(static_cast<CLiveViewMenuMgr::LiveViewActionType>(kind), visible);
}

void CLiveViewController::OnStartState(corvane::ICamera* camera)
{
    if (m_pLiveViewMenuMgr) {
        if (camera)
            ShowTalkActions(camera);
        SetActionsEnabled({9, 4, 5, 6, 7, 8, 10, 11, 12, 13, 17, 18}, true);
        SetActionsEnabled({19}, false);
        SetActionsEnabled({20, 13, 16, 3, 32, 30}, true);
        m_pLiveViewMenuMgr->SetTemperatureState(false);
        m_pLiveViewMenuMgr->SetManualThermoemtryShowState(true);
        if (m_pPreview->IsOpenSound())
            m_pLiveViewMenuMgr->SetSoundState(true);
    }
    if (camera) {
        FilterByChannelType(camera);
        OnRecordState();
    }
}

void CLiveViewController::ShowTalkActions(corvane::ICamera* camera)
{
    CPublicClientController* client = ClientController();
    const bool zeroChannel = client && client->IsZeroChannel(camera);
    const bool deviceTalk = client && client->IsCameraVoiceTalk(camera, true);

    if (camera->GetDeviceCategoty() == corvane::Device::CloudDevice) {
        const bool canTalk = CloudChannelCanTalk(*camera);
        SetActionsVisible({14}, canTalk);
        SetActionsEnabled({14}, canTalk);
        SetActionsVisible({15}, false);
        SetActionsEnabled({15}, false);
        m_pLiveViewMenuMgr->SetVoiceTalkState(deviceTalk);
        SetActionsVisible({20, 24, 25, 17}, false);
    } else {
        SetActionsVisible({20, 24, 17}, true);
        SetActionsVisible({25}, false);
        // Talk goes through the maker's own devices that have a talk channel.
        const corvane::IAbstractMarbDevice* device = MarbDeviceOf(client, *camera);
        if (device && !device->GetDeviceGUID().empty() && device->GetVoiceTalkChannelCount() >= 1) {
            SetActionsVisible({14, 15}, true);
            SetActionsEnabled({14, 15}, true);
            m_pLiveViewMenuMgr->SetVoiceTalkState(deviceTalk);
            const bool ipTalk = camera->GetChannelType() != 0 && !zeroChannel && camera->GetTalkStartDChanNo() != 0;
            SetActionsVisible({15}, ipTalk);
            if (ipTalk)
                m_pLiveViewMenuMgr->SetIPVoiceTalkState(client->IsCameraVoiceTalk(camera, false));
        } else {
            SetActionsVisible({14, 15}, false);
        }
    }
    SetActionsVisible({12, 18}, true);
}

void CLiveViewController::FilterByChannelType(corvane::ICamera* camera)
{
    if (!m_pLiveViewMenuMgr)
        return;
    CPublicClientController* client = ClientController();
    const bool zeroChannel = client && client->IsZeroChannel(camera);
    const bool transcoded = camera->GetTranscoderStreamIDInfoID() != kNoCameraID;
    for (const ChannelTypeFilter& filter : kChannelTypeFilters) {
        if (filter.zeroChannel != zeroChannel || filter.transcoded != transcoded)
            continue;
        SetActionsEnabled(filter.enabled, true);
        SetActionsEnabled(filter.disabled, false);
        m_pLiveViewMenuMgr->SetStreamStateActionName(tr(filter.streamStateName));
    }
}

void CLiveViewController::OnRecordState()
{
    if (m_pLiveViewMenuMgr && m_pPreview->IsPreview())
        m_pLiveViewMenuMgr->SetRecordState(m_pPreview->IsRecord());
}

void CLiveViewController::OnStopState(corvane::ICamera* camera)
{
    if (m_pLiveViewMenuMgr) {
        SetActionsEnabled({14, 15, 9, 4, 5, 6, 7, 8, 10, 11, 12, 13, 17, 18, 19, 20, 16, 3, 32, 30}, false);
        m_pPreview->CloseShowRegion();
        m_pLiveViewMenuMgr->SetTemperatureState(false);
        m_pLiveViewMenuMgr->SetRecordState(false);
        m_pLiveViewMenuMgr->SetVoiceTalkState(false);
        m_pLiveViewMenuMgr->SetIPVoiceTalkState(false);
        m_pLiveViewMenuMgr->SetWindowPTZState(false);
        m_pLiveViewMenuMgr->SetEZoomState(false);
        m_pLiveViewMenuMgr->SetSoundState(false);
        m_pLiveViewMenuMgr->SetManualThermometryState(0);
        m_pLiveViewMenuMgr->SetManualThermoemtryShowState(true);
    }
    StopVoiceTalkWith(camera);
}

void CLiveViewController::OnRecordFileFinished(corvane::ICamera* camera, const std::string& path)
{
    if (!camera)
        return;
    Avlink::CPlayLocalFile player;
    std::time_t begin = 0;
    std::time_t end = 0;
    if (!player.StartPlay(path, nullptr, std::string()) || !player.GetFileTime(begin, end)) {
        FOUNDRY_LOG_ERROR(kPlayWindow, "Failed to open the recorded file: %s", path.c_str());
        player.StopPlay();
        return;
    }
    const QString span =
        QStringLiteral("_%1_%2").arg(QString::fromStdString(Foundry::TimeUtil::TimeT2StrShortDatetime(begin)),
                                     QString::fromStdString(Foundry::TimeUtil::TimeT2StrShortDatetime(end)));
    const RecordFileNames names = FreeFinishedNames(QString::fromLocal8Bit(path.c_str()), span);
    const std::string coverPath = names.coverPath.toLocal8Bit().toStdString();
    if (!player.SnapshotByCBFunc(coverPath, 0)) {
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        FOUNDRY_LOG_ERROR(kPlayWindow, "Failed to SnapshotByCBFunc, module: %d, code: %d, path: %s",
                          static_cast<int>(error.source), static_cast<int>(error.code), coverPath.c_str());
    }
    player.StopPlay();

    // The rename refuses an existing target, so a file that appeared since
    // the name was chosen is never replaced.
    if (!QFile::rename(QString::fromLocal8Bit(path.c_str()), names.filePath)) {
        FOUNDRY_LOG_ERROR(kPlayWindow, "The recorded file %s stays under its name: it cannot be moved to %s.",
                          path.c_str(), qUtf8Printable(names.filePath));
        return;
    }
    const std::string filePath = names.filePath.toLocal8Bit().toStdString();
    const std::time_t now = std::time(nullptr);
    if (CPublicClientController* client = ClientController()) {
        const corvane::CameraStruct record = camera->ToStruct();
        client->WriteVideoLog(205, m_tRecordStart, record, filePath, coverPath, begin, end);
        client->WriteVideoLog(206, now, record, filePath, coverPath, begin, end);
    }
    m_tRecordStart = now;
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(names.filePath, m_pParentWidget, true, false, false);
    emit SignalRecordFinishFileState();
}

void CLiveViewController::OnConnectionFailed(corvane::ICamera* camera, const CLiveViewEvent& eventLiveView)
{
    if (m_pLiveViewMenuMgr) {
        m_pPreview->CloseShowRegion();
        m_pLiveViewMenuMgr->SetTemperatureState(false);
        emit SignalCloseShow();
    }
    CPublicClientController* client = ClientController();
    if (camera && client) {
        ShowCameraError(client->GetErrorInfoByCode(eventLiveView.GetErrorModule(), eventLiveView.GetErrorCode()),
                        camera, tr("Get stream failed, begin reconnect."), m_pParentWidget);
    }
}

QString CLiveViewController::FailureState(const QString& status, int errorModule, int errorCode)
{
    const CPublicClientController* client = ClientController();
    const QString errorText = client ? client->GetErrorInfoByCode(errorModule, errorCode) : QString();
    if (errorModule == Livecore::kErrorModuleSDK && errorCode == Livecore::kErrorChannelOffline && !errorText.isEmpty())
        return errorText;
    return errorText.isEmpty() ? status : status + QLatin1Char(' ') + errorText;
}

bool CLiveViewController::IsPreviewing(ID idCamera) const
{
    const corvane::ICamera* camera = PreviewedCamera();
    return idCamera != kNoCameraID && camera && camera->GetCameraID() == idCamera;
}

void CLiveViewController::OnUpdateVoiceTalkState(ID idCamera, bool bTalk)
{
    if (!IsPreviewing(idCamera))
        return;
    if (m_pLiveViewMenuMgr) {
        m_pLiveViewMenuMgr->SetIPVoiceTalkState(false);
        m_pLiveViewMenuMgr->SetVoiceTalkState(bTalk);
    }
    emit SignalUpdateVoiceTalkState(bTalk);
}

void CLiveViewController::OnUpdateIPVoiceTalkState(ID idCamera, bool bTalk)
{
    if (!IsPreviewing(idCamera))
        return;
    if (m_pLiveViewMenuMgr) {
        m_pLiveViewMenuMgr->SetVoiceTalkState(false);
        m_pLiveViewMenuMgr->SetIPVoiceTalkState(bTalk);
    }
    emit SignalUpdateVoiceTalkState(bTalk);
}

void CLiveViewController::OnRecordSpaceNotEnough() {}

void CLiveViewController::OnMenuShow()
{
    const corvane::ICamera* camera = PreviewedCamera();
    if (!m_pLiveViewMenuMgr || !camera)
        return;
    const bool track = ChannelCanTrack(*camera);
    SetActionsVisible({12}, track);
    if (track) {
        const int state = GetTrackEnable();
        if (state == 1 || state == 2)
            m_pLiveViewMenuMgr->SetTrackState(state == 1);
    }
    SetActionsVisible({29}, m_bVantix);
}
