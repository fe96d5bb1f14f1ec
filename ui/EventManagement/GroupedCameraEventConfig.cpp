// The camera pages whose record is read and written per 64-channel group:
// one raw block per group, current and baseline, described by a layout.

#include "ui/EventManagement/CameraEventConfigBase.h"

#include <algorithm>
#include <cstring>

#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/CameraEventConfigShared.h"
#include "ui/RecordSchedule/ScheduleSlots.h"

namespace {

int CeilGroups(std::uint64_t count)
{
    return static_cast<int>((count + camera_event_cycle::kGroupChannels - 1) / camera_event_cycle::kGroupChannels);
}

}  // namespace

CGroupedCameraEventConfig::CGroupedCameraEventConfig(Ui::CEventManagement& form, QWidget* parent,
                                                     const Widgets& widgets, const Traits& traits, const Layout& layout)
    : CCameraEventConfigBase(form, parent, widgets, traits), m_layout(layout)
{
    CGroupedCameraEventConfig::ResetEventRecords();
}

CGroupedCameraEventConfig::~CGroupedCameraEventConfig() = default;

CGroupedCameraEventConfig::Block CGroupedCameraEventConfig::FreshBlock() const
{
    Block block(m_layout.size, 0);
    std::memset(block.data() + m_layout.alarmOutList, 0xFF, kGroupChannels * sizeof(std::uint32_t));
    if (m_layout.recordList != kNone)
        std::memset(block.data() + m_layout.recordList, 0xFF, kGroupChannels * sizeof(std::uint32_t));
    return block;
}

void CGroupedCameraEventConfig::ResetEventRecords()
{
    m_vecCurrent.assign(1, FreshBlock());
    m_vecBaseline.assign(1, Block(m_layout.size, 0));
}

int CGroupedCameraEventConfig::AlarmOutGroups() const
{
    const std::int64_t extra =
        std::int64_t(camera_event_cycle::ReadAt<std::uint32_t>(CurrentRecord(), m_layout.alarmOutMax)) -
        LocalAlarmOutCount() - camera_event_cycle::kLocalAlarmOuts;
    const int groups = extra <= 0 ? 1 : 1 + CeilGroups(static_cast<std::uint64_t>(extra));
    return std::min(groups, CeilGroups(kAlarmOutMarks));
}

int CGroupedCameraEventConfig::RecordGroups() const
{
    if (m_layout.recordMax == kNone)
        return 0;
    return std::min(CeilGroups(camera_event_cycle::ReadAt<std::uint32_t>(CurrentRecord(), m_layout.recordMax)),
                    camera_event_cycle::kMaxIPGroups);
}

bool CGroupedCameraEventConfig::ReadEventRecords()
{
    const int login = m_iCurLoginID;
    Block first(m_layout.size, 0);
    const bool read = ReadGroup(login, m_iChannel, 0, first.data());
    m_vecCurrent.assign(1, first);
    m_vecBaseline.assign(1, first);
    if (!read)
        return false;
    bool all = true;
    const int groups = std::max(AlarmOutGroups(), RecordGroups());
    for (int group = 1; group < groups; ++group) {
        Block block = FreshBlock();
        // A group the device did not give stays unread: the page then writes nothing.
        all = ReadGroup(login, m_iChannel, group, block.data()) && all;
        m_vecCurrent.push_back(block);
        m_vecBaseline.push_back(block);
    }
    return all;
}

bool CGroupedCameraEventConfig::WriteEventRecords(const ParameterStruct& target)
{
    for (std::size_t group = 0; group < m_vecCurrent.size(); ++group) {
        if (!WriteGroup(target.iLoginID, target.iChannel, static_cast<int>(group), m_vecCurrent[group].data()))
            return false;
    }
    return true;
}

bool CGroupedCameraEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    Block block(m_layout.size, 0);
    if (!ReadGroup(target.iLoginID, target.iChannel, 0, block.data()))
        return false;
    const std::uint8_t* source = CurrentRecord();
    if (m_struCopyItems.bEnable) {
        block[m_layout.enable] = source[m_layout.enable];
        if (block[m_layout.enable] != 0) {
            camera_event_cycle::WriteAt(
                block.data(), m_layout.handleType,
                camera_event_cycle::ReadAt<std::uint32_t>(block.data(), m_layout.handleType) | kHandleEnable);
        }
    }
    if (m_struCopyItems.bSchedule && m_layout.schedule != kNone) {
        std::memcpy(block.data() + m_layout.schedule, source + m_layout.schedule,
                    sizeof(NVX_SCHEDTIME) * camera_event_cycle::kScheduleSlots);
    }
    if (m_struCopyItems.bSensitivity && m_layout.sensitivity != kNone)
        block[m_layout.sensitivity] = source[m_layout.sensitivity];
    return WriteGroup(target.iLoginID, target.iChannel, 0, block.data());
}

bool CGroupedCameraEventConfig::EventRecordsChanged() const
{
    return m_vecCurrent != m_vecBaseline;
}

void CGroupedCameraEventConfig::CommitEventRecords()
{
    m_vecBaseline = m_vecCurrent;
}

void CGroupedCameraEventConfig::RevertEventRecords()
{
    m_vecCurrent = m_vecBaseline;
}

CCameraEventConfigBase::RecordFields CGroupedCameraEventConfig::Fields(bool baseline)
{
    std::uint8_t* record = baseline ? m_vecBaseline.front().data() : m_vecCurrent.front().data();
    RecordFields fields;
    fields.pEnable = record + m_layout.enable;
    fields.pHandleType = record + m_layout.handleType;
    fields.pSchedule =
        m_layout.schedule == kNone ? nullptr : reinterpret_cast<NVX_SCHEDTIME*>(record + m_layout.schedule);
    fields.pSensitivity = m_layout.sensitivity == kNone ? nullptr : record + m_layout.sensitivity;
    return fields;
}

std::uint8_t* CGroupedCameraEventConfig::CurrentRecord()
{
    return m_vecCurrent.front().data();
}

const std::uint8_t* CGroupedCameraEventConfig::CurrentRecord() const
{
    return m_vecCurrent.front().data();
}

std::vector<bool> CGroupedCameraEventConfig::Marks(int size, int groups, std::size_t listAt) const
{
    std::vector<bool> marks(static_cast<std::size_t>(size), false);
    const int count = std::min<int>(groups, static_cast<int>(m_vecCurrent.size()));
    for (int group = 0; group < count; ++group) {
        for (int i = 0; i < kGroupChannels; ++i) {
            const std::uint32_t value =
                camera_event_cycle::ReadAt<std::uint32_t>(m_vecCurrent[group].data(), listAt + i * 4u);
            if (value != kEmptyEntry && value >= 1 && value <= static_cast<std::uint32_t>(size))
                marks[value - 1] = true;
        }
    }
    return marks;
}

std::vector<bool> CGroupedCameraEventConfig::AlarmOutMarks() const
{
    if (camera_event_cycle::ReadAt<std::uint32_t>(CurrentRecord(), m_layout.alarmOutMax) == 0)
        return std::vector<bool>(kAlarmOutMarks, false);
    return Marks(kAlarmOutMarks, AlarmOutGroups(), m_layout.alarmOutList);
}

std::vector<bool> CGroupedCameraEventConfig::RecordChanMarks() const
{
    if (m_layout.recordList == kNone)
        return std::vector<bool>(kRecordChanMarks, false);
    return Marks(kRecordChanMarks, RecordGroups(), m_layout.recordList);
}

void CGroupedCameraEventConfig::StoreList(const std::vector<int>& entries, int groups, std::size_t countAt,
                                          std::size_t listAt)
{
    const int count = static_cast<int>(m_vecCurrent.size());
    std::vector<std::uint32_t> used(static_cast<std::size_t>(count), 0);
    for (int group = 0; group < count; ++group) {
        std::memset(m_vecCurrent[group].data() + listAt, 0xFF, kGroupChannels * sizeof(std::uint32_t));
        camera_event_cycle::WriteAt<std::uint32_t>(m_vecCurrent[group].data(), countAt, 0);
    }
    for (int entry : entries) {
        const int group = entry / kGroupChannels;
        if (entry < 0 || group >= groups || group >= count)
            continue;
        std::uint8_t* record = m_vecCurrent[group].data();
        camera_event_cycle::WriteAt<std::uint32_t>(record, listAt + used[group] * 4u,
                                                   static_cast<std::uint32_t>(entry + 1));
        camera_event_cycle::WriteAt<std::uint32_t>(record, countAt, ++used[group]);
    }
}

void CGroupedCameraEventConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    StoreList(outputs, AlarmOutGroups(), m_layout.alarmOutCount, m_layout.alarmOutList);
}

void CGroupedCameraEventConfig::StoreRecordChans(const std::vector<int>& channels)
{
    if (m_layout.recordList == kNone)
        return;
    StoreList(channels, RecordGroups(), m_layout.recordCount, m_layout.recordList);
}

bool CGroupedCameraEventConfig::AlarmOutsAsBaseline() const
{
    if (m_vecCurrent.size() != m_vecBaseline.size())
        return false;
    const std::size_t length = kGroupChannels * sizeof(std::uint32_t);
    for (std::size_t group = 0; group < m_vecCurrent.size(); ++group) {
        const std::uint8_t* a = m_vecCurrent[group].data();
        const std::uint8_t* b = m_vecBaseline[group].data();
        if (std::memcmp(a + m_layout.alarmOutList, b + m_layout.alarmOutList, length) != 0 ||
            std::memcmp(a + m_layout.alarmOutCount, b + m_layout.alarmOutCount, 4) != 0)
            return false;
    }
    return true;
}

void CGroupedCameraEventConfig::RestoreAlarmOuts()
{
    const std::size_t length = kGroupChannels * sizeof(std::uint32_t);
    const std::size_t groups = std::min(m_vecCurrent.size(), m_vecBaseline.size());
    for (std::size_t group = 0; group < groups; ++group) {
        std::uint8_t* a = m_vecCurrent[group].data();
        const std::uint8_t* b = m_vecBaseline[group].data();
        std::memcpy(a + m_layout.alarmOutList, b + m_layout.alarmOutList, length);
        std::memcpy(a + m_layout.alarmOutCount, b + m_layout.alarmOutCount, 4);
    }
}

void CGroupedCameraEventConfig::AfterReadBack()
{
    // The other groups take what the widgets edit in group 0; their other
    // bytes stay as the device gave them.
    std::vector<std::pair<std::size_t, std::size_t>> owned = m_layout.ownedExtra;
    owned.emplace_back(m_layout.enable, 1);
    if (m_layout.schedule != kNone)
        owned.emplace_back(m_layout.schedule, sizeof(NVX_SCHEDTIME) * camera_event_cycle::kScheduleSlots);
    if (m_layout.sensitivity != kNone)
        owned.emplace_back(m_layout.sensitivity, 1);
    const std::uint8_t* first = m_vecCurrent.front().data();
    const std::uint32_t ownedBits = kHandleEnable | kHandleAlarmOut;
    const std::uint32_t firstHandle = camera_event_cycle::ReadAt<std::uint32_t>(first, m_layout.handleType) & ownedBits;
    for (std::size_t group = 1; group < m_vecCurrent.size(); ++group) {
        std::uint8_t* record = m_vecCurrent[group].data();
        for (const auto& span : owned)
            std::memcpy(record + span.first, first + span.first, span.second);
        const std::uint32_t handle = camera_event_cycle::ReadAt<std::uint32_t>(record, m_layout.handleType);
        camera_event_cycle::WriteAt(record, m_layout.handleType, (handle & ~ownedBits) | firstHandle);
    }
}
