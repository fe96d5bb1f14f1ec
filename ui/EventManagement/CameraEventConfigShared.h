#pragma once

// What the source files of the camera page cycle share; not for other classes.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "ui/EventManagement/CameraEventConfigBase.h"
#include "ui/EventManagement/DeviceWideRecords.h"

namespace camera_event_cycle {

constexpr int kLocalAlarmOuts = 32;
constexpr int kGroupChannels = 64;
// IP channel groups whose cameras fit the channel-record marks.
constexpr int kMaxIPGroups = CCameraEventConfigBase::kRecordChanMarks / kGroupChannels;
constexpr int kWeekDays = 7;
constexpr int kDaySlots = 8;
constexpr int kScheduleSlots = kWeekDays * kDaySlots;
constexpr int kClientActionMonitorRows = 5;

template <class T>
T ReadAt(const void* record, std::size_t offset)
{
    T value{};
    std::memcpy(&value, static_cast<const std::uint8_t*>(record) + offset, sizeof(T));
    return value;
}

template <class T>
void WriteAt(void* record, std::size_t offset, T value)
{
    std::memcpy(static_cast<std::uint8_t*>(record) + offset, &value, sizeof(T));
}

inline Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

}  // namespace camera_event_cycle

struct CCameraEventConfigBase::DeviceWide : DeviceWideRecords
{
};

// Marks one load or save: GUI signals wait until the outermost one ends.
struct CCameraEventConfigBase::BusyScope
{
    explicit BusyScope(CCameraEventConfigBase* page) : m_pPage(page) { ++m_pPage->m_iBusy; }
    ~BusyScope()
    {
        if (--m_pPage->m_iBusy == 0)
            m_pPage->ApplyDeferred();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    CCameraEventConfigBase* m_pPage;
};
