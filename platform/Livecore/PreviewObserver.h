#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace Livecore {

// Told every change of a preview, on the preview's render thread. The
// parameter lives for the call only: an observer copies what it needs and
// returns.
class CPreviewObserver : public corvane::IBaseObserver
{
public:
    enum State : std::int32_t
    {
        kStarted = 0,
        kStopped = 1,
        kRecordStarted = 2,
        kRecordStopped = 3,
        kRecordFileFinished = 4,  // the text is the file's path
        kNoRecordSpace = 5,
        kReconnected = 6,
        kStreamLost = 7,  // reconnecting; told again at every attempt
        kConnectionStopped = 8,
        kSoundOn = 9,
        kSoundOff = 10,
        kPictureSize = 12,  // the picture has a new size
        kStreamEncrypted = 13,
        kVoiceTalkException = 15,
        kPTZException = 16,
        kPTZControlFailed = 17,
        kCloudVoiceNotice1 = 18,
        kCloudVoiceNotice2 = 19,
        kRestartNeeded = 21,
    };

    struct Param
    {
        State state = kStarted;
        std::uint32_t uCameraID = 0xFFFFFFFF;
        std::string strText;
        std::int32_t iErrorModule = 0;
        std::int32_t iErrorCode = 0;
    };

    virtual void UpdatePreviewState(const Param& param) = 0;
};

}  // namespace Livecore
