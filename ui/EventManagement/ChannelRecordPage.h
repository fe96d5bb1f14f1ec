#pragma once

// What the camera pages that keep one device record per channel share over
// the camera page cycle (video loss, tampering, motion, PIR, VCA exception):
// the record the widgets edit and the one read from the device, reset,
// compared bytewise, committed and reverted whole; where the cycle finds the
// enable byte, handle type and schedule; and the alarm-output list kept as
// read or put back. Reading, writing and the meaning of the lists stay the
// page's own.

#include <cstdint>
#include <cstring>

#include "ui/EventManagement/CameraEventConfigBase.h"

template <class Record, auto Enable, auto AlarmOuts>
class CChannelRecordPage : public CCameraEventConfigBase
{
public:
    CChannelRecordPage(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets, const Traits& traits,
                       const Record& fresh = Record{})
        : CCameraEventConfigBase(form, parent, widgets, traits), m_struFresh(fresh), m_struRecord(fresh),
          m_struBaseline(fresh)
    {
    }

protected:
    void ResetEventRecords() override
    {
        m_struRecord = m_struFresh;
        m_struBaseline = m_struFresh;
    }

    bool EventRecordsChanged() const override
    {
        return std::memcmp(&m_struRecord, &m_struBaseline, sizeof(Record)) != 0;
    }

    void CommitEventRecords() override { m_struBaseline = m_struRecord; }
    void RevertEventRecords() override { m_struRecord = m_struBaseline; }

    // A wider enable word is edited in its low byte; the page's read-back
    // settles the whole word.
    RecordFields Fields(bool baseline) override
    {
        Record& record = baseline ? m_struBaseline : m_struRecord;
        RecordFields fields;
        fields.pEnable = reinterpret_cast<std::uint8_t*>(&(record.*Enable));
        fields.pHandleType = reinterpret_cast<std::uint8_t*>(&record.dwHandleType);
        fields.pSchedule = &record.struAlarmTime[0][0];
        return fields;
    }

    bool AlarmOutsAsBaseline() const override
    {
        return std::memcmp(m_struRecord.*AlarmOuts, m_struBaseline.*AlarmOuts, sizeof(m_struRecord.*AlarmOuts)) == 0;
    }

    void RestoreAlarmOuts() override
    {
        std::memcpy(m_struRecord.*AlarmOuts, m_struBaseline.*AlarmOuts, sizeof(m_struRecord.*AlarmOuts));
    }

    // What a reset or a failed read leaves.
    const Record m_struFresh;
    Record m_struRecord;
    Record m_struBaseline;
};
