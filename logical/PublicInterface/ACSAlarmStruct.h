#pragma once

// One access-control event as its device describes it in the event's
// extension document; each field is named after the element that fills it.
// Every field starts at 0 or empty.

#include <cstdint>
#include <string>

namespace corvane {

struct ACSAlarmStruct
{
    // The holder's identity card, from the children of ExtEventIdentityCardInfo.
    struct IdentityCardInfo
    {
        std::string Name;
        int Sex = 0;
        int Nation = 0;
        std::string Birth;
        std::string Address;
        std::string IdNum;
        std::string IssuingAuthority;
        int TermOfValidity = 0;
        std::string StartDate;
        std::string EndDate;
    };

    int ExtEventType = 0;
    int ExtEventMainDevID = 0;
    // The device event code; the factory keeps the gateway record's code here.
    int ExtEventCode = 0;
    int ExtEventTrigger = 0;
    int ExtEventDoorID = 0;
    int ExtEventSubDevID = 0;
    int ExtEventReaderID = 0;
    int ExtEventCardReaderKind = 0;
    std::string ExtEventCardNo;
    int ExtEventInOut = 0;
    int ExtEventVerifyID = 0;
    int ExtEventRoleID = 0;
    int ExtEventEventAlarmInID = 0;
    int ExtEventAlarmOutID = 0;
    int ExtEventAlarmInID = 0;
    std::string ExtEventPictureURL;
    int ExtEventWhiteListNo = 0;
    int ExtEventReportChannel = 0;
    std::string ExtEventMac;
    int ExtEventSwipeCardType = 0;
    int ExtEventCardType = 0;
    int ExtEventDistractID = 0;
    std::uint32_t ExtEventSerialNo = 0;
    int ExtEventCaptureChannel = 0;
    IdentityCardInfo ExtEventIdentityCardInfo;
    // The people counting of the event, from the children of ExtEventCustomerNumInfo.
    int AccessChannel = 0;
    int EntryTimes = 0;
    int ExitTimes = 0;
    int TotalTimes = 0;
};

}  // namespace corvane
