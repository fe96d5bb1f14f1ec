#include "Featrix/PictureSearchDescriptions.h"

#include "Featrix/CapabilityDocument.h"

// The text a record is built from is an XML document rooted in the record's
// name; its children name the fields (searchID, searchResultPosition,
// maxResults, startTime, endTime, and each record's own), lists hold their
// elements under <...List>. A malformed text is logged and gives the defaults.
namespace Featrix {

// Named: the library builds as one unit, where unnamed helpers of files meet.
namespace search_descriptions {

using details::ChildFlag;
using details::ChildNumber;
using details::ChildText;
using details::FirstChild;
using details::IsElement;
using details::ReadCapability;

// The root of the text's document, kept alive by document; null for an
// empty or malformed text.
const xmlNode* RootOf(const std::string& text, const char* root, details::XmlDocument& document)
{
    document = ReadCapability(text, root);
    return details::CapabilityRoot(document);
}

void ReadText(const xmlNode* node, const char* name, std::string& field)
{
    if (FirstChild(node, name))
        field = ChildText(node, name);
}

void ReadNumber(const xmlNode* node, const char* name, int& field)
{
    field = ChildNumber(node, name).value_or(field);
}

void ReadFlag(const xmlNode* node, const char* name, bool& field)
{
    if (FirstChild(node, name))
        field = ChildFlag(node, name);
}

void ReadWindow(const xmlNode* node, SearchWindow& window)
{
    ReadText(node, "searchID", window.strSearchID);
    ReadNumber(node, "searchResultPosition", window.iSearchResultPosition);
    ReadNumber(node, "maxResults", window.iMaxResults);
    ReadText(node, "startTime", window.strStartTime);
    ReadText(node, "endTime", window.strEndTime);
}

void ReadChannelID(const xmlNode* node, int& channel)
{
    ReadNumber(node, "id", channel);
}

void ReadFCMode(const xmlNode* node, FCMode& mode)
{
    ReadNumber(node, "similarity", mode.iSimilarity);
    ReadText(node, "modelData", mode.strModelData);
}

void ReadPictureInfo(const xmlNode* node, PictureInfo& info)
{
    ReadText(node, "FDID", info.strFDID);
    ReadText(node, "PID", info.strPID);
}

void ReadHumanMode(const xmlNode* node, HumanMode& mode)
{
    ReadText(node, "ageGroup", mode.strAgeGroup);
    ReadText(node, "gender", mode.strGender);
    ReadText(node, "jacketColor", mode.strJacketColor);
    ReadText(node, "glass", mode.strGlass);
    ReadText(node, "bag", mode.strBag);
    ReadText(node, "ride", mode.strRide);
    ReadNumber(node, "similarity", mode.iSimilarity);
    ReadText(node, "modelData", mode.strModelData);
}

void ReadVehicleMode(const xmlNode* node, VehicleMode& mode)
{
    ReadText(node, "plate", mode.strPlate);
    ReadNumber(node, "brand", mode.iBrand);
    ReadText(node, "color", mode.strColor);
    ReadText(node, "vehicleType", mode.strVehicleType);
}

// The <name> elements under <list>, each read by read.
template <class Element, class Read>
std::vector<Element> ReadList(const xmlNode* parent, const char* list, const char* name, Read read)
{
    std::vector<Element> elements;
    const xmlNode* holder = FirstChild(parent, list);
    for (const xmlNode* child = holder ? holder->children : nullptr; child; child = child->next) {
        if (!IsElement(child, name))
            continue;
        Element element;
        read(child, element);
        elements.push_back(element);
    }
    return elements;
}

// An element record from its own text.
template <class Element, class Read>
void ReadElement(const std::string& text, const char* root, Element& element, Read read)
{
    details::XmlDocument document;
    if (const xmlNode* node = RootOf(text, root, document))
        read(node, element);
}

}  // namespace search_descriptions

Channel::Channel(const std::string& text)
{
    search_descriptions::ReadElement(text, "Channel", iChannelID, search_descriptions::ReadChannelID);
}

HumanChannel::HumanChannel(const std::string& text)
{
    search_descriptions::ReadElement(text, "HumanChannel", iChannelID, search_descriptions::ReadChannelID);
}

VehicleChannel::VehicleChannel(const std::string& text)
{
    search_descriptions::ReadElement(text, "VehicleChannel", iChannelID, search_descriptions::ReadChannelID);
}

FCMode::FCMode(const std::string& text)
{
    search_descriptions::ReadElement(text, "FCMode", *this, search_descriptions::ReadFCMode);
}

PictureInfo::PictureInfo(const std::string& text)
{
    search_descriptions::ReadElement(text, "PictureInfo", *this, search_descriptions::ReadPictureInfo);
}

HumanMode::HumanMode(const std::string& text)
{
    search_descriptions::ReadElement(text, "HumanMode", *this, search_descriptions::ReadHumanMode);
}

VehicleMode::VehicleMode(const std::string& text)
{
    search_descriptions::ReadElement(text, "VehicleMode", *this, search_descriptions::ReadVehicleMode);
}

FCRecognitionSearchDescriptionXML::FCRecognitionSearchDescriptionXML(const std::string& text)
{
    using namespace search_descriptions;
    details::XmlDocument document;
    const xmlNode* root = RootOf(text, "FCRecognitionSearchDescription", document);
    if (!root)
        return;
    ReadWindow(root, *this);
    ReadText(root, "eventType", strEventType);
    vecFCMode = ReadList<FCMode>(root, "FCModeList", "FCMode", ReadFCMode);
    vecPictureInfo = ReadList<PictureInfo>(root, "PictureInfoList", "PictureInfo", ReadPictureInfo);
    vecChannel = ReadList<Channel>(root, "ChannelList", "Channel", [](const xmlNode* node, Channel& channel) {
        ReadChannelID(node, channel.iChannelID);
    });
    ReadNumber(root, "resultsToShow", iResultsToShow);
    ReadFlag(root, "byPicture", bByPicture);
    ReadFlag(root, "faceLibrary", bFaceLibrary);
}

HumanRecognitionSearchDescriptionXML::HumanRecognitionSearchDescriptionXML(const std::string& text)
{
    using namespace search_descriptions;
    details::XmlDocument document;
    const xmlNode* root = RootOf(text, "HumanRecognitionSearchDescription", document);
    if (!root)
        return;
    ReadWindow(root, *this);
    ReadFlag(root, "falseAlarm", bFalseAlarm);
    vecHumanMode = ReadList<HumanMode>(root, "HumanModeList", "HumanMode", ReadHumanMode);
    ReadText(root, "eventType", strEventType);
    vecHumanChannel = ReadList<HumanChannel>(
        root, "HumanChannelList", "HumanChannel",
        [](const xmlNode* node, HumanChannel& channel) { ReadChannelID(node, channel.iChannelID); });
    ReadNumber(root, "resultsToShow", iResultsToShow);
}

VehicleRecognitionSearchDescriptionXML::VehicleRecognitionSearchDescriptionXML(const std::string& text)
{
    using namespace search_descriptions;
    details::XmlDocument document;
    const xmlNode* root = RootOf(text, "VehicleRecognitionSearchDescription", document);
    if (!root)
        return;
    ReadWindow(root, *this);
    ReadText(root, "eventType", strEventType);
    vecVehicleMode = ReadList<VehicleMode>(root, "VehicleModeList", "VehicleMode", ReadVehicleMode);
    vecVehicleChannel = ReadList<VehicleChannel>(
        root, "VehicleChannelList", "VehicleChannel",
        [](const xmlNode* node, VehicleChannel& channel) { ReadChannelID(node, channel.iChannelID); });
    ReadNumber(root, "resultsToShow", iResultsToShow);
}

CaptureSearchDescription::CaptureSearchDescription(const std::string& text)
{
    using namespace search_descriptions;
    details::XmlDocument document;
    const xmlNode* root = RootOf(text, "CaptureSearchDescription", document);
    if (!root)
        return;
    ReadWindow(root, *this);
    if (FirstChild(root, "channels"))
        vecChannels = details::ListOf(ChildText(root, "channels"));
    ReadText(root, "ageGroup", strAgeGroup);
    ReadText(root, "gender", strGender);
    ReadText(root, "glass", strGlass);
    ReadText(root, "smile", strSmile);
    ReadText(root, "mask", strMask);
    ReadNumber(root, "resultsToShow", iResultsToShow);
}

FaceDataSearchCond::FaceDataSearchCond(const std::string& text)
{
    using namespace search_descriptions;
    details::XmlDocument document;
    const xmlNode* root = RootOf(text, "FaceDataSearchCond", document);
    if (!root)
        return;
    ReadWindow(root, *this);
    ReadText(root, "name", strName);
}

}  // namespace Featrix
