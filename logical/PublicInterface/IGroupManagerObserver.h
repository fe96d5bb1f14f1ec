#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/Error.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractAlarmOutputStruct.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractControllerStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, about changes of the set of groups, about the
// outcome of every device import and about cameras coming online, going
// offline, enabled or disabled.
class IGroupManagerObserver : public IBaseObserver
{
public:
    static constexpr std::uint32_t kNoID = 0xFFFFFFFFu;
    static constexpr std::uint64_t kNoPosition = ~std::uint64_t(0);

    enum Kind : std::int32_t
    {
        kGroupCreated = 0,
        kGroupDeleted = 1,
        kGroupMoved = 2,
        kImportFinished = 3,
        // Also an import that ran to its end with a recorded failure.
        kImportFailed = 4,
        kAccountImportFinished = 5,
        kAccountImportFailed = 6,
        // cameraIDs holds the camera; its record tells its state now.
        kCameraStateChanged = 7,
    };

    struct Param
    {
        std::int32_t kind = kGroupCreated;
        std::uint32_t groupID = kNoID;
        std::uint64_t position = kNoPosition;
        // Left at -1 by every import.
        std::int32_t reserved[3] = {-1, -1, -1};
        std::uint32_t deviceID = kNoID;
        std::string deviceGUID;
        std::int32_t accountID = -1;
        std::string pluginID;
        // The target group's name when the import created it.
        std::string createdGroupName;

        // The IDs of the nodes an import created, in creation order; the
        // third list is filled by no kind.
        std::vector<std::uint32_t> cameraIDs;
        std::vector<std::uint32_t> alarmInputIDs;
        std::vector<std::uint32_t> unusedIDs;
        std::vector<std::uint32_t> regionIDs;
        std::vector<std::uint32_t> doorIDs;
        std::vector<std::uint32_t> channelControllerIDs;
        std::vector<std::uint32_t> alarmOutputIDs;

        // The elements an import listed and did not import, as they described
        // themselves; the third list is filled by no kind.
        std::vector<AbstractChannelStruct> failedChannels;
        std::vector<AbstractAlarmInputStruct> failedAlarmInputs;
        std::vector<AbstractChannelStruct> unusedFailed;
        std::vector<AbstractRegionStruct> failedRegions;
        std::vector<AbstractACSDoorStruct> failedDoors;
        std::vector<AbstractControllerStruct> failedControllers;
        std::vector<AbstractAlarmOutputStruct> failedAlarmOutputs;

        // The last failure an import recorded; zero otherwise.
        Foundry::Error::_ErrorCode error{0, 0};
    };

    virtual void UpdateGroupManagerState(const Param& param) = 0;
};

}  // namespace corvane
