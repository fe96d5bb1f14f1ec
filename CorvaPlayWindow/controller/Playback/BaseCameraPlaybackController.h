#pragma once

#include <ctime>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QMap>
#include <QPointer>
#include <QPolygon>
#include <QVariant>
#include <QVector>

#include "Avlink/AvlinkRecords.h"
#include "CorvaGUIToolkit/DataObjectMapper.h"
#include "CorvaPlayWindow/controller/Playback/AbstractPlaybackController.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbility.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackPermission.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackRemoteEvent.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackStatus.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackString.h"
#include "Rewindcore/PlaybackObserver.h"
#include "logical/Common/NoticeQueue.h"
#include "logical/PublicInterface/CameraStruct.h"

class QTimer;
class QWidget;

namespace corvane {
class ICamera;
}  // namespace corvane

namespace Livecore {
struct AdditionDataInfo;
}  // namespace Livecore

namespace Rewindcore {
class CBasePlayback;
class CPlaybackCamera;
class CPlaybackFile;
}  // namespace Rewindcore

namespace CorvaPlayWindow {

class CAbstractCameraPlaybackDelegate;
class CPlaybackMenuManager;
class CPlaybackThermometricData;

// The playback of one camera's recordings in one display window. It owns the
// playback library's playback object, hands it the window's native handle,
// the camera and its record files, starts, seeks and stops, and keeps the
// playback menu in step through numbered values bound to the menu actions'
// "enabled" (odd numbers) and "visible" (even numbers) properties.
//
// The library tells every change on its own thread: UpdatePlaybackState only
// copies it into a CPlaybackRemoteEvent and hands it to the GUI thread, in
// order (or keeps it for the logs while ReleasePlayback runs); there, where
// all state lives, SignalPlaybackEvent carries it to OnPlaybackEvent. Deleting
// the controller unregisters it synchronously, so no notice runs afterwards.
// Everything else: GUI thread.
class CBaseCameraPlaybackController : public CAbstractPlaybackController,
                                      public Rewindcore::CPlaybackObserver,
                                      public CPlaybackAbility,
                                      public CPlaybackPermission,
                                      public CPlaybackString,
                                      public CorvaGUIToolkit::CDataObjectMapper
{
    Q_OBJECT

public:
    // The mapped values: odd numbers drive "enabled", even ones "visible".
    enum MappedValue : unsigned int
    {
        ReversePlayEnable = 1,
        ReversePlayVisible = 2,
        SequencePlayEnable = 3,
        SequencePlayVisible = 4,
        PauseEnable = 5,
        PauseVisible = 6,
        StopEnable = 7,
        StopVisible = 8,
        PlaySingleFrameEnable = 9,
        PlaySingleFrameVisible = 10,
        ReverseSingleFrameEnable = 11,
        ReverseSingleFrameVisible = 12,
        // Value only: playing with a changeable speed.
        SpeedChangeable = 13,
        FastEnable = 15,
        FastVisible = 16,
        SlowEnable = 17,
        SlowVisible = 18,
        // Value only: motion, line-crossing and intrusion smart playback,
        // usable now and supported by the camera.
        DynamicUsable = 19,
        DynamicSupported = 20,
        TraversePlaneUsable = 25,
        TraversePlaneSupported = 26,
        IntrusionUsable = 30,
        IntrusionSupported = 31,
        SoundEnable = 40,
        TemperatureDisplayEnable = 41,
        TemperatureDisplayVisible = 42,
    };

    explicit CBaseCameraPlaybackController(QObject* parent);
    ~CBaseCameraPlaybackController() override;

    // Set-up.
    virtual void SetCameraPlaybackDelegate(CAbstractCameraPlaybackDelegate* delegate);
    CAbstractCameraPlaybackDelegate* GetCameraPlaybackDelegate() const;
    void SetPlaybackWnd(QWidget* window);
    QWidget* GetPlaybackWnd() const;
    void SetPlaybackMenuManager(CPlaybackMenuManager* menu);
    CPlaybackMenuManager* GetLinkPlaybackMenuManager() const;
    // False without a window, camera or playback object, or when the library
    // refuses the camera and files (told to the operator).
    bool SetPlaybackParams(const corvane::ICamera* camera, const std::vector<Rewindcore::CPlaybackFile*>& files,
                           bool eventPlayback);
    void SetPlaybackCamera(corvane::ICamera* camera);
    void SetSkyletSession(const std::string& session);
    std::string GetSkyletSession() const;
    Rewindcore::CBasePlayback* GetPlayback() const;
    const corvane::ICamera* GetICamera() const { return m_pCamera; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    CPlaybackThermometricData* GetThermometricData() const { return m_pThermometricData.get(); }

    // Start, seek and stop; true on success. A start time of -1 is handed
    // to the library as it is.
    bool StartSequencePlayback(std::time_t start);
    bool StartReversePlayback(std::time_t start, bool convert);
    bool StartConvertPlayback(int resolution, int bitRate, int frameRate, std::time_t start);
    bool SetPlaybackTime(std::time_t time);
    bool SetPlaybackByFile(unsigned long index);
    void StopPlayback();
    virtual void Clear();

    // Queries of the playback object; false or 0 without one.
    bool IsEnable() const;
    bool IsAbortToPlayback() const;
    bool IsPlayback() const;
    bool IsSequencePlayback() const;
    bool IsReversePlayback() const;
    bool IsConvertPlaybacking() const;
    std::time_t GetOSDTime() const;
    int GetPort() const override;
    bool IsEventPlayback() const { return m_bEventPlayback; }
    bool IsVantixExpand() const { return m_bVantixExpand; }
    bool IsEnableUploadData() const { return m_bShowTherData; }

    // Pass-through operations.
    void ClearAllBuffer();
    int Rotate(int rotate);
    // The read-out at a point: x and y are fractions of a width x height picture.
    bool GetTemperatureData(Avlink::TemperatureData& data, int width, int height, float x, float y);

    // State updates of the menu and the mapped values, one per phase.
    void UpdateInitState();
    void UpdateReadyPlayState();
    void UpdateAboutToStartPlay();
    void UpdateStartPlayState();
    void UpdateStopState();
    void UpdateAutoPauseState();
    void UpdatePlaySpeedState();
    void UpdateSwitchPlayState();
    void UpdatePictureSize();
    // Stores the value; a change of the sound's usability (40) is announced
    // as a record of state 23.
    void UpdateMappedValue(unsigned int number, const QVariant& value);
    void UpdataToolBar();
    void UpdateManualPauseState();
    void UpdateUnPauseState();
    void UpdateFrameState();
    void UpdateStartSyncState();
    void UpdateStopSyncState();

    // -1 reads the panorama state of the camera again; else 0 off, other on.
    void SetVantixMenuState(int state);
    void SetEnableShowTherData(bool show);
    void GetVectorPolygon(QMap<int, QPolygon>& polygons) const;
    // What the camera-file search of a cloud camera reported; kind 0 is an exception.
    void SkyletPlayCallback(int kind, int errorModule, int errorCode);
    // Library thread: hands the thermometry record to the data object.
    static void PlaybackRealTemperatureDataCallBack(long port, Livecore::AdditionDataInfo* info, void* user);
    // Library thread: copies the notice into a record and emits it.
    void UpdatePlaybackState(const Rewindcore::CPlaybackObserver::Param& param) override;
    // True when the device rejects the camera's stream key.
    bool GetCheckInfo(const corvane::ICamera* camera) const;

    // Pause, speed and frames.
    bool Pause(bool manual);
    bool IsPause() const;
    bool IsFrame() const;
    bool Fast();
    bool Slow();
    bool CanChangeSpeed() const;
    bool SetSpeedTo(int level);
    int GetPlaybackSpeed() const;
    bool Frame();
    bool Normal();
    void Synchronize(bool synchronize);
    bool IsSynchronize() const { return m_bSynchronize; }

    // Pass-through queries and calls.
    bool RefreshPlay() const;
    bool GetPTZInfo(Avlink::PTZInfo& info) const;
    int GetStreamHandle() const;
    std::string GetLastSnapshotPath() const;
    bool IsClips() const;
    bool IsOpenSound() const;
    unsigned short GetVolume() const;
    void StopClips();
    void CloseSound();
    bool IsSoundEnable() const;

    // Snapshots, clips, sound, picture.
    bool Snapshot();
    bool CustomSnapshot();
    bool StartClips();
    bool OpenSound();
    bool SetVolume(unsigned short volume);
    bool GetPictureSize(unsigned int& width, unsigned int& height);
    void RegisterDrawFun(void (*draw)(int, void*, void*), void* user, unsigned int flags) override;
    bool SetDisplayRegion(float left, float top, float right, float bottom) override;
    bool StartDisplayOnAnotherWindow(unsigned int index, QWidget* window);
    void StopAllDisplayOnAnotherWindow();

    // Smart-search (VCA) playback over the files a smart search found.
    bool SetVCAPlayControlSpeed(int insideLevel, int outsideLevel);
    bool SetVCAPlayControlMode(bool onlyInside);
    bool SetVCAPlayControl(const std::vector<Rewindcore::CPlaybackFile*>& files);
    void CancelVCAPlayControl();
    bool SetPlaySmartFileIndex(unsigned long index);

    // Saving a playback's status and re-applying it once it plays again.
    void GetLastPlaybackStatus(PlaybackStatus& status) const;
    bool RevertPlayback(const PlaybackStatus& status);

protected:
    // Stops the playback, writes the logs of what ended with it and stops
    // observing the library: once it returns no notice runs for this
    // controller. The destructor runs it; a subclass whose destructor does
    // more runs it first, so no notice meets a half-destroyed object.
    void ReleasePlayback();

signals:
    void SignalInitPlayState();
    void SignalReadyPlayState();
    void SignalPlaybackStarted();
    void SignalSwitchFile();
    void SignalPlaybackStopped();
    void SignalUpdateOSDTime(time_t tmOSD);
    void SignalSetPlayTime(time_t tmPlay);
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSyncPause();
    void SignalCancelPause();
    void SignalRecordChanged(bool bRecord);
    void SignalPictureSizeChanged();
    // After any change: hosts refresh their tool bars.
    void SignalPlayStateChanged();
    void SignalAboutToClear(uint uCameraID);
    void SignalVantixStateChanged(bool bState);
    void SignalSkyletPlayException(int iErrorModule, int iErrorCode);
    void SignalSkyletStreamKeyInput();
    void SignalParamChanged();
    void SignalPlaybackEvent(CorvaPlayWindow::CPlaybackRemoteEvent eventPlayback);

public slots:
    void OnDrawDigitalZoom(QVector<Avlink::Sharp> vsSharp);
    void OnRealRects(QMap<int, QPolygon> vcPolygons);

private slots:
    void OnPlaybackEvent(CorvaPlayWindow::CPlaybackRemoteEvent eventPlayback);
    void OnTimerout();

private:
    // The parameter record of a start; rotation from the camera.
    struct StartRecord;
    Rewindcore::CPlaybackCamera* PlaybackCamera() const;
    QWidget* ParentWindow();
    bool Playing() const;
    bool PlayingOrStarting() const;
    // Playing, not paused and not stepping frames.
    bool SpeedChangeAllowed() const;
    int RotateOfCamera() const;
    // The error box with the device's last error and the camera name.
    void ShowErrorBox(const char* title);
    void ShowDiskNotice();
    void SetMenuActionEnable(int type, bool enable);
    void SetMenuActionVisible(int type, bool visible);
    void SetMenuActionsEnable(std::initializer_list<int> types, bool enable);
    // The pieces the state updates share.
    void ShowPlayButtons(bool enable);
    void ShowConvertPlayAction(bool enable);
    void ShowSpeedButtons();
    void ShowViewActions(bool enable);
    void UpdateStillPictureState(bool playFrame, bool reverseFrame);
    void EnableCaptureActions();
    void RememberSoundCarryOver(bool switchingDirection);
    // A start the library refused shows the error box; an accepted one updates
    // the states and tells the pages.
    bool FinishSequenceStart(bool started);
    bool TakeSnapshot();
    void BindMenuActions();
    void UnbindMenuActions();

    // Reactions to the notices.
    void OnAboutToStart(const CPlaybackRemoteEvent& event);
    void OnStopped(const CPlaybackRemoteEvent& event);
    void OnClipSaved(const CPlaybackRemoteEvent& event);
    // False when the record must not reach the delegate.
    bool OnStreamEncrypted(const CPlaybackRemoteEvent& event);
    void RestoreAfterStart(bool switchedFile);
    void WriteClipLogs(const CPlaybackRemoteEvent& event);
    // The logs of the notices a released playback told last.
    void WriteReleasedLogs(const CPlaybackRemoteEvent& event);
    void ShowNotice(const QString& text);
    void WriteCameraPlaybackLog(int logType);

    // What the library tells while ReleasePlayback runs, gathered on the
    // library's thread for the logs instead of being emitted.
    class CReleasedNotices
    {
    public:
        void Start();
        // False, and nothing kept, when no release runs.
        bool Add(const CPlaybackRemoteEvent& event);
        // Ends the gathering.
        std::vector<CPlaybackRemoteEvent> Take();

    private:
        std::mutex m_mutex;
        bool m_bGathering = false;
        std::vector<CPlaybackRemoteEvent> m_vecEvents;
    };
    CReleasedNotices m_released;
    corvane::CNoticeQueue<CPlaybackRemoteEvent> m_notices{
        [this](const CPlaybackRemoteEvent& event) { emit SignalPlaybackEvent(event); }};

    QPointer<CAbstractCameraPlaybackDelegate> m_pDelegate;
    std::unique_ptr<Rewindcore::CPlaybackCamera> m_pPlayback;
    QPointer<QWidget> m_pPlaybackWnd;
    QPointer<CPlaybackMenuManager> m_pMenu;
    QMap<unsigned int, QPointer<QWidget>> m_mapAnotherWindows;
    const corvane::ICamera* m_pCamera = nullptr;
    corvane::CameraStruct m_struCamera;
    QTimer* m_pTimer = nullptr;
    std::time_t m_tmRecordStart = 0;
    bool m_bSynchronize = false;
    bool m_bRevertPending = false;
    PlaybackStatus m_struSavedStatus;
    bool m_bFirstTick = false;
    bool m_bSoundCarryOver = false;
    bool m_bCarriedSoundOpen = false;
    unsigned short m_uCarriedVolume = 0;
    bool m_bEventPlayback = false;
    bool m_bShowTherData = false;
    QMap<int, QPolygon> m_mapTherPolygons;
    bool m_bVantixSupported = false;
    bool m_bVantixExpand = false;
    std::string m_strSkyletSession;
    bool m_bSkyletPlayback = false;
    // A start was logged and its stop not yet.
    bool m_bPlaybackLogOpen = false;
    std::unique_ptr<CPlaybackThermometricData> m_pThermometricData;
};

}  // namespace CorvaPlayWindow
