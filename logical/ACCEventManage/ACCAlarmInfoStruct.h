#pragma once

#include <ctime>
#include <string>

#include <QMetaType>

namespace ACC {

// One access-control alarm as the cross-device linkage sees it. Of its fields
// only the event type and code, the main type, the device GUID, the door,
// card-reader and alarm-input numbers and the card number decide anything;
// the others describe the alarm to whoever receives the record. Carried by
// queued signals under the meta type name "ACC::ACCAlarmInfoStruct".
struct ACCAlarmInfoStruct
{
    std::string strAlarmId;
    int iMainType = -1;
    int iSubType = -1;
    int iEventCode = -1;
    std::time_t tmAlarmTime = 0;
    std::string strDeviceGuid;
    std::string strDeviceName;
    int iSubDevNo = -1;
    int iDoorNo = 0;
    std::string strDoorId;
    std::string strDoorName;
    int iCardReaderKind = 0;
    int iCardReaderNo = 0;
    std::string strCardReaderId;
    std::string strCardReaderName;
    int iAlarmInNo = 0;
    std::string strAlarmInId;
    std::string strAlarmInName;
    int iAlarmOutNo = 0;
    std::string strCardNo;
    std::string strPersonName;
    std::string strPersonId;
    int iInOut = 0;
    int iVerifyNo = 0;
    int iRoleId = 0;
    int iWhiteListNo = 0;
    int iReportChannel = 0;
    int iEventAlarmInNo = 0;
    std::string strPictureUrl;
    int iEventType = 0;
    unsigned int uSerialNo = 0;
    std::string strIdCardName;
    std::string strIdCardBirth;
    std::string strIdCardAddress;
    std::string strIdCardNo;
    std::string strIdCardAuthority;
    std::string strIdCardStartDate;
    std::string strIdCardEndDate;
    int iIdCardSex = 0;
    int iIdCardNation = 1;
    int iIdCardTermOfValidity = 0;
    int iEntryTimes = 0;
    int iExitTimes = 0;
};

}  // namespace ACC

Q_DECLARE_METATYPE(ACC::ACCAlarmInfoStruct)
