#pragma once

#include <cstdint>
#include <string>

#include "Portico/PorticoEventInfo.h"
#include "libFoundry/Task.h"
#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/PublicInterface/AlarmType.h"
#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

struct ACSAlarmStruct;

// Each access-control event of the device-access layer becomes at most one
// access-control alarm: the gateway's record names the device, the event code
// and the pictures, the extension document describes the event. The event
// code decides the alarm type and whether the alarm is about the device, a
// door, a card reader, an alarm input or an arming region; codes outside the
// event table raise nothing. The document is the device's: it is read with
// bounds, and a malformed one is logged and leaves the record empty.
class CACSAlarmFactory
{
public:
    // The event code outside the table.
    static constexpr Alarm::AlarmType kUnknownEvent = Alarm::AlarmType(300000);
    // Bounds of what a device may send; a longer document is not read
    // (logged), a larger picture not kept (logged).
    static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
    static constexpr std::uint64_t kMaxPictureBytes = 0xC00000;

    struct RawACSAlarm
    {
        Portico::struPorticoEventInfo event{};  // the picture pointers cleared
        std::string text;
        std::uint32_t picID = IAlarm::kNoneID;
        std::uint32_t picID2 = IAlarm::kNoneID;
    };

    // One event waiting on the alarm-factory loop; from the task class's pool.
    class CACSAlarmTask final : public Foundry::CTask
    {
        CORVANE_DECLARE_ALARM_POOL()

    public:
        explicit CACSAlarmTask(const CACSAlarmFactory& factory) : m_factory(factory) {}
        // Gives the event's pictures back to the uploader unless an alarm
        // took them: a dropped or never run event keeps none.
        ~CACSAlarmTask() override;

        RawACSAlarm& Record() { return m_raw; }
        void Exec() override;

    private:
        const CACSAlarmFactory& m_factory;
        RawACSAlarm m_raw;
        bool m_bHandedOver = false;
    };

    CACSAlarmFactory() = default;
    virtual ~CACSAlarmFactory() = default;
    CACSAlarmFactory(const CACSAlarmFactory&) = delete;
    CACSAlarmFactory& operator=(const CACSAlarmFactory&) = delete;

    // On the device-access layer's thread: takes the pictures over to the
    // picture uploader (the record's pointers live only for the call) and
    // posts the event to the alarm-factory loop. A null text is an empty
    // document.
    virtual void ReceiveRawData(const Portico::struPorticoEventInfo& event, const char* text);

    // Fills out from the extension document; elements it does not know are
    // skipped, numbers that do not begin with a digit read as 0. False, and
    // logged, for a malformed document, whose fields closed before the fault
    // are filled all the same, and for an oversized one, of which none is;
    // true for an empty one.
    static bool ParseAlarmInfo(const std::string& text, ACSAlarmStruct& out);

    // The alarm type of a device event code and, through objectType, the
    // object it concerns; kUnknownEvent, objectType untouched, for a code
    // outside the table.
    static Alarm::AlarmType GetAlarmTypeAndObjTypeByEventCode(IAlarm::ObjectType& objectType, const int& eventCode);

private:
    // On the alarm-factory loop: builds the alarm and pushes it to the alarm
    // center (true), or drops the event.
    bool ProduceEIT(const RawACSAlarm& raw) const;
};

}  // namespace corvane
