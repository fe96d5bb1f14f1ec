#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace Rewindcore {

// Told every change of a playback, on the playback library's thread. The
// parameter lives for the call only.
class CPlaybackObserver : public corvane::IBaseObserver
{
public:
    enum StateType : std::int32_t
    {
        kStateNone = 0,
        kStateStarting = 1,  // the reverse flag tells the direction
        kStateStarted = 2,   // the first picture is shown
        // A running stream connects anew; this library's streams never do.
        kStateRestarting = 3,
        kStateFileSwitched = 4,
        kStateStopped = 5,
        kStateFinished = 6,  // the end of the recordings was reached
        kStateFailed = 7,    // error module and code tell why
        kStatePaused = 8,
        // Paused by the library itself; this library never pauses on its own.
        kStateAutoPaused = 9,
        kStateResumed = 10,
        kStateSpeedChanged = 11,
        kStateFrame = 12,   // one picture stepped
        kStateNormal = 13,  // back to continuous play at normal speed
        kStatePositionChanged = 14,
        kStateRotated = 15,
        kStateSnapshotTaken = 16,  // the current file's video path is the picture
        kStateClipStarted = 17,
        kStateClipStopped = 18,
        kStateClipSaved = 19,        // stopped by the caller
        kStateClipSavedAtEnd = 20,   // closed because the playback ended
        kStateClipStartFailed = 21,  // the clip file could not be made
        kStateClipWriteFailed = 22,  // the clip file could not be written on
        kStateSoundOpened = 23,
        kStateSoundClosed = 24,
        kStateVolumeChanged = 25,
        kStatePictureSizeChanged = 26,  // told once the first picture is shown
        kStateStreamEncrypted = 27,     // stream key missing or wrong
        kStateDisplayRegionChanged = 28,
        kStateStreamKeyWanted = 29,  // a cloud stream asks for its key
    };

    // The file a notice is about: the playing record file, or a saved clip
    // (video and cover picture) or snapshot (video path).
    struct FileInfo
    {
        std::string strVideoFilePath;
        std::string strPictureFilePath;
        std::time_t tmVideoBegin = -1;
        std::time_t tmVideoEnd = -1;
        std::int32_t iFileKind = -1;
        std::int32_t iRecordType = -1;
        std::int64_t iFileSize = -1;
        // Pictures written into a saved clip.
        std::uint32_t uClipFrames = 0;
    };

    struct Param
    {
        StateType state = kStateNone;
        bool bReverse = false;
        corvane::CameraStruct struCamera;
        // Index into the file list handed to SetParams; -1 for none.
        std::int32_t iCurFileIndex = -1;
        // Index into the smart-play file list; -1 outside it.
        std::int32_t iCurVCAFileIndex = -1;
        FileInfo struCurFile;
        std::int32_t iErrorModule = 0;
        std::int32_t iErrorCode = 0;
    };

    virtual void UpdatePlaybackState(const Param& param) = 0;
};

}  // namespace Rewindcore
