#include "logical/ProcessComm/VideoWallProcessComm/ACSEntity.h"

#include "logical/ProcessComm/VideoWallProcessComm/MessageFields.h"

namespace Corvane {
namespace {

const char* const kIdNames[] = {"doorId", "cardReaderId", "alarmInputId", "zoneInputId"};
const char* const kParentIdNames[] = {"parentId"};
const char* const kNameNames[] = {"doorName", "cardReaderName", "alarmInputName", "zoneInputName"};
const char* const kNoNames[] = {"doorNo", "cardReaderNo", "alarmInputNo", "zoneInputNo"};

}  // namespace

void ACSEntity::Parse(const std::string& document)
{
    CMarkupSTL xml;
    if (!xml.SetDoc(document) || !xml.FindElem())
        return;
    bool found = ReadFirstChild(xml, kIdNames, strID);
    found = ReadFirstChild(xml, kParentIdNames, strParentID) || found;
    found = ReadFirstChild(xml, kNameNames, strName) || found;
    std::string number;
    if (ReadFirstChild(xml, kNoNames, number))
        nNo = ReadMessageNumber<std::int32_t>(number);
    if (found)
        bValid = true;
}

}  // namespace Corvane
