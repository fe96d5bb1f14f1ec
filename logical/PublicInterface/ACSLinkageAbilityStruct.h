#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// What an access-control host reports of the event and card linkages it
// stores itself. Every list comes from the device: readers cap them
// (logical/ACCEventManage/EventCardLink/HostAbility.h).
struct ACSLinkageAbilityStruct
{
    // Link numbers run from 1 to this.
    std::int32_t MaxLinkageCount = 0;
    // Event keywords that can start a linkage ("DoorOpenTimeout", ...); a
    // device may list ";" as an empty entry.
    std::vector<std::string> SourceAbility;
    // Linkage kinds offered: "Event", "CardNo", "MAC".
    std::vector<std::string> ModeAbility;
    // Targets offered: "deviceBuzzer", "alarmOut", "door", "audioPlay", ...
    std::vector<std::string> TargetAbility;
    // A ladder (elevator) control device: its door columns read as floors.
    bool LadderControl = false;
    std::int32_t AudioIdMin = 0;
    std::int32_t AudioIdMax = 0;
    // Play-mode keywords separated by ",": "Close", "SinglePlay", "CyclePlay".
    std::string AudioPlayModes;
};

}  // namespace corvane
