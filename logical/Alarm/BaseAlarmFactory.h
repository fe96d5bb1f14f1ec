#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "NuvexSDK/Alarmer.h"
#include "libFoundry/Task.h"
#include "logical/Alarm/AlarmBlockPool.h"

namespace corvane {

// A factory turns the device reports of one command into alarms. The device
// library calls ReceiveRawData on its own thread: the factory checks the
// report, copies it into a pooled task and posts that to the alarm-factory
// loop, where the alarms are built and pushed to the alarm center. Factories
// hold no state, so ReceiveRawData may run on several threads at once.
class CBaseAlarmFactory
{
public:
    virtual ~CBaseAlarmFactory() = default;

    // The alarmer record and the report are read only during the call.
    virtual void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) = 0;
};

// The private copy of one report with the record it arrived with.
template <class Report>
struct CRawAlarmRecord
{
    std::int32_t command = 0;
    NVX_ALARMER alarmer{};
    Report report{};
};

// One report waiting on the alarm-factory loop: its copy and the factory's
// builder, run once by Exec. The builder may take over what the copy holds
// (the alarm it makes may own the copy's stored pictures). Each record type
// has its own task pool.
template <class Raw>
class CAlarmFactoryTask final : public Foundry::CTask
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    // A builder that holds no more than the factory pointer (a lambda of
    // [this]) sits in the function itself: no allocation per report.
    using Produce = std::function<void(Raw&)>;

    explicit CAlarmFactoryTask(Produce produce) : m_produce(std::move(produce)) {}

    Raw& Record() { return m_raw; }

    void Exec() override { m_produce(m_raw); }

private:
    Raw m_raw{};
    Produce m_produce;
};

template <class Raw>
::corvane::CAlarmBlockPool CAlarmFactoryTask<Raw>::memory_pool_{sizeof(CAlarmFactoryTask<Raw>)};

namespace details {

// Hands a filled task to the alarm-factory loop, which owns it from then on.
void PostAlarmFactoryTask(std::unique_ptr<Foundry::CTask> task);

// The login ID of the device connection a report arrived on.
inline int LoginIDOf(const NVX_ALARMER& alarmer)
{
    return alarmer.loginID;
}

// A pooled task holding the command, the sender and the first
// sizeof(Report) bytes of a fixed-size report, for a factory that adds fields
// of its own to the record before it posts the task. The caller has checked
// that the report holds that many bytes.
template <class Raw>
std::unique_ptr<CAlarmFactoryTask<Raw>> NewFixedReportTask(typename CAlarmFactoryTask<Raw>::Produce produce,
                                                           int command, const NVX_ALARMER& alarmer, const char* report)
{
    auto task = std::make_unique<CAlarmFactoryTask<Raw>>(std::move(produce));
    Raw& raw = task->Record();
    raw.command = command;
    raw.alarmer = alarmer;
    std::memcpy(&raw.report, report, sizeof(raw.report));
    return task;
}

// The usual hand-off of a fixed-size report: its task, posted to the loop.
template <class Raw>
void PostFixedReport(typename CAlarmFactoryTask<Raw>::Produce produce, int command, const NVX_ALARMER& alarmer,
                     const char* report)
{
    PostAlarmFactoryTask(NewFixedReportTask<Raw>(std::move(produce), command, alarmer, report));
}

// Leaves a trace of a report dropped for its length, where its record wants
// size bytes (exactly, or at least): one Error line per device and command,
// written on the alarm-factory loop, where the device may be looked up; the
// reporting thread only posts a pooled task.
void NoteMisSizedReport(int command, const NVX_ALARMER& alarmer, unsigned int length, std::size_t size, bool exact);

// Entry check of the factories whose report has one record size. No sender
// or no buffer is nothing to act on; a length that does not fit is noted.
inline bool CheckReportLength(int command, const NVX_ALARMER* alarmer, const char* report, unsigned int length,
                              std::size_t size, bool exact)
{
    if (alarmer == nullptr || report == nullptr)
        return false;
    const bool fits = exact ? length == size : length >= size;
    if (!fits)
        NoteMisSizedReport(command, *alarmer, length, size, exact);
    return fits;
}

// Entry check of the factories that take a report of exactly one size.
inline bool IsExactReport(int command, const NVX_ALARMER* alarmer, const char* report, unsigned int length,
                          std::size_t size)
{
    return CheckReportLength(command, alarmer, report, length, size, true);
}

// Entry check of the factories whose reports may carry more behind their
// record: the record must be whole, never read past the buffer.
inline bool HoldsReport(int command, const NVX_ALARMER* alarmer, const char* report, unsigned int length,
                        std::size_t size)
{
    return CheckReportLength(command, alarmer, report, length, size, false);
}

// The task of a factory that takes the record-sized start of a report,
// bound to the factory's builder; null, nothing to post, for a buffer
// shorter than the record (noted) or none.
template <class Raw, class Factory>
std::unique_ptr<CAlarmFactoryTask<Raw>> NewWholeReportTask(Factory* factory, void (Factory::*produce)(Raw&),
                                                           int command, const NVX_ALARMER* alarmer, const char* report,
                                                           unsigned int length)
{
    if (!HoldsReport(command, alarmer, report, length, sizeof(Raw::report)))
        return nullptr;
    return NewFixedReportTask<Raw>(std::bind(produce, factory, std::placeholders::_1), command, *alarmer, report);
}

}  // namespace details

}  // namespace corvane
