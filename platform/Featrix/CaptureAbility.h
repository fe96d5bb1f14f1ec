#pragma once

#include <string>
#include <vector>

#include "Featrix/PlaybackCapability.h"

// A channel's picture-capture and VCA capabilities, read and asked for as the
// abilities of Featrix/PlaybackCapability.h are.
//
// JpegCaptureAbility/ isSupportSchedule, isSupportCaptureCfg, timeSlotNum,
// isSupportPictureSearch, isSupportFaceAttributeSearch,
// isSupportUploadFaceAnalysis,
// isSupportHoliday, isSupportHolidayAllDay, EventTriggers (comma list of
// texts), Resolution (its presence is the resolution flag) with Continuous
// and Event lists of Entry (name, value), ContinuousInterval and
// EventInterval (unit, min, max, and list: a comma list of interval codes
// whose presence is the list flag), Count (min, max).
// VcaAbility/ any content: a device that gives the document has VCA;
// isSupport (the general intelligent-analysis flag), isSupportHeatMap,
// isSupportFaceCaptureStatistics, isSupportPeopleCounting, AnalysisKinds (a
// comma list of the analysis kinds the channel counts people by, such as
// "smart" or "professionalIntelligence").
// VehicleInfoResultCap/ any content: the device exports vehicle-information
// records (a whole-device kind).
namespace Featrix {

// One picture resolution: its name (UTF-8) and its device code.
struct CaptureResolution
{
    std::string strName;
    int iValue = 0;

    bool operator==(const CaptureResolution& other) const { return strName == other.strName && iValue == other.iValue; }
};

// How the interval of one capture kind is chosen: typed in the unit within
// minimum and maximum when they differ, else picked from the list of codes.
struct CaptureInterval
{
    std::string strUnit;
    int iMin = 0;
    int iMax = 0;
    bool bList = false;
    std::vector<int> vecCodes;
};

class JpegCaptureAbility
{
public:
    explicit JpegCaptureAbility(const std::string& document);
    // True when the device answered, whatever its document holds.
    static bool GetJpegCaptureAbility(JpegCaptureAbility& ability, CapabilityError& error, int loginID, int channelNo,
                                      const std::string& request);

    // Read from a document the device gave.
    bool bValid = false;
    // The channel's face pictures can be searched by a picture the device
    // took by upload (its identifier and target go with the search).
    bool bPictureSearch = false;
    // Faces can be searched by their attributes (age group, gender, ...).
    bool bFaceAttributeSearch = false;
    // The device finds the faces of a picture uploaded to it.
    bool bUploadFaceAnalysis = false;
    // The channel keeps a capture schedule, and capture settings.
    bool bCaptureSchedule = false;
    bool bCaptureCfg = false;
    // Slots a day of the capture schedule, when the device says.
    bool bTimeSlotNum = false;
    int iTimeSlotNum = 8;
    // The two ways a device tells that its capture schedule has a holiday.
    bool bHolidaySchedule = false;
    bool bHolidayAllDay = false;
    // The first list of texts: the events the channel's pictures can carry.
    std::vector<std::string> vecEventTriggers;

    bool bResolution = false;
    std::vector<CaptureResolution> vecContinuousResolutions;
    std::vector<CaptureResolution> vecEventResolutions;
    CaptureInterval continuousInterval;
    CaptureInterval eventInterval;
    bool bCount = false;
    int iCountMin = 0;
    int iCountMax = 0;
};

class VcaAbility
{
public:
    explicit VcaAbility(const std::string& document);
    static bool GetVcaAbility(VcaAbility& ability, CapabilityError& error, int loginID, int channelNo);

    // The device gave a document: the channel has VCA.
    bool bValid = false;
    bool bSupport = false;
    bool bHeatMap = false;
    bool bFaceCaptureStatistics = false;
    bool bPeopleCounting = false;
    std::vector<std::string> vecAnalysisKinds;
};

class VehicleInfoResultCap
{
public:
    explicit VehicleInfoResultCap(const std::string& document);
    // word is 0: the device's whole list of result fields.
    static bool GetVehicleInfoResultCapAbility(VehicleInfoResultCap& capability, CapabilityError& error, int loginID,
                                               unsigned int word);

    bool bValid = false;
};

}  // namespace Featrix
