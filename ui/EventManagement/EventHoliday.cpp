#include "ui/EventManagement/EventHoliday.h"

#include <cstring>

#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace {
constexpr int kHolidayNotSupported = 23;
}  // namespace

CEventHoliday::CEventHoliday(int readCommand, int writeCommand)
    : m_iReadCommand(readCommand), m_iWriteCommand(writeCommand)
{
}

void CEventHoliday::Reset()
{
    m_struCurrent = tagNVX_HOLIDAY_HANDLE{};
    m_struBaseline = tagNVX_HOLIDAY_HANDLE{};
}

void CEventHoliday::Read(Corvane::CStreamCfgBusiness& config, int login, int channel)
{
    m_struCurrent = tagNVX_HOLIDAY_HANDLE{};
    m_bRead = config.GetCameraHolidayParameters(login, channel, m_iReadCommand, &m_struCurrent) == 0;
    m_struBaseline = m_struCurrent;
    m_bEnabled = login != -1 && config.ParaseAllHolidayEnable(login);
}

bool CEventHoliday::Save(Corvane::CStreamCfgBusiness& config, int login, int channel) const
{
    return (!m_bRead && !Changed()) || Write(config, login, channel);
}

bool CEventHoliday::Copy(Corvane::CStreamCfgBusiness& config, Corvane::CDeviceCfgBusiness& device, int login,
                         int channel) const
{
    NVX_DEVICECFG_V40 record{};
    return device.GetDeviceV40Parameters(login, &record) != 0 || Write(config, login, channel);
}

bool CEventHoliday::Write(Corvane::CStreamCfgBusiness& config, int login, int channel) const
{
    tagNVX_HOLIDAY_HANDLE holiday = m_struCurrent;
    const int result = config.SetCameraHolidayParameters(login, channel, m_iWriteCommand, &holiday);
    return result == 0 || result == kHolidayNotSupported;
}

bool CEventHoliday::Changed() const
{
    return std::memcmp(&m_struCurrent, &m_struBaseline, sizeof(tagNVX_HOLIDAY_HANDLE)) != 0;
}

void CEventHoliday::Commit()
{
    m_struBaseline = m_struCurrent;
    m_bRead = true;
}

void CEventHoliday::Revert()
{
    m_struCurrent = m_struBaseline;
}

NVX_SCHEDTIME* CEventHoliday::Times(bool baseline)
{
    return (baseline ? m_struBaseline : m_struCurrent).struAlarmTime;
}
