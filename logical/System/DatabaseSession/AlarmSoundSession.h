#pragma once

#include <cstdint>
#include <vector>

#include "logical/System/SelfAlarmSound.h"

namespace corvane {

// Table AlarmSound of the system database: one row per custom alarm sound.
class AlarmSoundSession
{
public:
    static bool IsExist(std::uint32_t id);
    // Appends one sound per row; true when the vector is not empty afterwards.
    static bool Query(std::vector<SelfAlarmSound>& sounds);
    // The largest ID when it is 10 or more, else that value plus 10: an empty table gives 10.
    static std::uint32_t QueryMaxID();
    static bool InsertAlarmSound(const SelfAlarmSound& sound);
    // Rewrites the row with the sound's ID, or inserts one when there is none.
    static bool UpdateAlarmSound(const SelfAlarmSound& sound);
    static void Remove(std::uint32_t id);
    // Deletes every row whose ID is not among the sounds'.
    static bool RemoveAllBut(const std::vector<SelfAlarmSound>& kept);
    static bool Clear();
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
