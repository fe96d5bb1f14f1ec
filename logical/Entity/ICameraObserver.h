#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told about changes of one camera: its channel's state directly on the
// plug-in's thread, its own changes on the notify loop.
class ICameraObserver : public IBaseObserver
{
public:
    enum State : std::int32_t
    {
        kEnabled = 0,
        kDisabled = 1,  // also offline
        kOnline = 2,
        kOffline = 3,
        kNameChanged = 4,      // text: the new name
        kCaptureFinished = 7,  // the snapshot is at CCamera::GetCapturePath
        kPluginState = 8,      // the channel's plug-in-defined state, passed on
        kStreamKeyChanged = 11,
    };

    struct Param
    {
        std::uint32_t cameraID = 0;
        State kind = kEnabled;
        std::string text;
    };

    virtual void UpdateCameraState(const Param& param) = 0;
};

}  // namespace corvane
