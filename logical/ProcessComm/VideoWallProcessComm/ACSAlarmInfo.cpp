#include "logical/ProcessComm/VideoWallProcessComm/ACSAlarmInfo.h"

#include "logical/ProcessComm/VideoWallProcessComm/MessageFields.h"

namespace Corvane {
namespace {

using AlarmField = MessageField<ACSAlarmInfo>;
const AlarmField kAlarmFields[] = {
    {"AlarmMajor", [](ACSAlarmInfo& r, const std::string& t) { r.nAlarmMajor = ReadMessageNumber<std::int32_t>(t); }},
    {"AlarmMinor", [](ACSAlarmInfo& r, const std::string& t) { r.nAlarmMinor = ReadMessageNumber<std::int32_t>(t); }},
    {"AlarmTime", [](ACSAlarmInfo& r, const std::string& t) { r.nAlarmTime = ReadMessageNumber<std::int64_t>(t); }},
    {"DeviceId", [](ACSAlarmInfo& r, const std::string& t) { r.strDeviceId = t; }},
    {"DoorId", [](ACSAlarmInfo& r, const std::string& t) { r.strDoorId = t; }},
    {"CardReaderId", [](ACSAlarmInfo& r, const std::string& t) { r.strCardReaderId = t; }},
    {"AlarmInputId", [](ACSAlarmInfo& r, const std::string& t) { r.strAlarmInputId = t; }},
};

}  // namespace

void ACSAlarmInfo::Parse(const std::string& document)
{
    CMarkupSTL xml;
    if (xml.SetDoc(document) && xml.FindElem() && ReadMessageFields(xml, *this, kAlarmFields))
        bValid = true;
}

}  // namespace Corvane
