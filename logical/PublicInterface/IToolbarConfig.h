#pragma once

#include "logical/PublicInterface/IToolbarConfigObserver.h"
#include "logical/PublicInterface/ToolbarStruct.h"

namespace corvane {

// What plug-ins and the video window read of the play-window tool-bar layout.
class IToolbarConfig
{
public:
    virtual ~IToolbarConfig() = default;

    virtual const ToolbarStruct& GetToolbarStruct() const = 0;

    // Notifications run on the notify loop, newest registration first.
    // False for null.
    virtual bool RegisterObserver(IToolbarConfigObserver* observer) = 0;
    // Never waits; safe inside a notification. False for null.
    virtual bool AsyncUnregisterObserver(IToolbarConfigObserver* observer) = 0;
    // Waits for a running notification pass to end; always true.
    virtual bool SyncUnregisterObserver(IToolbarConfigObserver* observer) = 0;
};

}  // namespace corvane
