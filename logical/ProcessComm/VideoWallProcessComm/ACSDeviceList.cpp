#include "logical/ProcessComm/VideoWallProcessComm/ACSDeviceList.h"

#include "CMarkup/MarkupSTL.h"

namespace Corvane {

void ACSDeviceList::Parse(const std::string& document)
{
    CMarkupSTL xml;
    if (!xml.SetDoc(document) || !xml.FindElem())
        return;
    while (xml.FindChildElem("deviceID"))
        vecDeviceIDs.push_back(xml.GetChildData());
    if (!vecDeviceIDs.empty())
        bValid = true;
}

}  // namespace Corvane
