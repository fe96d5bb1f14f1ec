#pragma once

// The four standard-configuration records of one region rule on a camera
// channel (event with its eight region slots, arm schedule, trigger), each
// kept as edited and as loaded. Reads and writes go through the access layer
// in the device's order and stop at the first refusal; a region index outside
// the eight slots is never read, written or touched.

#include <cstdint>
#include <vector>

#include "NuvexSDK/EventRecords.h"

namespace Corvane {
class CStreamCfgBusiness;
}

class CStdEventRecords
{
public:
    static constexpr int kRegionSlots = NVX_MAX_STD_REGIONS;
    // Offsets of the event's own fields in a region record.
    static constexpr int kSensitivityByte = 0;
    static constexpr int kTimeByte = 1;
    static constexpr int kWideTimeByte = 2;  // 16 bits
    static constexpr int kWideFlagByte = 4;

    // base: the event's first command; reads are base, +2, +4, +6, writes one after.
    explicit CStdEventRecords(std::uint32_t base);

    // Zeroes both copies, with empty linkage lists and the trigger's size
    // field as given (what a page shows before anything was read).
    void Reset(std::uint32_t triggerSize);

    // Reads event, regions 1 to regions (at most eight) into their slots,
    // schedule and trigger of the channel into both copies. False at the
    // first refusal: the records not reached stay as Reset left them.
    bool Read(Corvane::CStreamCfgBusiness& access, int login, int channel, int regions);
    // One region of the channel as the device keeps it now.
    bool ReadRegion(Corvane::CStreamCfgBusiness& access, int login, int channel, int index,
                    NVX_STD_REGION& region) const;
    // Writes event, region slot `region` (skipped outside the slots),
    // trigger and schedule; false at the first refusal.
    bool Write(Corvane::CStreamCfgBusiness& access, int login, int channel, int region);

    // Whether any record differs from its loaded copy; wideFlag false leaves
    // the slots' wide-time flags out.
    bool Changed(bool wideFlag) const;
    void Commit();  // loaded := edited
    void Revert();  // edited := loaded

    NVX_STD_EVENT& Event() { return m_event[0]; }
    NVX_STD_SCHEDULE& Schedule() { return m_schedule[0]; }
    NVX_STD_TRIGGER& Trigger() { return m_trigger[0]; }
    NVX_STD_EVENT& LoadedEvent() { return m_event[1]; }
    NVX_STD_SCHEDULE& LoadedSchedule() { return m_schedule[1]; }
    NVX_STD_TRIGGER& LoadedTrigger() { return m_trigger[1]; }
    // The edited region slot, null for an index outside the slots.
    NVX_STD_REGION* Region(int index);
    const NVX_STD_REGION* Region(int index) const;

    // The trigger's lists: outputs from 0, channels from 1, each ending at
    // the first empty entry; entries beyond the marks are ignored.
    std::vector<bool> AlarmOutMarks() const;
    void StoreAlarmOuts(const std::vector<int>& outputs);
    bool AlarmOutsAsLoaded() const;
    void RestoreAlarmOuts();
    std::vector<bool> RecordChanMarks() const;
    void StoreRecordChans(const std::vector<int>& channels);

    // The event's own fields of a region record.
    static std::uint8_t Byte(const NVX_STD_REGION& region, int offset);
    static void SetByte(NVX_STD_REGION& region, int offset, std::uint8_t value);
    static std::uint16_t WideTime(const NVX_STD_REGION& region);
    static void SetWideTime(NVX_STD_REGION& region, std::uint16_t value);

private:
    bool Get(Corvane::CStreamCfgBusiness& access, int login, std::uint32_t command, const void* condition,
             std::uint32_t conditionSize, void* record, std::uint32_t size) const;
    bool Set(Corvane::CStreamCfgBusiness& access, int login, std::uint32_t command, const void* condition,
             std::uint32_t conditionSize, void* record, std::uint32_t size) const;

    const std::uint32_t m_uBase;
    // [0] edited, [1] as loaded.
    NVX_STD_EVENT m_event[2]{};
    NVX_STD_SCHEDULE m_schedule[2]{};
    NVX_STD_TRIGGER m_trigger[2]{};
};
