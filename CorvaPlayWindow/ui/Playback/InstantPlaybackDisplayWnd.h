#pragma once

#include <ctime>

#include "CorvaPlayWindow/controller/Playback/PlaybackRemoteEvent.h"
#include "CorvaPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"

namespace corvane {
class ICamera;
}  // namespace corvane

namespace CorvaPlayWindow {

class CInstantPlaybackController;

// The display a video window lays over its live picture to play back the
// camera's last minutes. It owns one instant playback controller (a child,
// its display controller), forwards the window's requests to it and passes
// the controller's signals on as its own.
class CInstantPlaybackDisplayWnd : public CBasePlaybackDisplayWnd
{
    Q_OBJECT

public:
    CInstantPlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent = nullptr);
    ~CInstantPlaybackDisplayWnd() override;

    // Searches the camera's recordings in [tmBegin, tmEnd] and plays from
    // tmStart once they are found; playing is told by SignalPlaybackStarted,
    // a failure by SignalStartPlaybackFailed. False, with that signal, when
    // the search cannot start.
    bool StartInstantPlayback(corvane::ICamera* pCamera, std::time_t tmBegin, std::time_t tmEnd, std::time_t tmStart);
    void StopInstantPlayback();
    bool IsInstantPlayback() const;
    bool SetInstantPlaybackTime(std::time_t tmTime);

    // Answers of the controller; false or 0 without one.
    bool IsSupportReversePlayback() const;
    bool Snapshot();
    bool GetPictureSize(unsigned int& uWidth, unsigned int& uHeight);
    int GetPlaybackSpeed() const;
    bool IsClips() const;
    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const;
    bool SetVolume(unsigned short uVolume);
    unsigned short GetVolume() const;

signals:
    void SignalStartPlaybackFailed();
    void SignalPlaybackStopped();
    void SignalPlaybackStarted();
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSoundChanged(bool bOpen);
    void SignalSoundValueChanged(uint uValue);
    void SignalSoundEnable(bool bEnable);
    void SignalRecordChanged(bool bRecord);
    void SignalScaleTypeChanged();

private slots:
    void OnPlaybackEvent(const CorvaPlayWindow::CPlaybackRemoteEvent& eventPlayback);
    void OnHideAllAction();

private:
    CInstantPlaybackController* GetInstantPlaybackController() const;
};

}  // namespace CorvaPlayWindow
