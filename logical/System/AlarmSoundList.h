#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "logical/System/SelfAlarmSound.h"

namespace corvane {

// The custom alarm sounds of the system options: the list being edited and
// a copy of what table AlarmSound holds. Edits change the list only; Save
// writes it. The alarm path may look sounds up while the options dialog
// edits them, so the lists are guarded.
class CAlarmSoundList
{
public:
    void GetAll(std::vector<SelfAlarmSound>& sounds) const;
    // Appends a sound with the next ID (one above the largest, at least 11); always true.
    bool New(std::uint32_t& id, const std::string& name, const std::string& file);
    // The largest ID, or 10 when there is none above it.
    std::uint32_t GetMaxID() const;
    // The operations by ID are false, with nothing changed, when no sound has it.
    bool Get(std::uint32_t id, SelfAlarmSound& sound) const;
    bool SetName(std::uint32_t id, const std::string& name);
    bool SetPath(std::uint32_t id, const std::string& file);
    bool Remove(std::uint32_t id);
    // Byte for byte: case counts.
    bool ExistSameName(const std::string& name) const;

    // Whether the list differs from the stored one, in any order.
    bool IsChanged() const;
    // Drops unsaved edits.
    void Restore();

    // Writes a changed list; false when the write failed, and the list then
    // still counts as changed so the next Save writes it again.
    bool Save();
    // Empties the list and the table; false when the table could not be emptied.
    bool Default();
    void Load();
    // Forgets both lists; the table stays.
    void Release();

private:
    using SoundList = std::vector<SelfAlarmSound>;

    // Of the list being edited; the caller holds the mutex.
    std::uint32_t MaxID() const;
    // The first sound with the ID, or null.
    SelfAlarmSound* Find(std::uint32_t id);
    const SelfAlarmSound* Find(std::uint32_t id) const;

    mutable std::mutex m_mutex;
    SoundList m_current;
    SoundList m_saved;
};

}  // namespace corvane
