#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

#include "logical/PublicInterface/IAlarmListener.h"

namespace corvane::test {

// A listener that wants every alarm and counts every call the center makes.
class CCountingAlarmListener : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return Count(); }
    bool FilterDevice(std::uint32_t, const std::string&) const override { return Count(); }
    bool FilterChannel(std::uint32_t) const override { return Count(); }
    bool FilterAlarmInput(std::uint32_t) const override { return Count(); }
    void BeginAlarm(const IAlarm*) override { Count(); }
    void EndAlarm(const IAlarm*) override { Count(); }
    void AlarmPulseCallBack(const IAlarm*) override { Count(); }
    void SetAlarmUrl(std::uint32_t, std::uint32_t, std::time_t, const std::string&, const std::string&,
                     std::uint32_t) override
    {
        Count();
    }

    int Calls() const { return m_nCalls.load(); }

private:
    bool Count() const
    {
        m_nCalls.fetch_add(1);
        return false;
    }

    mutable std::atomic<int> m_nCalls{0};
};

}  // namespace corvane::test
