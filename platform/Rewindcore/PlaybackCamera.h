#pragma once

#include <vector>

#include "Rewindcore/BasePlayback.h"

namespace corvane {
class ICamera;
}  // namespace corvane

namespace Rewindcore {

// The playback of one camera's record files, as a search found them.
class CPlaybackCamera : public CBasePlayback
{
public:
    CPlaybackCamera() = default;

    // The window to play into (a native handle), the camera and its files.
    // The playback keeps copies: the camera and the files may go after the
    // call. A running playback stops first. False, with the SDK's last
    // error, for a null camera or no file with recording.
    bool SetParams(void* window, const corvane::ICamera* camera, const std::vector<CPlaybackFile*>& files);
    // Stops a running playback and forgets camera, window and files.
    void DisableParams();
    // Plays the same files as this camera's (a renamed or switched camera).
    void SetPlaybackCamera(corvane::ICamera* camera);
    // Stops the playback; the observers are told before it returns, and no
    // call of this playback runs afterwards. With async it returns at once
    // and the stop notice follows. waitMs bounds the wait (0: 3 s); the last
    // argument is kept for the caller. False when no playback runs.
    bool StopPlayback(bool async, int waitMs, int reserved);

    // Smart (VCA) play over the files a smart search found: play shows which
    // of them it is in, and can run at its own speed inside and outside them
    // (SetSmartPlayControlSpeed) or only inside them (SetSmartPlayControlMode).
    bool SetSmartPlayControl(const std::vector<CPlaybackFile*>& files);
    bool SetSmartPlayControlMode(bool onlyInside);
    bool SetSmartPlayControlSpeed(int insideLevel, int outsideLevel);
    // Seeks to the beginning of a file of the smart list.
    bool SetPlaySmartFileIndex(unsigned long index);
    void CancelSmartPlayControl();
};

}  // namespace Rewindcore
