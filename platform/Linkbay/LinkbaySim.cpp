#include "Linkbay/LinkbaySim.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Linkbay/AlarmDispatcher.h"
#include "libFoundry/Log.h"
#include "libFoundry/Task.h"

namespace lbx::sim {

namespace {

// A device or alarm-panel report with copies of its sender and its bytes.
class CAlarmDelivery : public Foundry::CTask
{
public:
    CAlarmDelivery(AlarmSource source, int command, const NVX_ALARMER& sender, const void* report,
                   unsigned int length)
        : m_source(source),
          m_nCommand(command),
          m_sender(sender),
          m_vecReport(static_cast<const char*>(report), static_cast<const char*>(report) + length)
    {
    }

    void Exec() override
    {
        details::CAlarmDispatcher::MarkLayerThread();
        details::CAlarmDispatcher& dispatcher = details::CAlarmDispatcher::Instance();
        details::CCallBackSlot<AlarmCallBack>& slot =
            m_source == AlarmSource::Device ? dispatcher.DeviceAlarms() : dispatcher.PanelAlarms();
        char* report = m_vecReport.empty() ? nullptr : m_vecReport.data();
        slot.Call(m_nCommand, static_cast<void*>(&m_sender), report, static_cast<unsigned int>(m_vecReport.size()));
    }

private:
    const AlarmSource m_source;
    const int m_nCommand;
    NVX_ALARMER m_sender;
    std::vector<char> m_vecReport;
};

// An access-control event with copies of its record and its text.
class CACSEventDelivery : public Foundry::CTask
{
public:
    CACSEventDelivery(const void* record, std::size_t size, const char* text)
        : m_vecRecord(static_cast<const char*>(record), static_cast<const char*>(record) + size)
    {
        if (text)
            m_optText = text;
    }

    void Exec() override
    {
        details::CAlarmDispatcher::MarkLayerThread();
        // The vector's storage comes from operator new, aligned for any record of plain fields.
        auto* event = reinterpret_cast<Portico::struPorticoEventInfo*>(m_vecRecord.data());
        details::CAlarmDispatcher::Instance().ACSEvents().Call(event, m_optText ? m_optText->c_str() : nullptr);
    }

private:
    std::vector<char> m_vecRecord;
    std::optional<std::string> m_optText;
};

}  // namespace

bool DeliverAlarm(AlarmSource source, int command, const NVX_ALARMER& sender, const void* report,
                  unsigned int length)
{
    if (!report && length != 0) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Alarm report of command 0x%x: no data for its %u bytes; dropped.",
                          static_cast<unsigned int>(command), length);
        return false;
    }
    details::CAlarmDispatcher::Instance().Post(
        std::make_unique<CAlarmDelivery>(source, command, sender, report, length));
    return true;
}

bool DeliverACSEvent(const void* record, std::size_t size, const char* text)
{
    if (!record || size == 0) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Access-control event without an event record; dropped.");
        return false;
    }
    details::CAlarmDispatcher::Instance().Post(std::make_unique<CACSEventDelivery>(record, size, text));
    return true;
}

void WaitDelivered()
{
    details::CAlarmDispatcher::Instance().WaitDelivered();
}

}  // namespace lbx::sim
