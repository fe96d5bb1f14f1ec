#include "Featrix/EventCapability.h"

#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "Featrix/CapabilityDocument.h"
#include "libFoundry/Log.h"

namespace Featrix {

namespace {

using details::AskAbility;
using details::CapabilityRoot;
using details::ChildFlag;
using details::ChildText;
using details::FirstChild;
using details::ListOf;
using details::ReadBoundedNumber;
using details::ReadBounds;
using details::ReadCapability;
using details::ReadRange;

// The arm schedules hold 8 segments a day; the expert record 24 areas; the
// rule records 8 lines or regions.
constexpr int kMaxSegmentsPerDay = 8;
constexpr int kMaxExpertAreas = 24;
constexpr int kMaxRules = 8;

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

ExceptionCapability ReadException(const xmlNode* root)
{
    ExceptionCapability exception;
    const xmlNode* node = FirstChild(root, "ExceptionAbility");
    if (!node)
        return exception;
    exception.bSupport = ChildFlag(node, "isSupport");
    for (int type : details::NumbersOf(ChildText(node, "ExceptionTypes"))) {
        if (type >= 0 && type <= 255)
            exception.vecTypes.push_back(type);
        else
            FOUNDRY_LOG_WARN(kFeatrixLogger, "Exception type %d left out.", type);
    }
    return exception;
}

int ReadRuleCount(const xmlNode* parent, const char* name)
{
    return details::ReadClampedCount(parent, name, kMaxRules);
}

LineCrossingCapability ReadLineCrossing(const xmlNode* root)
{
    LineCrossingCapability line;
    const xmlNode* node = FirstChild(root, "TraversePlane");
    if (!node)
        return line;
    line.bDualVCA = ChildFlag(node, "isSupportDualVCA");
    line.iLineCount = ReadRuleCount(node, "maxLineNum");
    line.bPerRule = ChildFlag(node, "isSupportPTZ");
    line.iRuleCount = ReadRuleCount(node, "maxRuleNum");
    const xmlNode* list = FirstChild(node, "SensitivityList");
    for (const xmlNode* child = list ? list->children : nullptr; child; child = child->next) {
        if (!details::IsElement(child, "Sensitivity"))
            continue;
        const std::optional<AbilityBounds> bounds = details::BoundsOf(child, "Sensitivity");
        if (bounds)
            line.vecSensitivityRanges.push_back(*bounds);
    }
    line.bDrawModes = ReadWords(node, "DrawModes", line.vecDrawModes);
    return line;
}

IntrusionCapability ReadIntrusion(const xmlNode* root)
{
    IntrusionCapability intrusion;
    const xmlNode* node = FirstChild(root, "FieldDetection");
    if (!node)
        return intrusion;
    intrusion.bDualVCA = ChildFlag(node, "isSupportDualVCA");
    intrusion.iRegionCount = ReadRuleCount(node, "maxRegionNum");
    intrusion.bPtzRegion = ChildFlag(node, "isSupportPTZ");
    intrusion.iPtzRegionCount = ReadRuleCount(node, "maxRuleNum");
    const xmlNode* list = FirstChild(node, "RangeList");
    for (const xmlNode* child = list ? list->children : nullptr; child; child = child->next) {
        if (!details::IsElement(child, "Range"))
            continue;
        const std::optional<AbilityBounds> duration = ReadBounds(child, "Duration");
        const std::optional<AbilityBounds> sensitivity = ReadBounds(child, "Sensitivity");
        const std::optional<AbilityBounds> percentage = ReadBounds(child, "Percentage");
        if (duration && sensitivity && percentage)
            intrusion.vecRanges.push_back({*duration, *sensitivity, *percentage});
        else
            FOUNDRY_LOG_WARN(details::kFeatrixLogger, "An intrusion range item lacks a range; left out.");
    }
    return intrusion;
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
    lineCrossing = ReadLineCrossing(root);
    intrusion = ReadIntrusion(root);
    const xmlNode* alarmInNode = FirstChild(root, "AlarmIn");
    alarmIn.bSchedule = ChildFlag(alarmInNode, "isSupportSchedule");
    alarmIn.iMaxSegmentsPerDay = ReadSegments(alarmInNode);
    track.bSupport = ChildFlag(FirstChild(root, "Track"), "isSupport");
    exception = ReadException(root);
}

bool EventAbility::GetEventAbility(EventAbility& ability, unsigned int& word, int loginID, int channelNo)
{
    return AskAbility(ability, word, loginID, channelNo, "EventAbility");
}

namespace {

using TrackKey = std::tuple<std::string, std::string, int>;

std::mutex& TrackCacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<TrackKey, TrackCapability>& TrackCache()
{
    static std::map<TrackKey, TrackCapability> cache;
    return cache;
}

}  // namespace

bool EventAbility::GetTrackAbility(TrackCapability& track, const std::string& serialNo, const std::string& version,
                                   int channelNo)
{
    std::lock_guard<std::mutex> lock(TrackCacheMutex());
    const auto found = TrackCache().find(TrackKey(serialNo, version, channelNo));
    if (found == TrackCache().end())
        return false;
    track = found->second;
    return true;
}

void EventAbility::SaveTrackAbility(const TrackCapability& track, const std::string& serialNo,
                                    const std::string& version, int channelNo)
{
    std::lock_guard<std::mutex> lock(TrackCacheMutex());
    TrackCache()[TrackKey(serialNo, version, channelNo)] = track;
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
