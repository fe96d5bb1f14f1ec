#pragma once

// Live view of one camera in one video window: the preview object of the
// live-view library, the cycle wrapper, the operator's rights and log
// entries, and the menu states that follow the preview's reports. The
// library reports on its own threads; UpdatePreviewState only copies the
// report into a CLiveViewEvent and emits it, so everything else runs on the
// GUI thread.
#include <atomic>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QVector>

#include "Avlink/AvlinkRecords.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"
#include "Livecore/BasePreview.h"
#include "Livecore/PreviewObserver.h"
#include "logical/PublicInterface/ToolbarStruct.h"

class QWidget;
class CLiveViewMenuMgr;
class CLiveViewControllerPlugin;
class CLiveManualThermometryData;
class CThermometricData;
class CPublicClientController;

namespace corvane {
class ICamera;
}

namespace Livecore {
class CPreviewICamera;
}

namespace CorvaPlayWindow {
class CPreviewCycleWrapper;
}

// The name the tool-bar signal signatures use.
using ToolbarStruct = corvane::ToolbarStruct;

class CLiveViewController : public QObject, public Livecore::CPreviewObserver
{
    Q_OBJECT

public:
    enum CycleState
    {
        CycleStopped = 0,
        CycleRunning = 1,
        CyclePaused = 2,
    };
    Q_ENUM(CycleState)

    // What GetRecordType answers.
    enum RecordType
    {
        StopRecord = -1,
        ManualRecord = 6,
    };

    CLiveViewController(QWidget* parent, QWidget* videoWidget, CLiveViewMenuMgr* menu,
                        CLiveViewControllerPlugin* plugin);
    ~CLiveViewController() override;

    // Live view and the host's cameras (LiveViewController.cpp).
    bool StartLiveView(unsigned int cameraID, Livecore::CBasePreview::StreamType streamType);
    void StopLiveView();
    void RemoveStream(unsigned int cameraID);
    bool InsertStream(unsigned int cameraID, unsigned int index);
    bool TemporaryPreview(unsigned int cameraID, Livecore::CBasePreview::StreamType streamType);
    bool SetStreamType(Livecore::CBasePreview::StreamType streamType);
    bool IsManualRecord() const;
    // The host is about to delete its resolver: no camera is looked up from
    // here on (a window's Uninit).
    void ForgetControllerPlugin() { m_pControllerPlugin = nullptr; }
    int GetRecordType() const;
    // The preview's cloud link text; empty without a preview object.
    std::string GetSkyletSession() const;
    bool RegisterDrawFun(void (*drawFun)(int, void*, void*), void* user);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool RefreshPlay();
    bool ClearAllBuffer();
    bool SetChipFisheyeRegion(const QVector<Avlink::Sharp>& vsSharp);
    // 0 without a previewed camera; GetTrackEnable: 1 enabled, 2 disabled.
    int TrackEnable();
    int GetTrackEnable();
    void SetVoiceChannel(unsigned int channel);
    bool IsVoiceTalk() const;
    // The client's play-window tool-bar layout; none when the client has none.
    std::optional<corvane::ToolbarStruct> GetToolbarConfig() const;

    // The preview object, which the owning window also drives directly.
    Livecore::CPreviewICamera* GetPreview() const { return m_pPreview; }
    // A connection failure was reported since the last start, stop, picture
    // size or reconnect.
    bool IsConnectFailed() const { return m_bConnectFailed.load(); }
    // What a video window says of a failed stream: the error's own words for
    // a camera that is offline or disabled, which no reconnection mends, else
    // the status followed by them.
    static QString FailureState(const QString& status, int errorModule, int errorCode);

    // Snapshots, recording, sound and voice talk (LiveViewCapture.cpp).
    bool Snapshot();
    bool LiveViewSnapshot(corvane::ICamera* camera);
    bool PrintSnapshot();
    bool EMailSnapshot();
    bool CustomSnapshot();
    bool StartManualRecord();
    void StopManualRecord();
    bool OpenSound();
    // True: voice talk with the device; false: with the IP camera.
    bool VoiceTalkCtrl(bool deviceTalk);

    // Cycle preview (LiveViewCycle.cpp).
    bool StartCycle(const std::vector<unsigned int>& cameraIDs, Livecore::CBasePreview::StreamType streamType,
                    int dwellSeconds);
    void StopCycle();
    bool PauseCycle();
    bool IsCycle() const;
    bool IsStreamInCycle(unsigned int cameraID);
    // The first queued camera that belongs to a group; null without one.
    corvane::ICamera* GetCycleOneCamera() const;
    CorvaPlayWindow::CPreviewCycleWrapper* GetCycleWrapper() const { return m_pCycleWrapper; }

    // Stream key, zero channel and thermometry (LiveViewHooks.cpp).
    // True when the device rejects the camera's stream key.
    bool GetCheckInfo(corvane::ICamera* camera);
    bool IsZeroChannelFullScreen();
    bool IsZeroChannelOneWindow();
    bool ZeroChannelZoom(float x, float y, bool flag);
    bool SetFirePointInfo(int index, bool on);
    bool StartCallBack(CLiveManualThermometryData* data);
    bool StopCallBack(CLiveManualThermometryData* data);
    bool GetManualThermometryCapability();
    void GetLiveViewRealTemperatureCallBackData(CThermometricData* data);
    void CloseLiveViewRealTemperatureCallBack();
    bool GetTemperatureData(Avlink::TemperatureData& data, int a, int b, float x, float y);
    static void LiveViewRealTemperatureDataCallBack(long port, Livecore::AdditionDataInfo* info, void* user);

    // On a library thread: the repeat filter, then the report as a signal.
    void UpdatePreviewState(const Livecore::CPreviewObserver::Param& param) override;

signals:
    void SignalUpdateLiveViewState(CLiveViewEvent eventLiveView);
    void SignalUpdateCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalUpdateVoiceTalkState(bool bTalk);
    void SignalCustomPlayWindowToolBarChanged(ToolbarStruct struToolbar);
    void SignalRecordFinishFileState();
    void SignalCloseShow();

public slots:
    // GUI-thread handling of a report (LiveViewStates.cpp).
    void OnUpdateLiveViewState(CLiveViewEvent eventLiveView);
    void OnUpdateVoiceTalkState(ID idCamera, bool bTalk);
    void OnUpdateIPVoiceTalkState(ID idCamera, bool bTalk);
    void OnRecordSpaceNotEnough();
    void OnMenuShow();
    void OnDrawDigitalZoom(QVector<Avlink::Sharp> vsSharp);

private:
    // LiveViewController.cpp
    corvane::ICamera* LookUpCamera(unsigned int cameraID) const;
    // The camera bound to a running preview, else null.
    corvane::ICamera* PreviewedCamera() const;
    void StopVoiceTalkWith(const corvane::ICamera* camera);
    void MarkVantix(const corvane::ICamera* camera);
    void WriteLiveViewLog(int logType, const corvane::ICamera* camera) const;

    // LiveViewStates.cpp
    void OnStartState(corvane::ICamera* camera);
    void OnStopState(corvane::ICamera* camera);
    // Whether the running preview shows that camera.
    bool IsPreviewing(ID idCamera) const;
    void OnRecordState();
    void OnRecordFileFinished(corvane::ICamera* camera, const std::string& path);
    void OnReconnected(corvane::ICamera* camera);
    void OnConnectionFailed(corvane::ICamera* camera, const CLiveViewEvent& eventLiveView);
    void FilterByChannelType(corvane::ICamera* camera);
    void ShowTalkActions(corvane::ICamera* camera);
    void SetActionsEnabled(std::initializer_list<int> kinds, bool enabled);
    void SetActionsVisible(std::initializer_list<int> kinds, bool visible);

    // LiveViewCapture.cpp
    // Right 3, snapshot space and the preview's snapshot, with their
    // notices; the picture's path on success.
    std::optional<std::string> TakeSnapshot(corvane::ICamera* camera);
    void ShowSnapshotTaken(corvane::ICamera* camera, const std::string& path);

    // LiveViewCycle.cpp
    void WriteGroupCycleLog(int logType, const corvane::ICamera* groupCamera) const;

    QWidget* m_pParentWidget = nullptr;
    QWidget* m_pVideoWidget = nullptr;
    void* m_hVideoWnd = nullptr;
    Livecore::CPreviewICamera* m_pPreview = nullptr;
    CorvaPlayWindow::CPreviewCycleWrapper* m_pCycleWrapper = nullptr;
    std::atomic<bool> m_bConnectFailed{false};
    CLiveViewMenuMgr* m_pLiveViewMenuMgr = nullptr;
    CLiveViewControllerPlugin* m_pControllerPlugin = nullptr;
    std::time_t m_tRecordStart = 0;
    bool m_bVantix = false;
    bool m_bManualThermometryStarted = false;
};
