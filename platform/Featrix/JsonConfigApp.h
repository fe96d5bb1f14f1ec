#pragma once

#include "Featrix/FaceCheckIn.h"
#include "Featrix/ImagesComparision.h"
#include "Featrix/QueueStatistics.h"
#include "Featrix/PictureSearchDescriptions.h"
#include "NuvexSDK/XmlConfigRecords.h"

namespace Featrix {

// The devices' JSON searches. Each takes the login of the device and an
// unsigned status or error word that a failure fills with the device's code.
class JsonConfigApp
{
public:
    // False, with the device's code in error, when the device refuses the
    // search; the result then holds no series.
    static bool SearchPersonQueueCounting(const PersonQueueCountingDescription& description,
                                          PersonQueueCountingResult& result, unsigned int& error, int loginID,
                                          int channelNo);
    static bool SearchPersonQueueTime(const PersonQueueTimeDescription& description, PersonQueueTimeResult& result,
                                      unsigned int& error, int loginID, int channelNo);

    // One window of the face check-in records; a device still searching
    // answers a progress below 100 and is asked again.
    static bool GetFDLibFCSearchByJson(FDLibSearchDescription description, FDLibSearchResult& result,
                                       unsigned int& status, int loginID);
    // Has the device build the record package of the window: a task whose
    // progress and URL the second call reads.
    static bool GetFDLibFCSearchDataPackageTaskID(FDLibSearchDescription description,
                                                  FDLibFCSearchPackageByJsonResult& result, unsigned int& status,
                                                  int loginID);
    static bool GetFDLibFCSearchDataPackage(FDLibFCSearchPackageByTaskID& package, std::string taskID,
                                            unsigned int& status, int loginID);
    // Has the device compare the two faces of the description (Featrix/ImagesComparision.h);
    // false, with the SDK's last error set, when it refuses.
    static bool GetImagesComparision(ImagesCmpDescription description, ImagesCmpResult& result,
                                     unsigned int& status, int loginID);
    // As ConfigCapXML::GetFCDataPackage, for the search by facial features.
    static bool GetFCDataPackageByJson(CaptureSearchDescription description, NVX_XML_CONFIG_OUTPUT& output,
                                       unsigned int& status, int loginID);
};

}  // namespace Featrix
