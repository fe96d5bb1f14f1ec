#include "Featrix/PlaybackCapability.h"

#include <mutex>
#include <sstream>

#include "Featrix/FeatrixXml.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace Featrix {

namespace {

using details::ChildText;
using details::IsElement;
using details::kFeatrixLogger;

// The device does not answer the kind of document asked for.
constexpr int kCapabilityUnavailable = 23;

std::mutex& CapabilitySourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The simulated site's device logged in under loginID answers with the
// document its description gives for the kind, empty when it gives none.
bool AskSite(int loginID, int /*channelNo*/, const std::string& kind, std::string& document)
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return false;
    const auto found = device->capabilities.find(kind);
    document = found == device->capabilities.end() ? std::string() : found->second;
    return true;
}

CapabilitySource& CurrentCapabilitySource()
{
    static CapabilitySource source = AskSite;
    return source;
}

// The document of that kind from the device; false, with the error, when there is none.
bool AskCapability(int loginID, int channelNo, const char* kind, std::string& document, CapabilityError& error)
{
    CapabilitySource source;
    {
        std::lock_guard<std::mutex> lock(CapabilitySourceMutex());
        source = CurrentCapabilitySource();
    }
    if (source && loginID >= 0 && source(loginID, channelNo, kind, document)) {
        error = CapabilityError();
        return true;
    }
    error.iCode = kCapabilityUnavailable;
    error.strText = std::string("The device offers no ") + kind + ".";
    FOUNDRY_LOG_INFO(kFeatrixLogger, "Login %d channel %d: no %s.", loginID, channelNo, kind);
    return false;
}

// The ability read from the device's document of that kind; false, with the
// error, when there is none.
template <class Ability>
bool AskAbility(Ability& ability, CapabilityError& error, int loginID, int channelNo, const char* kind)
{
    std::string document;
    if (!AskCapability(loginID, channelNo, kind, document, error))
        return false;
    ability = Ability(document);
    return true;
}

// The root of a capability document; null for an empty text (the defaults).
const xmlNode* CapabilityRoot(const details::XmlDocument& document)
{
    return document ? xmlDocGetRootElement(document.get()) : nullptr;
}

details::XmlDocument ReadCapability(const std::string& text, const char* root)
{
    return text.empty() ? nullptr : details::ReadDocument(text, root, root);
}

bool ChildFlag(const xmlNode* parent, const char* name)
{
    return parent && ChildText(parent, name) == "true";
}

const xmlNode* FirstChild(const xmlNode* parent, const char* name)
{
    for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
        if (IsElement(child, name))
            return child;
    }
    return nullptr;
}

std::vector<std::string> ListOf(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

std::vector<int> NumbersOf(const std::string& text)
{
    std::vector<int> numbers;
    for (const std::string& item : ListOf(text)) {
        try {
            numbers.push_back(std::stoi(item));
        } catch (const std::exception&) {
            FOUNDRY_LOG_WARN(kFeatrixLogger, "\"%s\" is no number; left out.", item.c_str());
        }
    }
    return numbers;
}

// <TraversePlane> or <Intrusion>: isSupport, Human and Object feature lists.
bool ReadSmartSearch(const xmlNode* root, const char* name, HumanFeature& human, ObjectFeature& object)
{
    const xmlNode* node = FirstChild(root, name);
    if (!node)
        return false;
    human.vecFeatures = ListOf(ChildText(node, "Human"));
    object.vecFeatures = ListOf(ChildText(node, "Object"));
    return ChildFlag(node, "isSupport");
}

}  // namespace

void SetCapabilitySource(CapabilitySource source)
{
    std::lock_guard<std::mutex> lock(CapabilitySourceMutex());
    CurrentCapabilitySource() = source ? std::move(source) : CapabilitySource(AskSite);
}

BasicCapability::BasicCapability(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "BasicCapability");
    bDynamicAnalysisPlayback = ChildFlag(CapabilityRoot(xml), "isSupportDynamicAnalysisPlayback");
}

bool BasicCapability::GetBasicCapability(BasicCapability& ability, CapabilityError& error, int loginID)
{
    return AskAbility(ability, error, loginID, -1, "BasicCapability");
}

RecordAbility::RecordAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "RecordAbility");
    const xmlNode* root = CapabilityRoot(xml);
    bSupportLabel = ChildFlag(root, "isSupportLabel");
    bSupportATMCondition = ChildFlag(root, "isSupportATMCondition");
    bSupportPlayConvert = ChildFlag(root, "isSupportPlayConvert");
    for (const xmlNode* entry = FirstChild(FirstChild(root, "PlayConvert"), "Resolution"); entry; entry = entry->next) {
        if (!IsElement(entry, "Resolution"))
            continue;
        VideoResolutionEntryOfPlayConvert resolution;
        const std::vector<int> value = NumbersOf(ChildText(entry, "value"));
        resolution.iResolution = value.empty() ? 0 : value.front();
        resolution.vecBitRates = NumbersOf(ChildText(entry, "bitRates"));
        resolution.vecFrameRates = NumbersOf(ChildText(entry, "frameRates"));
        vecPlayConvert.push_back(resolution);
    }
    bSupportTraversePlane = ReadSmartSearch(root, "TraversePlane", traversePlaneHuman, traversePlaneObject);
    bSupportIntrusion = ReadSmartSearch(root, "Intrusion", intrusionHuman, intrusionObject);
}

bool RecordAbility::GetRecordAbility(RecordAbility& ability, CapabilityError& error, int loginID)
{
    return AskAbility(ability, error, loginID, -1, "RecordAbility");
}

ChannelInputAbility::ChannelInputAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "ChannelInputAbility");
    const xmlNode* list = FirstChild(CapabilityRoot(xml), "InputList");
    bInputList = list != nullptr;
    for (const xmlNode* child = list ? list->children : nullptr; child; child = child->next) {
        if (IsElement(child, "name")) {
            xmlChar* content = xmlNodeGetContent(child);
            vecInputNames.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
            xmlFree(content);
        }
    }
}

bool ChannelInputAbility::GetChannelInputAbility(ChannelInputAbility& ability, CapabilityError& error, int loginID,
                                                 int channelNo, const std::string& /*request*/)
{
    return AskAbility(ability, error, loginID, channelNo, "ChannelInputAbility");
}

FishEyeAbility::FishEyeAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "FishEyeAbility");
    bSupport = ChildFlag(CapabilityRoot(xml), "isSupport");
}

bool FishEyeAbility::GetFishEyeAbility(FishEyeAbility& ability, CapabilityError& error, int loginID, int channelNo,
                                       const std::string& /*request*/)
{
    return AskAbility(ability, error, loginID, channelNo, "FishEyeAbility");
}

ChannelInfoAbility::ChannelInfoAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "ChannelInfoAbility");
    bVantix = ChildFlag(CapabilityRoot(xml), "isSupportVantix");
}

bool ChannelInfoAbility::GetChannelInfoAbility(ChannelInfoAbility& ability, CapabilityError& error, int loginID,
                                               int channelNo, const std::string& /*request*/)
{
    return AskAbility(ability, error, loginID, channelNo, "ChannelInfoAbility");
}

}  // namespace Featrix
