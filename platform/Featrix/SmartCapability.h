#pragma once

#include <string>
#include <vector>

#include "Featrix/EventCapability.h"
#include "Featrix/PTZParts.h"

// What a camera channel offers for its smart rules, read and asked for as the
// abilities of Featrix/EventCapability.h are. An empty text gives the
// defaults (nothing supported); a query the device does not answer leaves the
// ability as it was. The queries that take word by value ignore it; the
// PTZ query puts its error code into word (0 after an answer).
//
// EventTriggerCap/ (nothing of it is read)
// ScheduleCap/ maxSegmentsPerDay (0 to 8, the segments an arm schedule holds
//   a day; another value is logged and the flag stays clear). Each schedule
//   type is its own kind: "ScheduleCap_3584" for type 3584.
// RegionEntranceCap, RegionExitingCap, RegionGroupCap, RegionBaggageCap,
// RegionLoiteringCap, RegionRapidCap, RegionParkingCap, RegionUnBaggageCap/
//   isSupport, Sensitivity (range), Duration (range; Rate in RegionGroupCap),
//   maxRegionNum (0 to 8, the regions an event record holds: more is logged
//   and taken as 8, a negative or no number as 0), isSupportPTZ (the rules
//   are kept one by one, each with the PTZ in its own position)
// PTZAbility/ isSupport, PTZLock/ isSupport, eventTypes (comma list of the
//   event keywords the lock is offered for, e.g. "regionEntrance"), and the
//   parts of Featrix/PTZParts.h
namespace Featrix {

class EventTriggerCap
{
public:
    explicit EventTriggerCap(const std::string& document);
    static bool GetEventTriggerCapAbility(EventTriggerCap& ability, unsigned int word, int loginID,
                                          unsigned int channelNo);

    bool bValid = false;
};

class ScheduleCap
{
public:
    explicit ScheduleCap(const std::string& document);
    static bool GetScheduleCapAbility(ScheduleCap& ability, unsigned int type, unsigned int word, int loginID,
                                      unsigned int channelNo);

    bool bValid = false;
    // The device states its segments a day; without it the schedules use 8.
    bool bSegments = false;
    int iMaxSegmentsPerDay = 8;
};

// What every smart rule kept in regions offers.
class RegionCapability
{
public:
    bool bValid = false;
    bool bSupport = false;
    AbilityRange sensitivity;
    // The second range: the duration in seconds, the rate for people gathering.
    AbilityRange threshold;
    int iRegionCount = 0;
    // The rules are kept one by one; the PTZ window is offered.
    bool bPtzControl = false;

protected:
    RegionCapability(const std::string& document, const char* root, const char* thresholdName);
};

class RegionEntranceCap : public RegionCapability
{
public:
    explicit RegionEntranceCap(const std::string& document);
    static bool GetRegionEntranceAbility(RegionEntranceCap& ability, unsigned int word, int loginID,
                                         unsigned int channelNo);
};

class RegionExitingCap : public RegionCapability
{
public:
    explicit RegionExitingCap(const std::string& document);
    static bool GetRegionExitingAbility(RegionExitingCap& ability, unsigned int word, int loginID,
                                        unsigned int channelNo);
};

class RegionGroupCap : public RegionCapability
{
public:
    explicit RegionGroupCap(const std::string& document);
    static bool GetRegionGroupAbility(RegionGroupCap& ability, unsigned int word, int loginID, unsigned int channelNo);
};

class RegionBaggageCap : public RegionCapability
{
public:
    explicit RegionBaggageCap(const std::string& document);
    static bool GetRegionBaggageAbility(RegionBaggageCap& ability, unsigned int word, int loginID,
                                        unsigned int channelNo);
};

class RegionLoiteringCap : public RegionCapability
{
public:
    explicit RegionLoiteringCap(const std::string& document);
    static bool GetRegionLoiteringAbility(RegionLoiteringCap& ability, unsigned int word, int loginID,
                                          unsigned int channelNo);
};

class RegionRapidCap : public RegionCapability
{
public:
    explicit RegionRapidCap(const std::string& document);
    static bool GetRegionRapidAbility(RegionRapidCap& ability, unsigned int word, int loginID, unsigned int channelNo);
};

class RegionParkingCap : public RegionCapability
{
public:
    explicit RegionParkingCap(const std::string& document);
    static bool GetRegionParkingAbility(RegionParkingCap& ability, unsigned int word, int loginID,
                                        unsigned int channelNo);
};

class RegionUnBaggageCap : public RegionCapability
{
public:
    explicit RegionUnBaggageCap(const std::string& document);
    static bool GetRegionUnBaggageAbility(RegionUnBaggageCap& ability, unsigned int word, int loginID,
                                          unsigned int channelNo);
};

class PTZAbility
{
public:
    explicit PTZAbility(const std::string& document);
    static bool GetPTZAbility(PTZAbility& ability, unsigned int& word, int loginID, int channelNo);

    // The list holds the event's keyword exactly (letter case included).
    bool ListsLockEvent(const std::string& keyword) const;

    // The parts kept for a device (serial number and software version) and
    // channel, so that a panel asks the device once; a Get is false when
    // that part is not kept. Thread-safe; kept until the process ends.
    static bool GetPresetAbility(Preset& part, const std::string& serialNo, const std::string& version, int channelNo);
    static bool GetPatrolAbility(Patrol& part, const std::string& serialNo, const std::string& version, int channelNo);
    static bool GetPatternAbility(Pattern& part, const std::string& serialNo, const std::string& version,
                                  int channelNo);
    static bool GetRemoveWiperStatusAbility(OptElement<std::string>& part, const std::string& serialNo,
                                            const std::string& version, int channelNo);
    static void SavePresetAbility(const Preset& part, const std::string& serialNo, const std::string& version,
                                  int channelNo);
    static void SavePatrolAbility(const Patrol& part, const std::string& serialNo, const std::string& version,
                                  int channelNo);
    static void SavePatternAbility(const Pattern& part, const std::string& serialNo, const std::string& version,
                                   int channelNo);
    static void SaveRemoveWiperStatusAbility(const OptElement<std::string>& part, const std::string& serialNo,
                                             const std::string& version, int channelNo);

    bool bValid = false;
    bool bPtz = false;
    bool bLock = false;
    std::vector<std::string> vecLockEvents;
    Preset preset;
    Patrol patrol;
    Pattern pattern;
    OptElement<std::string> removeWiperStatus;
};

// What a channel offers dynamically; here its 3D PTZ flag
// (DynChannelAbility/isSupport3DPTZ).
class DynChannelAbility
{
public:
    explicit DynChannelAbility(const std::string& document);
    static bool GetDynChannelAbility(DynChannelAbility& ability, unsigned int& word, int loginID, int channelNo);
    // The 3D PTZ answer kept per device and channel; false when none is kept.
    static bool GetIsSupper3DPTZAbilityWithChannel(bool& supported, const std::string& serialNo,
                                                   const std::string& version, int channelNo);
    static void SaveIsSupper3DPTZAbilityWithChannel(bool supported, const std::string& serialNo,
                                                    const std::string& version, int channelNo);

    bool bValid = false;
    bool b3DPTZ = false;
};

}  // namespace Featrix
