#include "Featrix/PlaybackCapability.h"

#include <algorithm>

#include "Featrix/CapabilityDocument.h"
#include "libFoundry/Log.h"

namespace Featrix {

namespace {

using details::AskAbility;
using details::CapabilityRoot;
using details::ChildFlag;
using details::ChildNumber;
using details::ChildText;
using details::FirstChild;
using details::IsElement;
using details::ListOf;
using details::NumbersOf;
using details::ReadCapability;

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

// An element holding a comma list of option strings: whether it is there,
// and its options.
bool ReadOptions(const xmlNode* parent, const char* name, std::vector<std::string>& options)
{
    if (!FirstChild(parent, name))
        return false;
    options = ListOf(ChildText(parent, name));
    return true;
}

// The most outputs an event record links.
constexpr int kMaxAlarmOutputs = 4128;

// <name> with <first> and <last>; absent (logged when the element is there)
// unless 1 <= first <= last and the range holds at most kMaxAlarmOutputs.
NumberRange ReadNumberRange(const xmlNode* parent, const char* name)
{
    NumberRange range;
    const xmlNode* node = FirstChild(parent, name);
    if (!node)
        return range;
    const std::optional<int> first = ChildNumber(node, "first");
    const std::optional<int> last = ChildNumber(node, "last");
    if (!first || !last || *first < 1 || *last < *first || *last - *first >= kMaxAlarmOutputs) {
        FOUNDRY_LOG_WARN(details::kFeatrixLogger, "The %s range is no range of at most %d outputs; left out.", name,
                         kMaxAlarmOutputs);
        return range;
    }
    range = {true, *first, *last};
    return range;
}

int RangeSize(const NumberRange& range)
{
    return range.bPresent && range.iFirst <= range.iLast ? range.iLast - range.iFirst + 1 : 0;
}

}  // namespace

BasicCapability::BasicCapability(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "BasicCapability");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    bDynamicAnalysisPlayback = ChildFlag(root, "isSupportDynamicAnalysisPlayback");
    const xmlNode* record = FirstChild(root, "RecordCap");
    bRecordBlock = record != nullptr;
    bRecordRedundancy = ChildFlag(record, "isSupportRedundancy");
    alarmOutputs = ReadNumberRange(root, "AlarmOutput");
    extendedAlarmOutputs = ReadNumberRange(root, "ExtendedAlarmOutput");
    sirens = ReadNumberRange(root, "Siren");
    iAlarmStatusReboot = ChildNumber(root, "alarmStatusReboot").value_or(0);
    bHeatMap = ChildFlag(root, "isSupportHeatMap");
    bPeopleCounting = ChildFlag(root, "isSupportPeopleCounting");
    bVehicleInfo = ChildFlag(root, "isSupportVehicleInfo");
    b3DPTZ = ChildFlag(root, "isSupport3DPTZ");
}

bool BasicCapability::AlarmStatusNeedsReboot() const
{
    return iAlarmStatusReboot == 1 || iAlarmStatusReboot == 2;
}

int BasicCapability::AlarmOutputCount() const
{
    return std::min(RangeSize(alarmOutputs) + RangeSize(extendedAlarmOutputs), kMaxAlarmOutputs);
}

bool BasicCapability::GetBasicCapability(BasicCapability& ability, CapabilityError& error, int loginID)
{
    return AskAbility(ability, error, loginID, -1, "BasicCapability");
}

RecordAbility::RecordAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "RecordAbility");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    const std::optional<int> slots = ChildNumber(root, "timeSlotNum");
    if (slots && *slots > 0)
        iTimeSlotNum = *slots;
    if (const xmlNode* lock = FirstChild(root, "LockDuration")) {
        const std::optional<int> minimum = ChildNumber(lock, "min");
        const std::optional<int> maximum = ChildNumber(lock, "max");
        bLockDuration = minimum && maximum && *minimum <= *maximum;
        iLockDurationMin = bLockDuration ? *minimum : 0;
        iLockDurationMax = bLockDuration ? *maximum : 0;
    }
    bSupportLabel = ChildFlag(root, "isSupportLabel");
    bSupportATMCondition = ChildFlag(root, "isSupportATMCondition");
    bSupportPlayConvert = ChildFlag(root, "isSupportPlayConvert");
    for (const xmlNode* entry = FirstChild(FirstChild(root, "PlayConvert"), "Resolution"); entry; entry = entry->next) {
        if (!IsElement(entry, "Resolution"))
            continue;
        VideoResolutionEntryOfPlayConvert resolution;
        const std::vector<int> value = NumbersOf(ChildText(entry, "value"));
        resolution.iResolution = value.empty() ? 0 : value.front();
        resolution.strResolutionName = ChildText(entry, "name");
        resolution.vecBitRates = NumbersOf(ChildText(entry, "bitRates"));
        resolution.vecFrameRates = NumbersOf(ChildText(entry, "frameRates"));
        // A device without a bit-rate list gives a range with its default.
        if (const xmlNode* range = FirstChild(entry, "BitRateRange")) {
            const std::optional<int> minimum = ChildNumber(range, "min");
            const std::optional<int> maximum = ChildNumber(range, "max");
            const std::optional<int> fallback = ChildNumber(range, "default");
            resolution.bBitRateList = !(minimum && maximum && *minimum <= *maximum);
            if (!resolution.bBitRateList) {
                resolution.iMinBitRate = *minimum;
                resolution.iMaxBitRate = *maximum;
                resolution.iDefaultBitRate = std::clamp(fallback.value_or(*minimum), *minimum, *maximum);
            }
        }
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
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    const xmlNode* list = FirstChild(root, "InputList");
    bInputList = list != nullptr;
    for (const xmlNode* child = list ? list->children : nullptr; child; child = child->next) {
        if (IsElement(child, "name")) {
            xmlChar* content = xmlNodeGetContent(child);
            vecInputNames.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
            xmlFree(content);
        }
    }
    const xmlNode* record = FirstChild(root, "RecordCfg");
    bRecordBlock = record != nullptr;
    bPreRecordTime = ReadOptions(record, "PreRecordTime", vecPreRecordTimes);
    bPostRecordTime = ReadOptions(record, "PostRecordTime", vecPostRecordTimes);
    bStreamType = ReadOptions(record, "StreamType", vecStreamTypes);
    bRedundancy = ChildFlag(record, "isSupportRedundancy");
    bAudioRecord = ChildFlag(record, "isSupportAudio");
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
