#pragma once

#include <cstdint>
#include <ctime>

namespace corvane {

// The trigger time and pulse number every pulse class holds, for the pulse
// interface Interface of kind Kind; the number starts at FirstPulseNo until
// the alarm center gives one.
template <class Interface, int Kind, std::uint32_t FirstPulseNo>
class CAlarmPulseRecord : public Interface
{
public:
    explicit CAlarmPulseRecord(std::time_t triggerTime) : m_tmTrigger(triggerTime) {}

    int GetPulseKind() const override { return Kind; }
    std::time_t GetTriggerTime() const override { return m_tmTrigger; }
    std::uint32_t GetPulseNo() const override { return m_nPulseNo; }
    void SetPulseNo(std::uint32_t pulseNo) override { m_nPulseNo = pulseNo; }

private:
    std::time_t m_tmTrigger;
    std::uint32_t m_nPulseNo = FirstPulseNo;
};

}  // namespace corvane
