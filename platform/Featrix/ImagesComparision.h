#pragma once

#include <string>

// A device's one-to-one face comparison: two faces handed over as the model
// data its face detection gave, answered with their similarity (0 to 1).
namespace Featrix {

// What to compare. The device reads the kind ("modelData": the faces come
// as model data) and the two model data; the other texts are for pictures
// handed over whole or by URL, which this client does not send.
class ImagesCmpDescription
{
public:
    explicit ImagesCmpDescription(const std::string& text);

    std::string strCompareType;
    std::string strImageData1;
    std::string strModelData1;
    std::string strImageUrl1;
    std::string strImageData2;
    std::string strModelData2;
    std::string strImageUrl2;
};

class ImagesCmpResult
{
public:
    explicit ImagesCmpResult(const std::string& text);

    float fSimilarity = 0.0F;
};

// The kinds of comparison the device offers, as its capability text.
class ImagesComparisionCapbility
{
public:
    explicit ImagesComparisionCapbility(const std::string& text);

    std::string strSupportCompareType;
};

// The longest model data a device takes for a comparison.
inline constexpr std::size_t kMostComparedModelBytes = 4096;

}  // namespace Featrix
