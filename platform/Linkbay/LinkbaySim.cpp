#include "Linkbay/LinkbaySim.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Linkbay/AlarmDispatcher.h"
#include "libFoundry/Log.h"
#include "libFoundry/Task.h"

namespace lbx::sim {

namespace {

// The pointers are written byte by byte: a record lays them out where it likes.
void PointAtBlocks(std::vector<char>& record, std::vector<ReportBlock>& blocks)
{
    for (ReportBlock& block : blocks) {
        char* const target = block.bytes.empty() ? nullptr : block.bytes.data();
        std::memcpy(record.data() + block.pointerOffset, &target, sizeof target);
    }
}

// The first block whose pointer does not lie wholly inside the record; null when all do.
const ReportBlock* FirstMisplacedBlock(const std::vector<ReportBlock>& blocks, std::size_t recordSize)
{
    for (const ReportBlock& block : blocks)
        if (block.pointerOffset > recordSize || recordSize - block.pointerOffset < sizeof(char*))
            return &block;
    return nullptr;
}

// A device or alarm-panel report with copies of its sender, its record and
// the blocks the record points at.
class CAlarmDelivery : public Foundry::CTask
{
public:
    CAlarmDelivery(AlarmSource source, int command, const NVX_ALARMER& sender, std::vector<char> record,
                   unsigned int length, std::vector<ReportBlock> blocks)
        : m_source(source), m_nCommand(command), m_sender(sender), m_vecRecord(std::move(record)), m_nLength(length),
          m_vecBlocks(std::move(blocks))
    {
    }

    void Exec() override
    {
        details::CAlarmDispatcher::MarkLayerThread();
        PointAtBlocks(m_vecRecord, m_vecBlocks);
        details::CAlarmDispatcher& dispatcher = details::CAlarmDispatcher::Instance();
        details::CCallBackSlot<AlarmCallBack>& slot =
            m_source == AlarmSource::Device ? dispatcher.DeviceAlarms() : dispatcher.PanelAlarms();
        char* report = m_vecRecord.empty() ? nullptr : m_vecRecord.data();
        // The loop deletes this task once it has run, so a copy waits for a callback.
        if (!slot.Call(m_nCommand, static_cast<void*>(&m_sender), report, m_nLength))
            dispatcher.Cache(std::make_unique<CAlarmDelivery>(m_source, m_nCommand, m_sender, m_vecRecord, m_nLength,
                                                              m_vecBlocks));
    }

private:
    const AlarmSource m_source;
    const int m_nCommand;
    NVX_ALARMER m_sender;
    // The vector's storage comes from operator new, aligned for any record.
    std::vector<char> m_vecRecord;
    const unsigned int m_nLength;
    std::vector<ReportBlock> m_vecBlocks;
};

// An access-control event with copies of its record, its text and the
// blocks the record points at.
class CACSEventDelivery : public Foundry::CTask
{
public:
    CACSEventDelivery(const void* record, std::size_t size, const char* text, std::vector<ReportBlock> blocks)
        : m_vecRecord(static_cast<const char*>(record), static_cast<const char*>(record) + size),
          m_vecBlocks(std::move(blocks))
    {
        if (text)
            m_optText = text;
    }

    void Exec() override
    {
        details::CAlarmDispatcher::MarkLayerThread();
        PointAtBlocks(m_vecRecord, m_vecBlocks);
        // The vector's storage comes from operator new, aligned for any record of plain fields.
        auto* event = reinterpret_cast<Portico::struPorticoEventInfo*>(m_vecRecord.data());
        const char* text = m_optText ? m_optText->c_str() : nullptr;
        // The loop deletes this task once it has run, so a copy waits for a callback.
        details::CAlarmDispatcher& dispatcher = details::CAlarmDispatcher::Instance();
        if (!dispatcher.ACSEvents().Call(event, text))
            dispatcher.Cache(
                std::make_unique<CACSEventDelivery>(m_vecRecord.data(), m_vecRecord.size(), text, m_vecBlocks));
    }

private:
    std::vector<char> m_vecRecord;
    std::vector<ReportBlock> m_vecBlocks;
    std::optional<std::string> m_optText;
};

}  // namespace

bool DeliverAlarm(AlarmSource source, int command, const NVX_ALARMER& sender, const void* report, unsigned int length)
{
    if (!report && length != 0) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Alarm report of command 0x%x: no data for its %u bytes; dropped.",
                          static_cast<unsigned int>(command), length);
        return false;
    }
    const char* const bytes = static_cast<const char*>(report);
    details::CAlarmDispatcher::Instance().Post(std::make_unique<CAlarmDelivery>(
        source, command, sender, std::vector<char>(bytes, bytes + length), length, std::vector<ReportBlock>{}));
    return true;
}

bool DeliverAlarmWithBlocks(AlarmSource source, int command, const NVX_ALARMER& sender, const void* record,
                            std::size_t recordSize, unsigned int length, std::vector<ReportBlock> blocks)
{
    const unsigned int code = static_cast<unsigned int>(command);
    if (!record || recordSize == 0) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Alarm report of command 0x%x: no record for its %u bytes; dropped.",
                          code, length);
        return false;
    }
    if (const ReportBlock* misplaced = FirstMisplacedBlock(blocks, recordSize)) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger,
                          "Alarm report of command 0x%x: its %zu-byte record has no room for a pointer at byte "
                          "%zu; dropped.",
                          code, recordSize, misplaced->pointerOffset);
        return false;
    }
    const char* const bytes = static_cast<const char*>(record);
    std::vector<char> copy(bytes, bytes + recordSize);
    copy.resize(std::max<std::size_t>(recordSize, length));
    details::CAlarmDispatcher::Instance().Post(
        std::make_unique<CAlarmDelivery>(source, command, sender, std::move(copy), length, std::move(blocks)));
    return true;
}

bool DeliverACSEvent(const void* record, std::size_t size, const char* text)
{
    return DeliverACSEventWithBlocks(record, size, text, {});
}

bool DeliverACSEventWithBlocks(const void* record, std::size_t size, const char* text, std::vector<ReportBlock> blocks)
{
    if (!record || size == 0) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Access-control event without an event record; dropped.");
        return false;
    }
    if (const ReportBlock* misplaced = FirstMisplacedBlock(blocks, size)) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger,
                          "Access-control event: its %zu-byte record has no room for a pointer at byte %zu; dropped.",
                          size, misplaced->pointerOffset);
        return false;
    }
    details::CAlarmDispatcher::Instance().Post(
        std::make_unique<CACSEventDelivery>(record, size, text, std::move(blocks)));
    return true;
}

void WaitDelivered()
{
    details::CAlarmDispatcher::Instance().WaitDelivered();
}

}  // namespace lbx::sim
