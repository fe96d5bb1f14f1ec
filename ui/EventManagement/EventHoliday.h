#pragma once

// The holiday schedule of one camera event on its own command pair (motion,
// tampering, video loss): current and baseline, read and written on the
// worker with the event's record.

#include "NuvexSDK/DeviceConfig.h"

namespace Corvane {
class CDeviceCfgBusiness;
class CStreamCfgBusiness;
}  // namespace Corvane

class CEventHoliday
{
public:
    CEventHoliday(int readCommand, int writeCommand);

    void Reset();
    // Worker: the channel's schedule and whether the device's holiday plan
    // has a holiday (the schedules then carry it as day 7).
    void Read(Corvane::CStreamCfgBusiness& config, int login, int channel);
    // Worker: a schedule that could not be read is written only when the
    // operator changed it, so that a passing read failure does not clear it.
    bool Save(Corvane::CStreamCfgBusiness& config, int login, int channel) const;
    // Worker: to a copy target whose device answers its device record.
    bool Copy(Corvane::CStreamCfgBusiness& config, Corvane::CDeviceCfgBusiness& device, int login, int channel) const;
    bool Changed() const;
    void Commit();
    void Revert();
    NVX_SCHEDTIME* Times(bool baseline);
    bool Enabled() const { return m_bEnabled; }

private:
    // 0 and 23 (the device keeps no holiday schedule) count as written.
    bool Write(Corvane::CStreamCfgBusiness& config, int login, int channel) const;

    int m_iReadCommand;
    int m_iWriteCommand;
    tagNVX_HOLIDAY_HANDLE m_struCurrent{};
    tagNVX_HOLIDAY_HANDLE m_struBaseline{};
    bool m_bRead = false;
    bool m_bEnabled = false;
};
