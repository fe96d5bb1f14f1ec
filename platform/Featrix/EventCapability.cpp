#include "Featrix/EventCapability.h"

#include <optional>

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
using details::kFeatrixLogger;
using details::ListOf;
using details::ReadCapability;

// The arm schedules hold 8 segments a day; the expert record 24 areas.
constexpr int kMaxSegmentsPerDay = 8;
constexpr int kMaxExpertAreas = 24;

// <name> with <min> and <max>, when both are numbers and min <= max; a
// broken one is logged and left out.
std::optional<AbilityBounds> ReadBounds(const xmlNode* parent, const char* name)
{
    const xmlNode* node = FirstChild(parent, name);
    if (!node)
        return std::nullopt;
    const std::optional<int> minimum = ChildNumber(node, "min");
    const std::optional<int> maximum = ChildNumber(node, "max");
    if (!minimum || !maximum || *minimum > *maximum) {
        FOUNDRY_LOG_WARN(kFeatrixLogger, "The %s range is no range; left out.", name);
        return std::nullopt;
    }
    return AbilityBounds{*minimum, *maximum};
}

AbilityRange ReadRange(const xmlNode* parent, const char* name)
{
    const std::optional<AbilityBounds> bounds = ReadBounds(parent, name);
    return bounds ? AbilityRange{true, bounds->iMin, bounds->iMax} : AbilityRange();
}

// The device's number when it is one the records can hold, else the fallback.
int ReadBoundedNumber(const xmlNode* parent, const char* name, int low, int high, int fallback)
{
    if (!FirstChild(parent, name))
        return fallback;
    const std::optional<int> number = ChildNumber(parent, name);
    if (number && *number >= low && *number <= high)
        return *number;
    FOUNDRY_LOG_WARN(kFeatrixLogger, "%s \"%s\" is not within %d to %d; %d is taken.", name,
                     ChildText(parent, name).c_str(), low, high, fallback);
    return fallback;
}

int ReadSegments(const xmlNode* parent)
{
    return ReadBoundedNumber(parent, "maxSegmentsPerDay", 0, kMaxSegmentsPerDay, kMaxSegmentsPerDay);
}

// An element holding a comma list of words: whether it is there, and its words.
bool ReadWords(const xmlNode* parent, const char* name, std::vector<std::string>& words)
{
    if (!FirstChild(parent, name))
        return false;
    words = ListOf(ChildText(parent, name));
    return true;
}

EventCapability ReadEvent(const xmlNode* root, const char* name)
{
    EventCapability event;
    const xmlNode* node = FirstChild(root, name);
    if (!node)
        return event;
    event.bSupport = ChildFlag(node, "isSupport");
    event.sensitivity = ReadRange(node, "Sensitivity");
    event.iMaxSegmentsPerDay = ReadSegments(node);
    event.bRecordLinkage = ChildFlag(node, "isSupportRecordLinkage");
    return event;
}

AudioExceptionCapability ReadAudioException(const xmlNode* root)
{
    AudioExceptionCapability audio;
    static_cast<EventCapability&>(audio) = ReadEvent(root, "AudioException");
    const xmlNode* node = FirstChild(root, "AudioException");
    audio.threshold = ReadRange(node, "Threshold");
    const xmlNode* drop = FirstChild(node, "SteepDrop");
    audio.bSteepDrop = ChildFlag(drop, "isSupport");
    audio.steepDropSensitivity = ReadRange(drop, "Sensitivity");
    return audio;
}

DayNightSwitchCapability ReadSwitch(const xmlNode* expert, const char* name)
{
    DayNightSwitchCapability mode;
    const xmlNode* node = FirstChild(expert, name);
    if (!node)
        return mode;
    const std::optional<AbilityBounds> ranges[] = {
        ReadBounds(node, "DayProportion"), ReadBounds(node, "DaySensitivity"), ReadBounds(node, "NightProportion"),
        ReadBounds(node, "NightSensitivity")};
    mode.bRanges = ranges[0] && ranges[1] && ranges[2] && ranges[3];
    if (mode.bRanges) {
        mode.dayProportion = *ranges[0];
        mode.daySensitivity = *ranges[1];
        mode.nightProportion = *ranges[2];
        mode.nightSensitivity = *ranges[3];
    }
    mode.bOptions = ReadWords(node, "Options", mode.vecOptions);
    return mode;
}

MotionExpertCapability ReadExpert(const xmlNode* motion)
{
    MotionExpertCapability expert;
    const xmlNode* node = FirstChild(motion, "Expert");
    if (!node)
        return expert;
    expert.bSupport = ChildFlag(node, "isSupport");
    expert.iMaxAreaNo = ReadBoundedNumber(node, "maxAreaNo", 1, kMaxExpertAreas, 0);
    expert.bAreaNumbers = expert.iMaxAreaNo > 0;
    expert.bDayNightModes = ReadWords(node, "DayNightModes", expert.vecDayNightModes);
    const xmlNode* off = FirstChild(node, "Off");
    expert.offProportion = ReadRange(off, "Proportion");
    expert.offSensitivity = ReadRange(off, "Sensitivity");
    expert.autoSwitch = ReadSwitch(node, "AutoSwitch");
    expert.scheduleSwitch = ReadSwitch(node, "ScheduleSwitch");
    return expert;
}

MotionCapability ReadMotion(const xmlNode* root)
{
    MotionCapability motion;
    const xmlNode* node = FirstChild(root, "MotionDetection");
    if (!node)
        return motion;
    motion.bSupport = ChildFlag(node, "isSupport");
    motion.bConfigurationModes = ReadWords(node, "ConfigurationModes", motion.vecConfigurationModes);
    motion.bHighlight = ChildFlag(node, "isSupportHighlight");
    motion.iMaxSegmentsPerDay = ReadSegments(node);
    motion.sensitivity = ReadRange(node, "Sensitivity");
    motion.sensitivityLevels = ReadBounds(node, "SensitivityLevel").value_or(AbilityBounds());
    motion.expert = ReadExpert(node);
    return motion;
}

}  // namespace

VideoPicAbility::VideoPicAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "VideoPicAbility");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    motion = ReadMotion(root);
    const xmlNode* tamperNode = FirstChild(root, "Tamper");
    if (tamperNode) {
        tamper.bSupport = ChildFlag(tamperNode, "isSupport");
        tamper.iMaxSegmentsPerDay = ReadSegments(tamperNode);
        tamper.sensitivity = ReadRange(tamperNode, "Sensitivity");
    }
    const xmlNode* lossNode = FirstChild(root, "VideoLoss");
    if (lossNode) {
        videoLoss.bSupport = ChildFlag(lossNode, "isSupport");
        videoLoss.iMaxSegmentsPerDay = ReadSegments(lossNode);
    }
}

bool VideoPicAbility::GetVideoPicAbility(VideoPicAbility& ability, unsigned int& word, int loginID, int channelNo,
                                         const std::string& /*request*/)
{
    return AskAbility(ability, word, loginID, channelNo, "VideoPicAbility");
}

EventAbility::EventAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "EventAbility");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    audioException = ReadAudioException(root);
    defocus = ReadEvent(root, "DefocusDetection");
    faceDetection = ReadEvent(root, "FaceDetection");
    traversePlane = ReadEvent(root, "TraversePlane");
    fieldDetection = ReadEvent(root, "FieldDetection");
    sceneChange = ReadEvent(root, "SceneChangeDetection");
    vcaException = ReadEvent(root, "VCAException");
}

bool EventAbility::GetEventAbility(EventAbility& ability, unsigned int& word, int loginID, int channelNo)
{
    return AskAbility(ability, word, loginID, channelNo, "EventAbility");
}

AlarmAbility::AlarmAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "AlarmAbility");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    const xmlNode* node = FirstChild(root, "PIR");
    if (node) {
        pir.bSupport = ChildFlag(node, "isSupport");
        pir.bArmSchedule = ChildFlag(node, "isSupportSchedule");
        pir.iMaxSegmentsPerDay = ReadSegments(node);
    }
}

bool AlarmAbility::GetAlarmAbility(AlarmAbility& ability, unsigned int& word, int loginID, int channelNo)
{
    return AskAbility(ability, word, loginID, channelNo, "AlarmAbility");
}

SmartCap::SmartCap(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "SmartCap");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    bLeading = ChildFlag(root, "isSupport");
    bRegionEntrance = ChildFlag(root, "isSupportRegionEntrance");
    bRegionExiting = ChildFlag(root, "isSupportRegionExiting");
    bLoitering = ChildFlag(root, "isSupportLoitering");
    bPeopleGathering = ChildFlag(root, "isSupportPeopleGathering");
    bFastMoving = ChildFlag(root, "isSupportFastMoving");
    bParking = ChildFlag(root, "isSupportParking");
    bUnattendedBaggage = ChildFlag(root, "isSupportUnattendedBaggage");
    bObjectRemoval = ChildFlag(root, "isSupportObjectRemoval");
}

bool SmartCap::GetSmartCapAbility(SmartCap& ability, unsigned int& word, int loginID, int channelNo)
{
    return AskAbility(ability, word, loginID, channelNo, "SmartCap");
}

}  // namespace Featrix
