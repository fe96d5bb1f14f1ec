// The region rule's four records: device order on read and write, the
// trigger's lists as marks and back, and the loaded copy for compare and undo.

#include "ui/EventManagement/StdEventRecords.h"

#include <algorithm>
#include <cstring>

#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace {
namespace std_records {

constexpr std::uint32_t kEventRead = 0;
constexpr std::uint32_t kRegionRead = 2;
constexpr std::uint32_t kTriggerRead = 4;
constexpr std::uint32_t kScheduleRead = 6;
constexpr std::uint32_t kWrite = 1;  // a write command follows its read

tagNVX_REGION_COND RegionCondition(int channel, int index)
{
    return tagNVX_REGION_COND{sizeof(tagNVX_REGION_COND), static_cast<std::uint32_t>(channel),
                              static_cast<std::uint32_t>(index + 1)};
}

template <std::size_t N>
void FillEmpty(std::uint32_t (&list)[N])
{
    std::fill(std::begin(list), std::end(list), NVX_EMPTY_ENTRY);
}

// Marks from a list ending at its first empty entry; entry e marks e - first.
template <std::size_t N>
std::vector<bool> Marks(const std::uint32_t (&list)[N], std::uint32_t first)
{
    std::vector<bool> marks(N, false);
    for (std::uint32_t entry : list) {
        if (entry == NVX_EMPTY_ENTRY)
            break;
        if (entry >= first && entry - first < N)
            marks[entry - first] = true;
    }
    return marks;
}

template <std::size_t N>
void Store(std::uint32_t (&list)[N], const std::vector<int>& entries, std::uint32_t first)
{
    FillEmpty(list);
    std::size_t used = 0;
    for (int entry : entries) {
        if (entry < 0 || used == N)
            continue;
        list[used++] = static_cast<std::uint32_t>(entry) + first;
    }
}

}  // namespace std_records
}  // namespace

CStdEventRecords::CStdEventRecords(std::uint32_t base) : m_uBase(base)
{
    Reset(0);
}

void CStdEventRecords::Reset(std::uint32_t triggerSize)
{
    for (int copy = 0; copy < 2; ++copy) {
        m_event[copy] = NVX_STD_EVENT{};
        m_schedule[copy] = NVX_STD_SCHEDULE{};
        m_trigger[copy] = NVX_STD_TRIGGER{};
        m_trigger[copy].dwSize = triggerSize;
        std_records::FillEmpty(m_trigger[copy].dwRelAlarmOut);
        std_records::FillEmpty(m_trigger[copy].dwRelRecordChan);
    }
}

bool CStdEventRecords::Get(Corvane::CStreamCfgBusiness& access, int login, std::uint32_t command, const void* condition,
                           std::uint32_t conditionSize, void* record, std::uint32_t size) const
{
    tagNVX_STD_CONFIG call{};
    call.lpCondBuffer = const_cast<void*>(condition);
    call.dwCondSize = conditionSize;
    call.lpOutBuffer = record;
    call.dwOutSize = size;
    return access.GetDeviceConfig(login, command, &call) == 0;
}

bool CStdEventRecords::Set(Corvane::CStreamCfgBusiness& access, int login, std::uint32_t command, const void* condition,
                           std::uint32_t conditionSize, void* record, std::uint32_t size) const
{
    tagNVX_STD_CONFIG call{};
    call.lpCondBuffer = const_cast<void*>(condition);
    call.dwCondSize = conditionSize;
    call.lpInBuffer = record;
    call.dwInSize = size;
    return access.SetDeviceConfig(login, command, &call) == 0;
}

bool CStdEventRecords::Read(Corvane::CStreamCfgBusiness& access, int login, int channel, int regions)
{
    const std::uint32_t condition = static_cast<std::uint32_t>(channel);
    NVX_STD_EVENT& event = m_event[0];
    bool read =
        Get(access, login, m_uBase + std_records::kEventRead, &condition, sizeof(condition), &event, sizeof(event));
    const int count = std::clamp(regions, 0, kRegionSlots);
    for (int index = 0; read && index < count; ++index)
        read = ReadRegion(access, login, channel, index, event.struRegion[index]);
    if (read) {
        read = Get(access, login, m_uBase + std_records::kScheduleRead, &condition, sizeof(condition), &m_schedule[0],
                   sizeof(NVX_STD_SCHEDULE));
    }
    if (read) {
        read = Get(access, login, m_uBase + std_records::kTriggerRead, &condition, sizeof(condition), &m_trigger[0],
                   sizeof(NVX_STD_TRIGGER));
    }
    Commit();
    return read;
}

bool CStdEventRecords::ReadRegion(Corvane::CStreamCfgBusiness& access, int login, int channel, int index,
                                  NVX_STD_REGION& region) const
{
    if (index < 0 || index >= kRegionSlots)
        return false;
    const tagNVX_REGION_COND condition = std_records::RegionCondition(channel, index);
    return Get(access, login, m_uBase + std_records::kRegionRead, &condition, sizeof(condition), &region,
               sizeof(region));
}

bool CStdEventRecords::Write(Corvane::CStreamCfgBusiness& access, int login, int channel, int region)
{
    const std::uint32_t condition = static_cast<std::uint32_t>(channel);
    if (!Set(access, login, m_uBase + std_records::kEventRead + std_records::kWrite, &condition, sizeof(condition),
             &m_event[0], sizeof(NVX_STD_EVENT)))
        return false;
    if (NVX_STD_REGION* slot = Region(region)) {
        const tagNVX_REGION_COND regionCondition = std_records::RegionCondition(channel, region);
        if (!Set(access, login, m_uBase + std_records::kRegionRead + std_records::kWrite, &regionCondition,
                 sizeof(regionCondition), slot, sizeof(NVX_STD_REGION)))
            return false;
    }
    if (!Set(access, login, m_uBase + std_records::kTriggerRead + std_records::kWrite, &condition, sizeof(condition),
             &m_trigger[0], sizeof(NVX_STD_TRIGGER)))
        return false;
    m_schedule[0].dwSize = sizeof(NVX_STD_SCHEDULE);
    return Set(access, login, m_uBase + std_records::kScheduleRead + std_records::kWrite, &condition, sizeof(condition),
               &m_schedule[0], sizeof(NVX_STD_SCHEDULE));
}

bool CStdEventRecords::Changed(bool wideFlag) const
{
    NVX_STD_EVENT edited = m_event[0];
    if (!wideFlag) {
        for (int i = 0; i < kRegionSlots; ++i)
            edited.struRegion[i].byEventRes[kWideFlagByte] = m_event[1].struRegion[i].byEventRes[kWideFlagByte];
    }
    return std::memcmp(&edited, &m_event[1], sizeof(NVX_STD_EVENT)) != 0 ||
           std::memcmp(&m_schedule[0], &m_schedule[1], sizeof(NVX_STD_SCHEDULE)) != 0 ||
           std::memcmp(&m_trigger[0], &m_trigger[1], sizeof(NVX_STD_TRIGGER)) != 0;
}

void CStdEventRecords::Commit()
{
    m_event[1] = m_event[0];
    m_schedule[1] = m_schedule[0];
    m_trigger[1] = m_trigger[0];
}

void CStdEventRecords::Revert()
{
    m_event[0] = m_event[1];
    m_schedule[0] = m_schedule[1];
    m_trigger[0] = m_trigger[1];
}

NVX_STD_REGION* CStdEventRecords::Region(int index)
{
    return index >= 0 && index < kRegionSlots ? &m_event[0].struRegion[index] : nullptr;
}

const NVX_STD_REGION* CStdEventRecords::Region(int index) const
{
    return index >= 0 && index < kRegionSlots ? &m_event[0].struRegion[index] : nullptr;
}

std::vector<bool> CStdEventRecords::AlarmOutMarks() const
{
    return std_records::Marks(m_trigger[0].dwRelAlarmOut, 0);
}

void CStdEventRecords::StoreAlarmOuts(const std::vector<int>& outputs)
{
    std_records::Store(m_trigger[0].dwRelAlarmOut, outputs, 0);
}

bool CStdEventRecords::AlarmOutsAsLoaded() const
{
    return std::memcmp(m_trigger[0].dwRelAlarmOut, m_trigger[1].dwRelAlarmOut, sizeof(m_trigger[0].dwRelAlarmOut)) == 0;
}

void CStdEventRecords::RestoreAlarmOuts()
{
    std::memcpy(m_trigger[0].dwRelAlarmOut, m_trigger[1].dwRelAlarmOut, sizeof(m_trigger[0].dwRelAlarmOut));
}

std::vector<bool> CStdEventRecords::RecordChanMarks() const
{
    return std_records::Marks(m_trigger[0].dwRelRecordChan, 1);
}

void CStdEventRecords::StoreRecordChans(const std::vector<int>& channels)
{
    std_records::Store(m_trigger[0].dwRelRecordChan, channels, 1);
}

std::uint8_t CStdEventRecords::Byte(const NVX_STD_REGION& region, int offset)
{
    return region.byEventRes[offset];
}

void CStdEventRecords::SetByte(NVX_STD_REGION& region, int offset, std::uint8_t value)
{
    region.byEventRes[offset] = value;
}

std::uint16_t CStdEventRecords::WideTime(const NVX_STD_REGION& region)
{
    std::uint16_t value = 0;
    std::memcpy(&value, region.byEventRes + kWideTimeByte, sizeof(value));
    return value;
}

void CStdEventRecords::SetWideTime(NVX_STD_REGION& region, std::uint16_t value)
{
    std::memcpy(region.byEventRes + kWideTimeByte, &value, sizeof(value));
}
