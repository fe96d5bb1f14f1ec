#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The device's analysis of a picture handed to it: the human bodies or faces
// it finds, each with its place as fractions of the picture and the model
// data a search by picture sends back. The device answers a target list
// (TargetList/ Target elements with x, y, width, height and modelData); the
// answer is outside input: a malformed one is refused, and of a list longer
// than kMostAnalysisTargets, a place outside the picture or model data longer
// than kMostModelDataBytes, only what fits is taken (logged).
namespace Featrix {

inline constexpr std::size_t kMostAnalysisTargets = 40;
inline constexpr std::size_t kMostModelDataBytes = 4096;
// The largest picture a device is handed for analysis.
inline constexpr unsigned int kMostAnalysedPictureBytes = 16u * 1024 * 1024;

struct AnalysedTarget
{
    float fHeight = 0.0F;
    float fWidth = 0.0F;
    float fX = 0.0F;
    float fY = 0.0F;
    std::string strModelData;
};

struct HumanRecognitionTarget : AnalysedTarget
{
};

struct FCRecognitionTarget : AnalysedTarget
{
};

class HumanRecognitionTargetsListXML
{
public:
    explicit HumanRecognitionTargetsListXML(const std::string& text);
    // Has the device logged in under loginID find the human bodies in the
    // picture; count receives their number. False when the device refuses or
    // its answer is malformed.
    static bool GetHumanRecognitionTargetsList(HumanRecognitionTargetsListXML& list, const unsigned char* data,
                                               unsigned int length, unsigned int& count, int loginID);

    std::vector<HumanRecognitionTarget> vecTargets;
};

// Filled by ConfigCapXML::GetFCRecognitionTargetsList (Featrix/PictureSearchCapability.h).
class FCRecognitionTargetsListXML
{
public:
    explicit FCRecognitionTargetsListXML(const std::string& text);

    std::vector<FCRecognitionTarget> vecTargets;
};

}  // namespace Featrix
