#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told by a plug-in channel, on the plug-in's own thread, that the channel's
// state changed.
class IAbstractChannelObserver : public IBaseObserver
{
public:
    enum State : std::int32_t
    {
        kEnabled = 0,
        kDisabled = 1,  // also offline
        kOnline = 2,
        kOffline = 3,
        kCaptureFinished = 4,  // the snapshot of AsynCapture is written
        kPluginState = 5,      // the plug-in's own meaning; observers pass it on
        kRemoved = 1000,       // the channel no longer exists on its device
    };

    struct Param
    {
        State kind = kEnabled;
    };

    virtual void UpdateChannelState(const Param& param) = 0;
};

}  // namespace corvane
