#include "Featrix/SmartCapability.h"

#include <algorithm>

#include "Featrix/CapabilityDocument.h"

namespace Featrix {

namespace {

using details::AskAbility;
using details::CapabilityRoot;
using details::ChildFlag;
using details::ChildText;
using details::FirstChild;
using details::ListOf;
using details::ReadPTZParts;
using details::ReadCapability;
using details::ReadRange;

// The event records hold 8 regions and 8 segments a day.
constexpr int kSmartRegions = 8;
constexpr int kSmartSegmentsPerDay = 8;

// The queries that take the word by value: the error code is not given back.
template <class Ability>
bool AskByValue(Ability& ability, int loginID, unsigned int channelNo, const char* kind)
{
    unsigned int error = 0;
    return AskAbility(ability, error, loginID, static_cast<int>(channelNo), kind);
}

}  // namespace

EventTriggerCap::EventTriggerCap(const std::string& document)
{
    bValid = CapabilityRoot(ReadCapability(document, "EventTriggerCap")) != nullptr;
}

bool EventTriggerCap::GetEventTriggerCapAbility(EventTriggerCap& ability, unsigned int /*word*/, int loginID,
                                                unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "EventTriggerCap");
}

ScheduleCap::ScheduleCap(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "ScheduleCap");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    const int segments = details::ReadBoundedNumber(root, "maxSegmentsPerDay", 0, kSmartSegmentsPerDay, -1);
    bSegments = segments >= 0;
    iMaxSegmentsPerDay = bSegments ? segments : kSmartSegmentsPerDay;
}

bool ScheduleCap::GetScheduleCapAbility(ScheduleCap& ability, unsigned int type, unsigned int /*word*/, int loginID,
                                        unsigned int channelNo)
{
    const std::string kind = "ScheduleCap_" + std::to_string(type);
    return AskByValue(ability, loginID, channelNo, kind.c_str());
}

RegionCapability::RegionCapability(const std::string& document, const char* root, const char* thresholdName)
{
    const details::XmlDocument xml = ReadCapability(document, root);
    const xmlNode* node = CapabilityRoot(xml);
    bValid = node != nullptr;
    bSupport = ChildFlag(node, "isSupport");
    sensitivity = ReadRange(node, "Sensitivity");
    threshold = ReadRange(node, thresholdName);
    iRegionCount = details::ReadClampedCount(node, "maxRegionNum", kSmartRegions);
    bPtzControl = ChildFlag(node, "isSupportPTZ");
}

RegionEntranceCap::RegionEntranceCap(const std::string& document)
    : RegionCapability(document, "RegionEntranceCap", "Duration")
{
}

bool RegionEntranceCap::GetRegionEntranceAbility(RegionEntranceCap& ability, unsigned int /*word*/, int loginID,
                                                 unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "RegionEntranceCap");
}

RegionExitingCap::RegionExitingCap(const std::string& document)
    : RegionCapability(document, "RegionExitingCap", "Duration")
{
}

bool RegionExitingCap::GetRegionExitingAbility(RegionExitingCap& ability, unsigned int /*word*/, int loginID,
                                               unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "RegionExitingCap");
}

RegionGroupCap::RegionGroupCap(const std::string& document) : RegionCapability(document, "RegionGroupCap", "Rate") {}

bool RegionGroupCap::GetRegionGroupAbility(RegionGroupCap& ability, unsigned int /*word*/, int loginID,
                                           unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "RegionGroupCap");
}

RegionBaggageCap::RegionBaggageCap(const std::string& document)
    : RegionCapability(document, "RegionBaggageCap", "Duration")
{
}

bool RegionBaggageCap::GetRegionBaggageAbility(RegionBaggageCap& ability, unsigned int /*word*/, int loginID,
                                               unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "RegionBaggageCap");
}

RegionLoiteringCap::RegionLoiteringCap(const std::string& document)
    : RegionCapability(document, "RegionLoiteringCap", "Duration")
{
}

bool RegionLoiteringCap::GetRegionLoiteringAbility(RegionLoiteringCap& ability, unsigned int /*word*/, int loginID,
                                                   unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "RegionLoiteringCap");
}

RegionRapidCap::RegionRapidCap(const std::string& document) : RegionCapability(document, "RegionRapidCap", "Duration")
{
}

bool RegionRapidCap::GetRegionRapidAbility(RegionRapidCap& ability, unsigned int /*word*/, int loginID,
                                           unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "RegionRapidCap");
}

RegionParkingCap::RegionParkingCap(const std::string& document)
    : RegionCapability(document, "RegionParkingCap", "Duration")
{
}

bool RegionParkingCap::GetRegionParkingAbility(RegionParkingCap& ability, unsigned int /*word*/, int loginID,
                                               unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "RegionParkingCap");
}

RegionUnBaggageCap::RegionUnBaggageCap(const std::string& document)
    : RegionCapability(document, "RegionUnBaggageCap", "Duration")
{
}

bool RegionUnBaggageCap::GetRegionUnBaggageAbility(RegionUnBaggageCap& ability, unsigned int /*word*/, int loginID,
                                                   unsigned int channelNo)
{
    return AskByValue(ability, loginID, channelNo, "RegionUnBaggageCap");
}

PTZAbility::PTZAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "PTZAbility");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    bPtz = ChildFlag(root, "isSupport");
    const xmlNode* lock = FirstChild(root, "PTZLock");
    bLock = ChildFlag(lock, "isSupport");
    if (lock)
        vecLockEvents = ListOf(ChildText(lock, "eventTypes"));
    ReadPTZParts(root, *this);
}

bool PTZAbility::GetPTZAbility(PTZAbility& ability, unsigned int& word, int loginID, int channelNo)
{
    return AskAbility(ability, word, loginID, channelNo, "PTZAbility");
}

bool PTZAbility::ListsLockEvent(const std::string& keyword) const
{
    return std::find(vecLockEvents.begin(), vecLockEvents.end(), keyword) != vecLockEvents.end();
}

}  // namespace Featrix
