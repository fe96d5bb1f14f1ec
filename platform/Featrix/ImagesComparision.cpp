#include "Featrix/ImagesComparision.h"

#include "Featrix/CapabilityDocument.h"
#include "Featrix/JsonConfigApp.h"
#include "Featrix/PictureSearchCapability.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"

// The device compares the faces the site made models of: the same model is
// the same face; any two others are as alike as the site says. The
// capability is the device's document of kind "ImagesComparision", as text;
// a device without one does not compare by model.
namespace Featrix {

namespace {

constexpr char kModelDataKind[] = "modelData";

bool ModelFits(const std::string& model)
{
    return !model.empty() && model.size() <= kMostComparedModelBytes;
}

}  // namespace

ImagesCmpDescription::ImagesCmpDescription(const std::string& /*text*/) {}

ImagesCmpResult::ImagesCmpResult(const std::string& /*text*/) {}

ImagesComparisionCapbility::ImagesComparisionCapbility(const std::string& text) : strSupportCompareType(text) {}

bool JsonConfigApp::GetImagesComparision(ImagesCmpDescription description, ImagesCmpResult& result,
                                         unsigned int& status, int loginID)
{
    status = 0;
    if (!nvx::details::BeginCall("Featrix.GetImagesComparision",
                                 {std::to_string(loginID), description.strCompareType,
                                  std::to_string(description.strModelData1.size()),
                                  std::to_string(description.strModelData2.size())}))
        return false;
    if (!simsite::CSite::Instance()->FindDevice(loginID))
        return nvx::details::Fail(NVX_ERR_UNKNOWN_LOGIN);
    if (description.strCompareType != kModelDataKind || !ModelFits(description.strModelData1) ||
        !ModelFits(description.strModelData2))
        return nvx::details::Fail(NVX_ERR_PARAMETER);
    result.fSimilarity = simsite::SimilarityOfModels(description.strModelData1, description.strModelData2);
    return true;
}

bool JsonCapApp::GetImagesComparisionCapability(ImagesComparisionCapbility& cap, unsigned int& status, int loginID)
{
    std::string document;
    CapabilityError error;
    if (!details::AskCapability(loginID, -1, "ImagesComparision", document, error) || document.empty()) {
        status = static_cast<unsigned int>(error.iCode);
        return nvx::details::Fail(NVX_ERR_NOT_SUPPORT);
    }
    status = 0;
    cap = ImagesComparisionCapbility(document);
    return true;
}

}  // namespace Featrix
