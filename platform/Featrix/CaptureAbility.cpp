#include "Featrix/CaptureAbility.h"

#include <optional>

#include "Featrix/CapabilityDocument.h"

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

// The Entry children (name, value) of a resolution list; an entry without a
// numeric value is left out.
std::vector<CaptureResolution> ReadResolutions(const xmlNode* list)
{
    std::vector<CaptureResolution> resolutions;
    for (const xmlNode* entry = list ? list->children : nullptr; entry; entry = entry->next) {
        if (!IsElement(entry, "Entry"))
            continue;
        const std::optional<int> value = ChildNumber(entry, "value");
        if (value)
            resolutions.push_back({ChildText(entry, "name"), *value});
    }
    return resolutions;
}

CaptureInterval ReadInterval(const xmlNode* node)
{
    CaptureInterval interval;
    if (!node)
        return interval;
    interval.strUnit = ChildText(node, "unit");
    interval.iMin = ChildNumber(node, "min").value_or(0);
    interval.iMax = ChildNumber(node, "max").value_or(0);
    interval.bList = FirstChild(node, "list") != nullptr;
    interval.vecCodes = NumbersOf(ChildText(node, "list"));
    return interval;
}

}  // namespace

JpegCaptureAbility::JpegCaptureAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "JpegCaptureAbility");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    bPictureSearch = ChildFlag(root, "isSupportPictureSearch");
    bFaceAttributeSearch = ChildFlag(root, "isSupportFaceAttributeSearch");
    bUploadFaceAnalysis = ChildFlag(root, "isSupportUploadFaceAnalysis");
    bCaptureSchedule = ChildFlag(root, "isSupportSchedule");
    bCaptureCfg = ChildFlag(root, "isSupportCaptureCfg");
    const std::optional<int> slots = ChildNumber(root, "timeSlotNum");
    bTimeSlotNum = slots && *slots > 0;
    if (bTimeSlotNum)
        iTimeSlotNum = *slots;
    bHolidaySchedule = ChildFlag(root, "isSupportHoliday");
    bHolidayAllDay = ChildFlag(root, "isSupportHolidayAllDay");
    vecEventTriggers = root ? ListOf(ChildText(root, "EventTriggers")) : std::vector<std::string>();
    const xmlNode* resolution = FirstChild(root, "Resolution");
    bResolution = resolution != nullptr;
    vecContinuousResolutions = ReadResolutions(FirstChild(resolution, "Continuous"));
    vecEventResolutions = ReadResolutions(FirstChild(resolution, "Event"));
    continuousInterval = ReadInterval(FirstChild(root, "ContinuousInterval"));
    eventInterval = ReadInterval(FirstChild(root, "EventInterval"));
    const xmlNode* count = FirstChild(root, "Count");
    bCount = count != nullptr;
    iCountMin = ChildNumber(count, "min").value_or(0);
    iCountMax = ChildNumber(count, "max").value_or(0);
}

bool JpegCaptureAbility::GetJpegCaptureAbility(JpegCaptureAbility& ability, CapabilityError& error, int loginID,
                                               int channelNo, const std::string& /*request*/)
{
    return AskAbility(ability, error, loginID, channelNo, "JpegCaptureAbility");
}

VcaAbility::VcaAbility(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "VcaAbility");
    const xmlNode* root = CapabilityRoot(xml);
    bValid = root != nullptr;
    bSupport = ChildFlag(root, "isSupport");
    bHeatMap = ChildFlag(root, "isSupportHeatMap");
    bFaceCaptureStatistics = ChildFlag(root, "isSupportFaceCaptureStatistics");
    bPeopleCounting = ChildFlag(root, "isSupportPeopleCounting");
    vecAnalysisKinds = root ? ListOf(ChildText(root, "AnalysisKinds")) : std::vector<std::string>();
}

bool VcaAbility::GetVcaAbility(VcaAbility& ability, CapabilityError& error, int loginID, int channelNo)
{
    return AskAbility(ability, error, loginID, channelNo, "VcaAbility");
}

VehicleInfoResultCap::VehicleInfoResultCap(const std::string& document)
{
    const details::XmlDocument xml = ReadCapability(document, "VehicleInfoResultCap");
    bValid = CapabilityRoot(xml) != nullptr;
}

bool VehicleInfoResultCap::GetVehicleInfoResultCapAbility(VehicleInfoResultCap& capability, CapabilityError& error,
                                                          int loginID, unsigned int /*word*/)
{
    return AskAbility(capability, error, loginID, -1, "VehicleInfoResultCap");
}

}  // namespace Featrix
