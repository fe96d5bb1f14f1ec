#include "Featrix/TargetAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "Featrix/CapabilityDocument.h"
#include "Featrix/PictureSearchCapability.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

// A device answers with the targets the site finds in the bytes; a device
// given a capability document of kind "TargetAnalysis" answers that text
// instead (a device whose answers are broken).
namespace Featrix {

namespace target_analysis {

constexpr char kAnswerKind[] = "TargetAnalysis";
constexpr char kAnswerRoot[] = "TargetList";

std::string DeviceAnswer(int loginID, const unsigned char* data, unsigned int length)
{
    std::string scripted;
    CapabilityError error;
    if (details::AskCapability(loginID, -1, kAnswerKind, scripted, error) && !scripted.empty())
        return scripted;
    const std::vector<std::uint8_t> bytes(data, data + length);
    const std::vector<simsite::TargetRect> targets = simsite::TargetsOfPicture(bytes);
    std::ostringstream answer;
    answer << "<" << kAnswerRoot << ">";
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const simsite::TargetRect& target = targets[i];
        answer << "<Target><x>" << target.x << "</x><y>" << target.y << "</y><width>" << target.width
               << "</width><height>" << target.height << "</height><modelData>"
               << simsite::ModelOfPicture(bytes, static_cast<int>(i) + 1) << "</modelData></Target>";
    }
    answer << "</" << kAnswerRoot << ">";
    return answer.str();
}

// A fraction of the picture; none for a text that is no number in 0 to 1.
std::optional<float> Fraction(const xmlNode* target, const char* name)
{
    const std::string text = details::ChildText(target, name);
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0.0F ||
        value > 1.0F)
        return std::nullopt;
    return value;
}

// A target that lies in the picture and whose model data fits.
std::optional<AnalysedTarget> ReadTarget(const xmlNode* node)
{
    const std::optional<float> x = Fraction(node, "x");
    const std::optional<float> y = Fraction(node, "y");
    const std::optional<float> width = Fraction(node, "width");
    const std::optional<float> height = Fraction(node, "height");
    AnalysedTarget target;
    target.strModelData = details::ChildText(node, "modelData");
    if (!x || !y || !width || !height || *x + *width > 1.0F || *y + *height > 1.0F ||
        target.strModelData.size() > kMostModelDataBytes)
        return std::nullopt;
    target.fX = *x;
    target.fY = *y;
    target.fWidth = *width;
    target.fHeight = *height;
    return target;
}

template <class Target>
bool Analyse(const char* what, std::vector<Target>& targets, const unsigned char* data, unsigned int length,
             unsigned int& count, int loginID)
{
    targets.clear();
    count = 0;
    if (!nvx::details::BeginCall((std::string("Featrix.") + what).c_str(),
                                 {std::to_string(loginID), std::to_string(length)}))
        return false;
    if (!simsite::CSite::Instance()->FindDevice(loginID))
        return nvx::details::Fail(NVX_ERR_UNKNOWN_LOGIN);
    if (!data || length == 0 || length > kMostAnalysedPictureBytes)
        return nvx::details::Fail(NVX_ERR_PARAMETER);
    const details::XmlDocument document = details::ReadDocument(DeviceAnswer(loginID, data, length), kAnswerRoot, what);
    const xmlNode* root = details::CapabilityRoot(document);
    if (!root)
        return false;
    std::size_t skipped = 0;
    for (const xmlNode* node = root->children; node; node = node->next) {
        if (!details::IsElement(node, "Target"))
            continue;
        const std::optional<AnalysedTarget> target = ReadTarget(node);
        if (!target || targets.size() >= kMostAnalysisTargets) {
            ++skipped;
            continue;
        }
        Target taken;
        static_cast<AnalysedTarget&>(taken) = *target;
        targets.push_back(std::move(taken));
    }
    if (skipped > 0)
        FOUNDRY_LOG_WARN(details::kFeatrixLogger, "%s: %zu targets of the device's answer left out.", what, skipped);
    count = static_cast<unsigned int>(targets.size());
    return true;
}

}  // namespace target_analysis

HumanRecognitionTargetsListXML::HumanRecognitionTargetsListXML(const std::string& /*text*/) {}

bool HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(HumanRecognitionTargetsListXML& list,
                                                                    const unsigned char* data, unsigned int length,
                                                                    unsigned int& count, int loginID)
{
    return target_analysis::Analyse("GetHumanRecognitionTargetsList", list.vecTargets, data, length, count, loginID);
}

FCRecognitionTargetsListXML::FCRecognitionTargetsListXML(const std::string& /*text*/) {}

bool ConfigCapXML::GetFCRecognitionTargetsList(FCRecognitionTargetsListXML& list, const unsigned char* data,
                                               unsigned int length, unsigned int& count, int loginID, int /*kind*/)
{
    return target_analysis::Analyse("GetFCRecognitionTargetsList", list.vecTargets, data, length, count, loginID);
}

}  // namespace Featrix
