#pragma once

#include <string>
#include <vector>

#include "Featrix/PictureSearchDescriptions.h"
#include "Featrix/PlaybackCapability.h"
#include "NuvexSDK/XmlConfigRecords.h"

// What a device offers its picture searches: its face-library capability,
// its intelligent capability and its capture-search capability, each read
// from the device logged in under a login ID. A record built from an empty
// text holds the defaults (nothing offered).
namespace Featrix {

class FaceDataLibraryCap
{
public:
    explicit FaceDataLibraryCap(const std::string& text);
    // True when the device answered; the record is left alone otherwise.
    static bool GetFaceDataLibraryCapability(FaceDataLibraryCap& cap, CapabilityError& error, int loginID);

    // Face search by picture and face comparison go over the HTTP API; when
    // clear, search by picture uses the device SDK and comparison is refused.
    bool bQvixSearchByPicture = false;
    bool bMultiChannel = false;
    // "Number of Result to Show:" is offered.
    bool bResultsToShow = false;
    // Export Current Page and Download are offered.
    bool bExportPackage = false;
    // Comparison and stranger results count from 0 (from 1 when clear).
    bool bPositionFromZero = false;
    bool bPictureExport = false;
    // The all-captures search goes over the HTTP API.
    bool bQvixAllCaptures = false;
    // Face-comparison results open in the match dialog rather than as a pair.
    bool bContrastDialog = false;

    // Face libraries: whether the device keeps them, and which fields of a
    // person record it takes. Lengths count characters; a device's number
    // outside the bounds below is replaced by the fallback (logged), and at
    // most kMostCertificateTypes keywords of at most kMostKeywordLength bytes
    // are kept.
    static constexpr int kMostNameLength = 128;
    static constexpr int kMostCertificateNumberLength = 64;
    static constexpr std::size_t kMostCertificateTypes = 8;
    static constexpr std::size_t kMostKeywordLength = 32;
    bool bFaceDataLibrary = false;
    bool bBornTime = false;
    bool bName = false;
    int iNameMaxLength = 32;
    bool bSex = false;
    bool bProvince = false;
    bool bCity = false;
    bool bCertificateType = false;
    std::vector<std::string> vecCertificateTypes;
    bool bCertificateNumber = false;
    int iCertificateNumberMinLength = 0;
    int iCertificateNumberMaxLength = 32;
    bool bPersonInfoExtend = false;
    bool bPhoneNumber = false;
};

class FDLibCapAbility
{
public:
    explicit FDLibCapAbility(const std::string& text);
    // Reads the face-library ability of the channel; also refreshes the
    // face-library capability when the device answers.
    static bool GetFDLibCapAbility(FDLibCapAbility& ability, FaceDataLibraryCap& cap, CapabilityError& error,
                                   int loginID, int channelNo, const std::string& request);

    // The device searches faces over the HTTP API.
    bool bQvixFaceSearch = false;
};

// One option of the intelligent capability: offered, with its keywords.
struct IntelliOption
{
    bool bSupport = false;
    std::vector<std::string> vecKeywords;
};

class IntelliCap
{
public:
    explicit IntelliCap(const std::string& text = std::string());

    IntelliOption attributes;
    IntelliOption eventTypes;
    // A human search may cover several cameras.
    bool bHumanMultiChannel = false;
    IntelliOption humanRecognition;
};

class NetworkCap;
class CheckInfoCfg;
class FCRecognitionTargetsListXML;

class ConfigCapXML
{
public:
    static bool GetIntelliCap(IntelliCap& cap, CapabilityError& error, int loginID);
    // The device's stream-key check configuration (Featrix/CheckInfo.h);
    // false, with the SDK's error, when the device does not answer.
    static bool GetCheckInfoCfg(NetworkCap& cap, CapabilityError& error, int loginID);
    // Hands the device the check record; false, with the SDK's error (1111
    // for a refused key), when the device refuses it.
    static bool SetCheckInfoCfg(const CheckInfoCfg& cfg, int& responseStatus, CapabilityError& error, int loginID);
    // The faces the device finds in a picture (Featrix/TargetAnalysis.h);
    // kind 1 is the only kind.
    static bool GetFCRecognitionTargetsList(FCRecognitionTargetsListXML& list, const unsigned char* data,
                                            unsigned int length, unsigned int& count, int loginID, int kind);
    // The result package the device builds of the face search's window
    // (position and count of the description): its bytes in a buffer of
    // array new that the caller releases, and their size. False, with the
    // device's code in status, when the device refuses.
    static bool GetFCDataPackage(FCRecognitionSearchDescriptionXML description, NVX_XML_CONFIG_OUTPUT& output,
                                 unsigned int& status, int loginID);
};

// The face attributes a capture search can ask for: the device keywords of
// each; an empty list is an attribute not offered.
class CaptureSearchCapbility
{
public:
    explicit CaptureSearchCapbility(const std::string& text = std::string());

    std::vector<std::string> vecAgeGroups;
    std::vector<std::string> vecGenders;
    std::vector<std::string> vecGlasses;
    std::vector<std::string> vecSmiles;
    std::vector<std::string> vecMasks;
};

class WaitInLineDataSearchCap;
class ImagesComparisionCapbility;

class JsonCapApp
{
public:
    static bool GetCaptureSearchCapability(CaptureSearchCapbility& cap, CapabilityError& error, int loginID);
    // The channel's queue statistics searches (Featrix/QueueStatistics.h).
    static bool GetWaitInLineDataSearchCap(WaitInLineDataSearchCap& cap, unsigned int& error, int loginID,
                                           int channelNo);
    // The device's one-to-one comparison kinds (Featrix/ImagesComparision.h).
    static bool GetImagesComparisionCapability(ImagesComparisionCapbility& cap, unsigned int& status, int loginID);
};

}  // namespace Featrix
