#include "Featrix/PictureSearchCapability.h"

#include "Featrix/CapabilityDocument.h"
#include "libFoundry/Log.h"

// The documents of the picture-search capabilities:
// FaceDataLibraryCap/ (whole device) isSupportFCSearchByPicture,
// isSupportMultiChannel, isSupportResultsToShow, isSupportExportPackage,
// isSupportPositionFromZero, isSupportPictureExport,
// isSupportFCSearchAllCaptures, isSupportFaceContrastDialog.
// isSupportFCSearchAllCaptures; isSupportFDLib and FDRecordData, whose
// children are the person fields the device takes: name (maxLen), bornTime,
// sex, province, city, certificateType (a comma list of its keywords),
// certificateNumber (min, max), PersonInfoExtend and phoneNumber.
// FDLibCapAbility/ (per channel) isSupportFCSearch.
// IntelliCap/ (whole device) Attributes, EventTypes and HumanRecognition,
// each with isSupport and keywords (a comma list), and
// isSupportHumanMultiChannel.
// CaptureSearchCap/ (whole device) ageGroup, gender, glass, smile and mask,
// each a comma list of the keywords offered.
namespace Featrix {

// Named: the library builds as one unit, where unnamed helpers of files meet.
namespace search_capability {

using details::CapabilityRoot;
using details::ChildFlag;
using details::ChildText;
using details::FirstChild;
using details::ListOf;
using details::ReadCapability;

IntelliOption ReadOption(const xmlNode* root, const char* name)
{
    IntelliOption option;
    const xmlNode* node = FirstChild(root, name);
    option.bSupport = ChildFlag(node, "isSupport");
    option.vecKeywords = node ? ListOf(ChildText(node, "keywords")) : std::vector<std::string>();
    return option;
}

std::vector<std::string> ReadKeywords(const xmlNode* root, const char* name)
{
    return root ? ListOf(ChildText(root, name)) : std::vector<std::string>();
}

// The person fields of a face-library record the device takes, bounded.
void ReadRecordFields(const xmlNode* fields, FaceDataLibraryCap& cap)
{
    using details::FirstChild;
    const auto has = [fields](const char* name) { return FirstChild(fields, name) != nullptr; };
    cap.bBornTime = has("bornTime");
    cap.bName = has("name");
    cap.iNameMaxLength = details::ReadBoundedNumber(FirstChild(fields, "name"), "maxLen", 1,
                                                    FaceDataLibraryCap::kMostNameLength, cap.iNameMaxLength);
    cap.bSex = has("sex");
    cap.bProvince = has("province");
    cap.bCity = has("city");
    cap.bCertificateType = has("certificateType");
    for (const std::string& keyword : ListOf(ChildText(fields, "certificateType"))) {
        if (cap.vecCertificateTypes.size() == FaceDataLibraryCap::kMostCertificateTypes ||
            keyword.size() > FaceDataLibraryCap::kMostKeywordLength) {
            FOUNDRY_LOG_WARN(details::kFeatrixLogger, "Certificate type \"%.32s\" left out.", keyword.c_str());
            continue;
        }
        cap.vecCertificateTypes.push_back(keyword);
    }
    cap.bCertificateNumber = has("certificateNumber");
    const std::optional<AbilityBounds> number = details::ReadBounds(fields, "certificateNumber");
    if (number && number->iMin >= 0 && number->iMax >= 1 &&
        number->iMax <= FaceDataLibraryCap::kMostCertificateNumberLength) {
        cap.iCertificateNumberMinLength = number->iMin;
        cap.iCertificateNumberMaxLength = number->iMax;
    } else if (cap.bCertificateNumber) {
        FOUNDRY_LOG_WARN(details::kFeatrixLogger, "The certificate number lengths are out of bounds; %d to %d taken.",
                         cap.iCertificateNumberMinLength, cap.iCertificateNumberMaxLength);
    }
    cap.bPersonInfoExtend = has("PersonInfoExtend");
    cap.bPhoneNumber = has("phoneNumber");
}

}  // namespace search_capability

FaceDataLibraryCap::FaceDataLibraryCap(const std::string& text)
{
    using details::ChildFlag;
    const details::XmlDocument document = details::ReadCapability(text, "FaceDataLibraryCap");
    const xmlNode* root = details::CapabilityRoot(document);
    bQvixSearchByPicture = ChildFlag(root, "isSupportFCSearchByPicture");
    bMultiChannel = ChildFlag(root, "isSupportMultiChannel");
    bResultsToShow = ChildFlag(root, "isSupportResultsToShow");
    bExportPackage = ChildFlag(root, "isSupportExportPackage");
    bPositionFromZero = ChildFlag(root, "isSupportPositionFromZero");
    bPictureExport = ChildFlag(root, "isSupportPictureExport");
    bQvixAllCaptures = ChildFlag(root, "isSupportFCSearchAllCaptures");
    bContrastDialog = ChildFlag(root, "isSupportFaceContrastDialog");
    bFaceDataLibrary = ChildFlag(root, "isSupportFDLib");
    if (const xmlNode* fields = details::FirstChild(root, "FDRecordData"))
        search_capability::ReadRecordFields(fields, *this);
}

bool FaceDataLibraryCap::GetFaceDataLibraryCapability(FaceDataLibraryCap& cap, CapabilityError& error, int loginID)
{
    return details::AskAbility(cap, error, loginID, -1, "FaceDataLibraryCap");
}

FDLibCapAbility::FDLibCapAbility(const std::string& text)
{
    const details::XmlDocument document = details::ReadCapability(text, "FDLibCapAbility");
    bQvixFaceSearch = details::ChildFlag(details::CapabilityRoot(document), "isSupportFCSearch");
}

bool FDLibCapAbility::GetFDLibCapAbility(FDLibCapAbility& ability, FaceDataLibraryCap& cap, CapabilityError& error,
                                         int loginID, int channelNo, const std::string& /*request*/)
{
    if (!details::AskAbility(ability, error, loginID, channelNo, "FDLibCapAbility"))
        return false;
    // A device without the library document keeps the record as it was.
    CapabilityError libraryError;
    FaceDataLibraryCap::GetFaceDataLibraryCapability(cap, libraryError, loginID);
    return true;
}

IntelliCap::IntelliCap(const std::string& text)
{
    const details::XmlDocument document = details::ReadCapability(text, "IntelliCap");
    const xmlNode* root = details::CapabilityRoot(document);
    attributes = search_capability::ReadOption(root, "Attributes");
    eventTypes = search_capability::ReadOption(root, "EventTypes");
    bHumanMultiChannel = details::ChildFlag(root, "isSupportHumanMultiChannel");
    humanRecognition = search_capability::ReadOption(root, "HumanRecognition");
}

bool ConfigCapXML::GetIntelliCap(IntelliCap& cap, CapabilityError& error, int loginID)
{
    return details::AskAbility(cap, error, loginID, -1, "IntelliCap");
}

CaptureSearchCapbility::CaptureSearchCapbility(const std::string& text)
{
    const details::XmlDocument document = details::ReadCapability(text, "CaptureSearchCap");
    const xmlNode* root = details::CapabilityRoot(document);
    vecAgeGroups = search_capability::ReadKeywords(root, "ageGroup");
    vecGenders = search_capability::ReadKeywords(root, "gender");
    vecGlasses = search_capability::ReadKeywords(root, "glass");
    vecSmiles = search_capability::ReadKeywords(root, "smile");
    vecMasks = search_capability::ReadKeywords(root, "mask");
}

bool JsonCapApp::GetCaptureSearchCapability(CaptureSearchCapbility& cap, CapabilityError& error, int loginID)
{
    return details::AskAbility(cap, error, loginID, -1, "CaptureSearchCap");
}

}  // namespace Featrix
