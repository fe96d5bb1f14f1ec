#pragma once

// The records of a smart rule that a device keeps per 64-channel group of its
// linkage lists (line crossing, intrusion): entry v (a 0-based output or
// channel) lives in group v / 64 as v + 1. A page reads and writes as many
// groups as the record's linkable counts call for, never more than the lists
// can hold, and drops an entry whose group is beyond them rather than
// writing past its list. The working record carries what the widgets edit;
// the group records a save writes are built from it with each group's lists.
// Cameras that keep their rules one by one name the rule in the condition.
//
// Record needs the fields of the grouped rule records (enable, handle type,
// alarm time, the two maxima, counts and 64-entry lists); Slots names its
// array of rule shapes (lines or regions).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/EventRecords.h"

template <class Record, auto Slots>
class CGroupedRuleRecords
{
public:
    static constexpr int kGroupEntries = NVX_MAX_CHANNUM_GROUP;
    static constexpr int kLocalAlarmOuts = 32;
    static constexpr int kMaxAlarmOutGroups = (NVX_MAX_ALARMOUT_V40 + kGroupEntries - 1) / kGroupEntries;
    static constexpr int kMaxRecordGroups = NVX_MAX_CHANNUM_V40 / kGroupEntries;
    static constexpr int kSlotCount = static_cast<int>(std::extent_v<std::remove_reference_t<decltype(Record{}.*Slots)>>);

    // One group's part of a linkage list: its entries, 1-based, at most 64.
    using GroupList = std::vector<std::uint32_t>;

    // A record to read a further group or rule into: zeros, lists empty.
    static Record Fresh()
    {
        Record record{};
        std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
        std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), NVX_EMPTY_ENTRY);
        return record;
    }

    static tagNVX_CHANNEL_GROUP Condition(int channel, int group, int rule)
    {
        tagNVX_CHANNEL_GROUP condition{};
        condition.dwSize = sizeof(condition);
        condition.dwChannel = static_cast<std::uint32_t>(channel);
        condition.dwGroup = static_cast<std::uint32_t>(group);
        condition.struRule.byRuleID = static_cast<std::uint8_t>(rule);
        return condition;
    }

    static bool ValidSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

    // A rule's record carries its own shape only.
    static void KeepOnlySlot(Record& record, int slot)
    {
        for (int other = 0; other < kSlotCount; ++other) {
            if (other != slot)
                (record.*Slots)[other] = {};
        }
    }

    static void CopySlots(Record& to, const Record& from) { std::memcpy(to.*Slots, from.*Slots, sizeof(to.*Slots)); }

    // Group 0 holds the local outputs and the first 32 IP ones. A device that
    // reports fewer linkable outputs than it has locally needs one group only.
    static int AlarmOutGroups(const Record& record, int localOutputs)
    {
        const std::int64_t ip = std::int64_t(record.dwMaxRelAlarmOutChanNum) - localOutputs - kLocalAlarmOuts;
        return ip <= 0 ? 1 : std::min(1 + CeilGroups(static_cast<std::uint64_t>(ip)), kMaxAlarmOutGroups);
    }

    static int RecordGroups(const Record& record)
    {
        return std::min(CeilGroups(record.dwMaxRecordChanNum), kMaxRecordGroups);
    }

    // Worker: group 0, then the further groups its counts call for, each with
    // read(group, record); true when every group was read.
    template <class Read>
    static bool ReadGroups(Read read, int localOutputs, std::vector<Record>& groups)
    {
        groups.assign(1, Record{});
        if (!read(0, groups.front()))
            return false;
        const Record& first = groups.front();
        const int count = std::max(AlarmOutGroups(first, localOutputs), RecordGroups(first));
        bool all = true;
        for (int group = 1; group < count; ++group) {
            Record record = Fresh();
            all = read(group, record) && all;
            groups.push_back(record);
        }
        return all;
    }

    // Worker: every group record with write(group, record); false at the first refusal.
    template <class Write>
    bool WriteGroups(Write write) const
    {
        for (std::size_t group = 0; group < current.size(); ++group) {
            Record record = current[group];
            if (!write(static_cast<int>(group), record))
                return false;
        }
        return true;
    }

    // The chosen parts of the working record over a target's group 0 record:
    // its lists, its alarm-output bit and its other groups stay its own.
    void CopyInto(Record& target, bool enable, bool schedule, bool shapes, std::uint32_t enableBit) const
    {
        if (enable) {
            target.byEnable = working.byEnable;
            if (target.byEnable != 0)
                target.dwHandleType |= enableBit;
        }
        if (schedule)
            std::memcpy(target.struAlarmTime, working.struAlarmTime, sizeof(target.struAlarmTime));
        if (shapes)
            CopySlots(target, working);
    }

    bool Changed() const
    {
        return current.size() != loaded.size() ||
               !std::equal(current.begin(), current.end(), loaded.begin(), [](const Record& x, const Record& y) {
                   return std::memcmp(&x, &y, sizeof(Record)) == 0;
               });
    }
    void Commit()
    {
        backup = working;
        loaded = current;
    }
    void Revert()
    {
        working = backup;
        current = loaded;
    }

    std::vector<bool> AlarmOutMarks(int localOutputs, int size) const
    {
        return Marks(AlarmOutGroups(working, localOutputs), &Record::dwRelAlarmOut, size);
    }
    std::vector<bool> RecordChanMarks(int size) const
    {
        return Marks(RecordGroups(working), &Record::dwRelRecordChan, size);
    }
    void StoreAlarmOuts(const std::vector<int>& outputs, int localOutputs)
    {
        alarmLists = Spread(outputs, AlarmOutGroups(working, localOutputs));
        bKeepDeviceOutputs = false;
    }
    void StoreRecordChans(const std::vector<int>& channels)
    {
        recordLists = Spread(channels, RecordGroups(working));
    }
    bool AlarmOutsAsBaseline() const
    {
        return working.dwRelAlarmOutChanNum == backup.dwRelAlarmOutChanNum &&
               std::memcmp(working.dwRelAlarmOut, backup.dwRelAlarmOut, sizeof(working.dwRelAlarmOut)) == 0;
    }
    void RestoreAlarmOuts()
    {
        working.dwRelAlarmOutChanNum = backup.dwRelAlarmOutChanNum;
        std::memcpy(working.dwRelAlarmOut, backup.dwRelAlarmOut, sizeof(working.dwRelAlarmOut));
        bKeepDeviceOutputs = true;
    }

    // The group records a save writes: the common record (the working one,
    // or a rule's part of it), in each group that group's lists.
    void Build(const Record& common)
    {
        const std::size_t groups = std::max(alarmLists.size(), recordLists.size());
        const GroupList empty;
        std::vector<Record> built;
        for (std::size_t g = 0; g < groups; ++g) {
            Record record = common;
            if (bKeepDeviceOutputs) {
                const Record read = g < loaded.size() ? loaded[g] : Fresh();
                record.dwRelAlarmOutChanNum = read.dwRelAlarmOutChanNum;
                std::memcpy(record.dwRelAlarmOut, read.dwRelAlarmOut, sizeof(record.dwRelAlarmOut));
            } else {
                PutList(g < alarmLists.size() ? alarmLists[g] : empty, record.dwRelAlarmOutChanNum,
                        record.dwRelAlarmOut);
            }
            PutList(g < recordLists.size() ? recordLists[g] : empty, record.dwRelRecordChanNum, record.dwRelRecordChan);
            built.push_back(record);
        }
        current = built;
    }

    Record working = Fresh();
    Record backup{};
    // One record per channel group: as the widgets make them, and as read.
    std::vector<Record> current{Fresh()};
    std::vector<Record> loaded{Record{}};
    // The widgets' linkage lists of the read-back, per group.
    std::vector<GroupList> alarmLists;
    std::vector<GroupList> recordLists;
    // No output was linked nor checked: the device's lists go back as read.
    bool bKeepDeviceOutputs = false;

private:
    static int CeilGroups(std::uint64_t count)
    {
        return static_cast<int>((count + kGroupEntries - 1) / kGroupEntries);
    }

    // Entries (0-based) into the lists of their groups, stored 1-based.
    static std::vector<GroupList> Spread(const std::vector<int>& entries, int groups)
    {
        std::vector<GroupList> lists(static_cast<std::size_t>(groups));
        for (int entry : entries) {
            const int group = entry / kGroupEntries;
            if (entry < 0 || group >= groups)
                continue;
            lists[static_cast<std::size_t>(group)].push_back(static_cast<std::uint32_t>(entry + 1));
        }
        return lists;
    }

    // The group's list into a record's count and 64 entries.
    template <std::size_t N>
    static void PutList(const GroupList& list, std::uint32_t& count, std::uint32_t (&entries)[N])
    {
        const std::size_t used = std::min(list.size(), N);
        count = static_cast<std::uint32_t>(used);
        std::copy(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(used), entries);
        std::fill(entries + used, entries + N, NVX_EMPTY_ENTRY);
    }

    // Flags n - 1 of the entries n (1 to size) of the first groups' lists.
    template <class List>
    std::vector<bool> Marks(int groups, List Record::*list, int size) const
    {
        std::vector<bool> marks(static_cast<std::size_t>(size), false);
        const std::size_t count = std::min(current.size(), static_cast<std::size_t>(groups));
        for (std::size_t g = 0; g < count; ++g) {
            for (std::uint32_t entry : current[g].*list) {
                if (entry != NVX_EMPTY_ENTRY && entry >= 1 && entry <= static_cast<std::uint32_t>(size))
                    marks[entry - 1] = true;
            }
        }
        return marks;
    }
};
