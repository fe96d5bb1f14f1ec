#pragma once

// What the alarm benchmarks share: the alarm center and its factory loop, and
// a listener that wants every alarm and counts what it is told.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/PublicInterface/IAlarmListener.h"

namespace corvane_bench {

inline corvane::CAlarmCenter& Center()
{
    return *Foundry::CSingleton<corvane::CAlarmCenter>::Instance();
}

inline corvane::CMessageLoopForAlarmFactory& FactoryLoop()
{
    return *Foundry::CSingleton<corvane::CMessageLoopForAlarmFactory>::Instance();
}

class CAlarmCounter : public corvane::IAlarmListener
{
public:
    bool FilterAlarmType(corvane::Alarm::AlarmType) const override { return false; }
    bool FilterDevice(std::uint32_t, const std::string&) const override { return false; }
    bool FilterChannel(std::uint32_t) const override { return false; }
    bool FilterAlarmInput(std::uint32_t) const override { return false; }
    void BeginAlarm(const corvane::IAlarm*) override { ++m_nBegun; }
    void EndAlarm(const corvane::IAlarm*) override { ++m_nEnded; }
    void AlarmPulseCallBack(const corvane::IAlarm*) override { ++m_nPulses; }
    void SetAlarmUrl(std::uint32_t, std::uint32_t, std::time_t, const std::string&, const std::string&,
                     std::uint32_t) override
    {
        ++m_nUrls;
    }

    long Begun() const { return m_nBegun; }
    // Begun and not yet ended.
    long Open() const { return m_nBegun - m_nEnded; }
    long Pulses() const { return m_nPulses; }
    long Urls() const { return m_nUrls; }

private:
    std::atomic<long> m_nBegun{0};
    std::atomic<long> m_nEnded{0};
    std::atomic<long> m_nPulses{0};
    std::atomic<long> m_nUrls{0};
};

}  // namespace corvane_bench
