#pragma once

#include <functional>
#include <string>
#include <vector>

// A device's capabilities, as the device describes them in small XML
// documents: basic capability, record ability (schedule slots, lock duration,
// tags, ATM conditions, transcoded playback, line-crossing and intrusion smart
// search), channel inputs with their record options, fish-eye and channel
// information. Each ability is built from its document (an empty text gives
// the defaults, bValid false) and asked of a logged-in device through the
// capability source (the simulated site's devices unless another is set; the
// site journals each request as "Featrix_<kind>" and takes its scripted
// outcome); for a device the source does not answer, the query fails. The
// capture and VCA abilities are in Featrix/CaptureAbility.h, the event
// abilities in Featrix/EventCapability.h, the smart rule ones in
// Featrix/SmartCapability.h.
//
// The documents: a root named after the kind holding flags "true"/"false":
// BasicCapability/isSupportDynamicAnalysisPlayback, isSupportHeatMap,
// isSupportPeopleCounting, isSupportVehicleInfo, isSupport3DPTZ, RecordCap/
// isSupportRedundancy, AlarmOutput and ExtendedAlarmOutput (first, last:
// present when both are numbers, 1 <= first <= last and the range holds at
// most 4,128 outputs, the most an event record links), alarmStatusReboot (a
// number; 1 or 2: a changed alarm input status needs a reboot), Siren (first,
// last, as AlarmOutput); RecordAbility/
// isSupportLabel, isSupportATMCondition,
// isSupportPlayConvert, timeSlotNum, LockDuration (min, max),
// PlayConvert/Resolution (value, bitRates, frameRates as comma lists),
// TraversePlane and Intrusion (isSupport, Human and Object feature lists);
// ChannelInputAbility/InputList/name..., RecordCfg (PreRecordTime,
// PostRecordTime and StreamType as comma lists of option strings,
// isSupportRedundancy, isSupportAudio); FishEyeAbility/isSupport;
// ChannelInfoAbility/isSupportVantix. A missing element reads as false or empty.
namespace Featrix {

// What a query fills in besides the ability: 0 on success.
struct CapabilityError
{
    int iCode = 0;
    std::string strText;
};

// The documents a device answers, by kind: "BasicCapability",
// "RecordAbility", "ChannelInputAbility", "FishEyeAbility",
// "ChannelInfoAbility", "JpegCaptureAbility", "VcaAbility",
// "VehicleInfoResultCap", "VideoPicAbility",
// "EventAbility", "AlarmAbility", "SmartCap", "EventTriggerCap",
// "ScheduleCap_<type>", the region kinds of Featrix/SmartCapability.h,
// "PTZAbility"; channelNo is -1
// for a whole-device kind. False when the device does not answer. The site's
// devices give a channel's own document under "Kind:channel", else the kind's.
using CapabilitySource =
    std::function<bool(int loginID, int channelNo, const std::string& kind, std::string& document)>;
// Until one is set, and after an empty one, the devices of the simulated
// site answer. Thread-safe.
void SetCapabilitySource(CapabilitySource source);

// One resolution the device can transcode a playback to, with its choices:
// bit-rate codes as a list, or (bBitRateList clear) a range of bit rates in
// Kbps with its default.
struct VideoResolutionEntryOfPlayConvert
{
    int iResolution = 0;
    std::string strResolutionName;
    std::vector<int> vecBitRates;
    std::vector<int> vecFrameRates;
    bool bBitRateList = true;
    int iMinBitRate = 0;
    int iMaxBitRate = 0;
    int iDefaultBitRate = 0;

    bool operator==(const VideoResolutionEntryOfPlayConvert& other) const
    {
        return iResolution == other.iResolution && strResolutionName == other.strResolutionName &&
               vecBitRates == other.vecBitRates && vecFrameRates == other.vecFrameRates &&
               bBitRateList == other.bBitRateList && iMinBitRate == other.iMinBitRate &&
               iMaxBitRate == other.iMaxBitRate && iDefaultBitRate == other.iDefaultBitRate;
    }
};

// Which target features a smart search can filter on.
struct HumanFeature
{
    std::vector<std::string> vecFeatures;
    bool operator==(const HumanFeature& other) const { return vecFeatures == other.vecFeatures; }
};

struct ObjectFeature
{
    std::vector<std::string> vecFeatures;
    bool operator==(const ObjectFeature& other) const { return vecFeatures == other.vecFeatures; }
};

// Numbers from first to last, when the device gives them.
struct NumberRange
{
    bool bPresent = false;
    int iFirst = 0;
    int iLast = 0;
};

class BasicCapability
{
public:
    explicit BasicCapability(const std::string& document);
    static bool GetBasicCapability(BasicCapability& ability, CapabilityError& error, int loginID);
    // The device's 3D PTZ answer kept per serial number and version; false
    // when none is kept. Thread-safe; kept until the process ends.
    static bool GetIsSupper3DPTZAbility(bool& supported, const std::string& serialNo, const std::string& version);
    static void SaveIsSupper3DPTZAbility(bool supported, const std::string& serialNo, const std::string& version);

    // Read from a document the device gave.
    bool bValid = false;
    bool bDynamicAnalysisPlayback = false;
    // The record block (RecordCap) is there, and its redundancy flag.
    bool bRecordBlock = false;
    bool bRecordRedundancy = false;
    // An alarm device's alarm outputs, numbered in up to two ranges.
    NumberRange alarmOutputs;
    NumberRange extendedAlarmOutputs;
    // The outputs of both ranges that are present, at most 4,128.
    int AlarmOutputCount() const;
    // An alarm host's sirens.
    NumberRange sirens;
    // How a changed alarm input status takes effect; 0 when not given.
    int iAlarmStatusReboot = 0;
    // The indicator is 1 or 2: only after the device reboots.
    bool AlarmStatusNeedsReboot() const;
    // The device counts heat maps and people, and keeps vehicle-information records.
    bool bHeatMap = false;
    bool bPeopleCounting = false;
    bool bVehicleInfo = false;
    // isSupport3DPTZ
    bool b3DPTZ = false;
};

class RecordAbility
{
public:
    explicit RecordAbility(const std::string& document);
    static bool GetRecordAbility(RecordAbility& ability, CapabilityError& error, int loginID);

    // Read from a document the device gave; the values below are defaults otherwise.
    bool bValid = false;
    // Schedule slots a day of the device's record schedule takes.
    int iTimeSlotNum = 8;
    // The range of the recording duration in days, when the device gives one.
    bool bLockDuration = false;
    int iLockDurationMin = 0;
    int iLockDurationMax = 0;
    bool bSupportLabel = false;
    bool bSupportATMCondition = false;
    bool bSupportPlayConvert = false;
    std::vector<VideoResolutionEntryOfPlayConvert> vecPlayConvert;
    bool bSupportTraversePlane = false;
    bool bSupportIntrusion = false;
    HumanFeature traversePlaneHuman;
    ObjectFeature traversePlaneObject;
    HumanFeature intrusionHuman;
    ObjectFeature intrusionObject;
};

class ChannelInputAbility
{
public:
    explicit ChannelInputAbility(const std::string& document);
    static bool GetChannelInputAbility(ChannelInputAbility& ability, CapabilityError& error, int loginID, int channelNo,
                                       const std::string& request);

    // Read from a document the device gave.
    bool bValid = false;
    bool bInputList = false;
    std::vector<std::string> vecInputNames;

    // The record block (RecordCfg) is there; each option flag tells that its
    // element is, the lists hold the option strings in the device's order
    // ("0-disable", "1-5s", ...; "0-mainstream", "2-main_and_sub", ...).
    bool bRecordBlock = false;
    bool bPreRecordTime = false;
    std::vector<std::string> vecPreRecordTimes;
    bool bPostRecordTime = false;
    std::vector<std::string> vecPostRecordTimes;
    bool bRedundancy = false;
    bool bAudioRecord = false;
    bool bStreamType = false;
    std::vector<std::string> vecStreamTypes;
};

class FishEyeAbility
{
public:
    explicit FishEyeAbility(const std::string& document);
    static bool GetFishEyeAbility(FishEyeAbility& ability, CapabilityError& error, int loginID, int channelNo,
                                  const std::string& request);

    bool bSupport = false;
};

class ChannelInfoAbility
{
public:
    explicit ChannelInfoAbility(const std::string& document);
    static bool GetChannelInfoAbility(ChannelInfoAbility& ability, CapabilityError& error, int loginID, int channelNo,
                                      const std::string& request);

    bool bVantix = false;
};

}  // namespace Featrix
