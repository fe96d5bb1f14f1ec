#include "logical/ProcessComm/VideoWallProcessComm/ACSDevice.h"

#include "logical/ProcessComm/VideoWallProcessComm/MessageFields.h"

namespace Corvane {
namespace {

using DeviceField = MessageField<ACSDevice>;
const DeviceField kDeviceFields[] = {
    {"deviceId", [](ACSDevice& d, const std::string& t) { d.strDeviceId = t; }},
    {"deviceName", [](ACSDevice& d, const std::string& t) { d.strDeviceName = t; }},
    {"deviceType", [](ACSDevice& d, const std::string& t) { d.nDeviceType = ReadMessageNumber<std::int32_t>(t); }},
    {"deviceIp", [](ACSDevice& d, const std::string& t) { d.strDeviceIp = t; }},
    {"devicePort", [](ACSDevice& d, const std::string& t) { d.nPort = ReadMessageNumber<std::int32_t>(t); }},
    {"userName", [](ACSDevice& d, const std::string& t) { d.strUserName = t; }},
    {"password", [](ACSDevice& d, const std::string& t) { d.strPassword = t; }},
    {"serials", [](ACSDevice& d, const std::string& t) { d.strSerials = t; }},
};

struct EntityList
{
    const char* listName;
    const char* itemName;
    std::vector<ACSEntity> ACSDevice::*entities;
};
const EntityList kEntityLists[] = {
    {"doorList", "door", &ACSDevice::vecDoors},
    {"cardReaderList", "cardReader", &ACSDevice::vecCardReaders},
    {"alarmInputList", "alarmInput", &ACSDevice::vecAlarmInputs},
    {"zoneInputList", "zoneInput", &ACSDevice::vecZoneInputs},
};

// Positioned on the list as the child of the device; leaves it there.
void ReadEntities(CMarkupSTL& xml, const char* itemName, std::vector<ACSEntity>& entities)
{
    xml.IntoElem();
    while (xml.FindChildElem(itemName)) {
        xml.IntoElem();
        ACSEntity entity(xml.GetSubDoc());
        xml.OutOfElem();
        if (entity.bValid)
            entities.push_back(std::move(entity));
    }
    xml.OutOfElem();
}

}  // namespace

void ACSDevice::Parse(const std::string& document)
{
    CMarkupSTL xml;
    if (!xml.SetDoc(document) || !xml.FindElem())
        return;
    bool found = ReadMessageFields(xml, *this, kDeviceFields);
    for (const EntityList& list : kEntityLists) {
        if (xml.FindChildElem(list.listName)) {
            ReadEntities(xml, list.itemName, this->*list.entities);
            found = true;
        }
    }
    if (found)
        bValid = true;
}

}  // namespace Corvane
