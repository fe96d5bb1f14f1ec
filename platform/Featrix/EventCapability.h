#pragma once

#include <string>
#include <vector>

#include "Featrix/PlaybackCapability.h"

// What a camera channel offers for its events, read and asked for as the
// abilities of Featrix/PlaybackCapability.h are: per event a supported flag,
// value ranges for the sliders, the arm schedule's segments per day and
// optional widgets. An empty text gives the defaults (nothing supported); a
// query the device does not answer leaves the ability as it was and puts the
// error code into word (0 after an answer).
//
// A range is an element holding <min> and <max>; it is present only when
// both are numbers and min <= max. <maxSegmentsPerDay> is 0 to 8 (the arm
// schedules hold 8 segments a day); another value keeps the default 8.
//
// VideoPicAbility/
//   MotionDetection/ isSupport, ConfigurationModes (comma list: "grid",
//     "area"), isSupportHighlight, maxSegmentsPerDay, Sensitivity (range),
//     SensitivityLevel (min, max),
//     Expert/ isSupport, maxAreaNo (1 to 24, else absent), DayNightModes
//       (comma list: "off", "autoSwitch", "scheduleSwitch"),
//       Off/ Proportion, Sensitivity (ranges),
//       AutoSwitch/ and ScheduleSwitch/ DayProportion, DaySensitivity,
//         NightProportion, NightSensitivity (ranges; all four present or the
//         set has none), Options (comma list: "day", "night")
//   Tamper/ isSupport, maxSegmentsPerDay, Sensitivity (range)
//   VideoLoss/ isSupport, maxSegmentsPerDay
// EventAbility/ AudioException, DefocusDetection, FaceDetection,
//   TraversePlane, FieldDetection, SceneChangeDetection, VCAException, each
//   with isSupport, Sensitivity (range), maxSegmentsPerDay,
//   isSupportRecordLinkage; AudioException also Threshold (range) and
//   SteepDrop/ isSupport, Sensitivity (range)
// The smart rules of two of those events add, beside the members above:
//   TraversePlane/ isSupportDualVCA, maxLineNum, isSupportPTZ, maxRuleNum,
//     SensitivityList/ Sensitivity... (ranges; a broken one left out),
//     DrawModes (comma list: "vectorMode", "slopeMode")
//   FieldDetection/ isSupportDualVCA, maxRegionNum, isSupportPTZ, maxRuleNum,
//     RangeList/ Range/ Duration, Sensitivity, Percentage (ranges; an item
//     lacking one is left out)
//   maxLineNum, maxRegionNum and maxRuleNum are 0 to 8 (the event records
//   hold 8 lines or regions): more is logged and taken as 8, a negative or no
//   number as 0.
// EventAbility/Track/ isSupport
// EventAbility/ExceptionAbility/ isSupport, ExceptionTypes (comma list of
//   exception type numbers, in the order the device offers them; a word
//   that is no number between 0 and 255 is logged and left out)
// EventAbility/AlarmIn/ isSupportSchedule, maxSegmentsPerDay (the alarm
//   inputs' schedules, asked for with channel 1)
// AlarmAbility/ PIR/ isSupport, isSupportSchedule, maxSegmentsPerDay
// SmartCap/ isSupport (the leading flag), isSupportRegionEntrance,
//   isSupportRegionExiting, isSupportLoitering, isSupportPeopleGathering,
//   isSupportFastMoving, isSupportParking, isSupportUnattendedBaggage,
//   isSupportObjectRemoval
namespace Featrix {

// A slider's range as the device gives it.
struct AbilityRange
{
    bool bPresent = false;
    int iMin = 0;
    int iMax = 0;
};

// The bounds of a range that has no present flag of its own.
struct AbilityBounds
{
    int iMin = 0;
    int iMax = 0;
};

// What every camera event of EventAbility offers.
struct EventCapability
{
    bool bSupport = false;
    AbilityRange sensitivity;
    // 0: the device keeps no arm schedule for the event.
    int iMaxSegmentsPerDay = 8;
    bool bRecordLinkage = false;
};

// The audio exception event adds the steep-rise threshold and the steep drop.
struct AudioExceptionCapability : EventCapability
{
    AbilityRange threshold;
    bool bSteepDrop = false;
    AbilityRange steepDropSensitivity;
};

// One way of switching the expert areas' parameters between day and night.
struct DayNightSwitchCapability
{
    // The four ranges below were given.
    bool bRanges = false;
    AbilityBounds dayProportion;
    AbilityBounds daySensitivity;
    AbilityBounds nightProportion;
    AbilityBounds nightSensitivity;
    // The sets offered: "day", "night".
    bool bOptions = false;
    std::vector<std::string> vecOptions;
};

// The expert mode of motion detection: areas with their own parameters.
struct MotionExpertCapability
{
    bool bSupport = false;
    // The page handles the areas 1 to iMaxAreaNo.
    bool bAreaNumbers = false;
    int iMaxAreaNo = 0;
    // "off", "autoSwitch", "scheduleSwitch", in the device's order.
    bool bDayNightModes = false;
    std::vector<std::string> vecDayNightModes;
    // The set used with the switch off.
    AbilityRange offProportion;
    AbilityRange offSensitivity;
    DayNightSwitchCapability autoSwitch;
    DayNightSwitchCapability scheduleSwitch;
};

struct MotionCapability
{
    bool bSupport = false;
    // "grid" the normal mode, "area" the expert mode, in the device's order.
    bool bConfigurationModes = false;
    std::vector<std::string> vecConfigurationModes;
    bool bHighlight = false;
    int iMaxSegmentsPerDay = 8;
    // The normal mode's sensitivity, and its levels (used with two modes).
    AbilityRange sensitivity;
    AbilityBounds sensitivityLevels;
    MotionExpertCapability expert;
};

struct TamperCapability
{
    bool bSupport = false;
    int iMaxSegmentsPerDay = 8;
    AbilityRange sensitivity;
};

struct VideoLossCapability
{
    bool bSupport = false;
    int iMaxSegmentsPerDay = 8;
};

class VideoPicAbility
{
public:
    explicit VideoPicAbility(const std::string& document);
    static bool GetVideoPicAbility(VideoPicAbility& ability, unsigned int& word, int loginID, int channelNo,
                                   const std::string& request);

    // Read from a document the device gave.
    bool bValid = false;
    MotionCapability motion;
    TamperCapability tamper;
    VideoLossCapability videoLoss;
};

// Line crossing kept as lines over the picture.
struct LineCrossingCapability
{
    bool bDualVCA = false;
    int iLineCount = 0;
    // The rules are kept one by one, each with the PTZ in its own position.
    bool bPerRule = false;
    int iRuleCount = 0;
    std::vector<AbilityBounds> vecSensitivityRanges;
    // "vectorMode" or "slopeMode" first, in the device's order.
    bool bDrawModes = false;
    std::vector<std::string> vecDrawModes;
};

// The bounds of one intrusion rule's values.
struct IntrusionRangeItem
{
    AbilityBounds duration;
    AbilityBounds sensitivity;
    AbilityBounds percentage;
};

// Intrusion kept as regions over the picture.
struct IntrusionCapability
{
    bool bDualVCA = false;
    int iRegionCount = 0;
    // The regions are kept one by one, each with the PTZ in its own position.
    bool bPtzRegion = false;
    int iPtzRegionCount = 0;
    std::vector<IntrusionRangeItem> vecRanges;
};

// The alarm inputs' arm schedules.
// The device exceptions a device handles itself.
struct ExceptionCapability
{
    bool bSupport = false;
    std::vector<int> vecTypes;
};

struct AlarmInCapability
{
    bool bSchedule = false;
    int iMaxSegmentsPerDay = 8;
};

// Target tracking of a channel (EventAbility/Track/isSupport).
struct TrackCapability
{
    bool bSupport = false;
};

class EventAbility
{
public:
    explicit EventAbility(const std::string& document);
    static bool GetEventAbility(EventAbility& ability, unsigned int& word, int loginID, int channelNo);
    // The track part kept for a device (serial number and software version)
    // and channel, so that a menu asks the device once; false when none is
    // kept. Thread-safe; kept until the process ends.
    static bool GetTrackAbility(TrackCapability& track, const std::string& serialNo, const std::string& version,
                                int channelNo);
    static void SaveTrackAbility(const TrackCapability& track, const std::string& serialNo,
                                 const std::string& version, int channelNo);

    bool bValid = false;
    AudioExceptionCapability audioException;
    EventCapability defocus;
    EventCapability faceDetection;
    // Line crossing.
    EventCapability traversePlane;
    // Intrusion.
    EventCapability fieldDetection;
    EventCapability sceneChange;
    EventCapability vcaException;
    // The rule parts of line crossing and intrusion.
    LineCrossingCapability lineCrossing;
    IntrusionCapability intrusion;
    AlarmInCapability alarmIn;
    TrackCapability track;
    ExceptionCapability exception;
};

struct PirCapability
{
    bool bSupport = false;
    bool bArmSchedule = false;
    int iMaxSegmentsPerDay = 8;
};

class AlarmAbility
{
public:
    explicit AlarmAbility(const std::string& document);
    static bool GetAlarmAbility(AlarmAbility& ability, unsigned int& word, int loginID, int channelNo);

    bool bValid = false;
    PirCapability pir;
};

class SmartCap
{
public:
    explicit SmartCap(const std::string& document);
    static bool GetSmartCapAbility(SmartCap& ability, unsigned int& word, int loginID, int channelNo);

    bool bValid = false;
    // The first support flag; region exiting is offered only with it.
    bool bLeading = false;
    bool bRegionEntrance = false;
    bool bRegionExiting = false;
    bool bLoitering = false;
    bool bPeopleGathering = false;
    bool bFastMoving = false;
    bool bParking = false;
    bool bUnattendedBaggage = false;
    bool bObjectRemoval = false;
};

}  // namespace Featrix
