#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, about a group's renames and about every node
// added to, removed from or moved inside it.
class IGroupObserver : public IBaseObserver
{
public:
    static constexpr std::uint32_t kNoID = 0xFFFFFFFFu;
    static constexpr std::uint64_t kNoPosition = ~std::uint64_t(0);

    enum Kind : std::int32_t
    {
        kNameChanged = 0,
        kCameraAdded = 1,
        kCameraRemoved = 2,
        kCameraMoved = 3,
        kAlarmInputAdded = 4,
        kAlarmInputRemoved = 5,
        kAlarmInputMoved = 6,
        kRegionAdded = 10,
        kRegionRemoved = 11,
        kRegionMoved = 12,
        kDoorAdded = 13,
        kDoorRemoved = 14,
        kDoorMoved = 15,
        kChannelControllerAdded = 16,
        kChannelControllerRemoved = 17,
        kChannelControllerMoved = 18,
        kAlarmOutputAdded = 19,
        kAlarmOutputRemoved = 20,
        kAlarmOutputMoved = 21,
    };

    struct Param
    {
        std::uint32_t groupID = kNoID;
        std::int32_t kind = kNameChanged;
        // The new name of kNameChanged.
        std::string name;
        std::uint32_t cameraID = kNoID;
        std::uint32_t alarmInputID = kNoID;
        std::uint32_t spareID = kNoID;
        // Regions, doors, channel controllers and alarm outputs.
        std::uint32_t nodeID = kNoID;
        // Where the node now stands among its kind; kNoPosition for removals.
        std::uint64_t position = kNoPosition;
    };

    virtual void UpdateGroupState(const Param& param) = 0;
};

}  // namespace corvane
