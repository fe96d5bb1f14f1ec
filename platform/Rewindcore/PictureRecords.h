#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

// The picture records of the playback library's picture searches. Every
// record begins with the plain block; what it points to (the picture bytes,
// the record file of the clip around the picture) is shared with the search
// that found it, so a copy stays valid after the search is cleared,
// repeated or deleted.
namespace Rewindcore {

class CPlaybackFile;

// A target as fractions of the picture's width and height.
struct PictureRect
{
    float fX = 0.0F;
    float fY = 0.0F;
    float fWidth = 0.0F;
    float fHeight = 0.0F;

    bool operator==(const PictureRect& other) const
    {
        return fX == other.fX && fY == other.fY && fWidth == other.fWidth && fHeight == other.fHeight;
    }
};

struct PlainPictureInfo
{
    // 8-bit text, NUL-terminated.
    std::array<char, 64> szFileName{};
    unsigned int uPicLen = 0;
    // The encoded picture; null for records whose picture is fetched by URL.
    std::shared_ptr<const std::vector<unsigned char>> pPicBuf;
    PictureRect rect;
    // The recording around the picture; never null in a search's results.
    std::shared_ptr<CPlaybackFile> pPlaybackFile;

    const unsigned char* PictureBytes() const { return pPicBuf ? pPicBuf->data() : nullptr; }
};

// A face of a device SDK face search.
struct FacePictureInfo : PlainPictureInfo
{
    unsigned int uSimilarity = 0;
};

// A vehicle of a device SDK vehicle search.
struct VehiclePictureInfo : PlainPictureInfo
{
    // The plate in the device's 8-bit encoding, NUL-terminated.
    std::array<char, 16> szPlate{};
};

// A behaviour-analysis picture is the plain block alone.
using BehaviorPictureInfo = PlainPictureInfo;

// A human body found over the device HTTP API. Keywords are the device's own
// attribute words ("unknown", "male", "yes", ...).
struct HumanImageInfo : PlainPictureInfo
{
    std::string strPicUrl;
    std::string strAgeGroup;
    std::string strGender;
    std::string strJacketColor;
    std::string strGlass;
    std::string strBag;
    std::string strRide;
    int iSimilarity = 0;
    // QVIX channel number of the camera that took the picture.
    int iChannel = -1;
};

// A custom field of a library person.
struct FCCustomField
{
    bool bFlag = false;
    std::string strName;
    std::string strValue;
};

// A library person a captured face was matched with (UTF-8 texts).
struct FCMatchInfo
{
    std::string strFaceLibName;
    int iThreshold = 0;
    std::string strBirthDate;
    std::string strName;
    std::string strGender;
    int iProvince = 100;
    int iCity = 100;
    std::string strCertificateType;
    std::string strCertificateNumber;
    std::string strLibPicUrl;
    std::vector<FCCustomField> vecCustomFields;
    std::string strPhone;
    // Shown as received.
    std::string strSimilarity;
};

// A face found over the device HTTP API or by a JSON capture search; the
// comparison fields are set only for face-comparison results.
struct FCImageInfo : PlainPictureInfo
{
    std::string strPicUrl;
    // The library picture a comparison matched.
    std::string strSecondPicUrl;
    // The whole scene the face was captured in; may be empty.
    std::string strCapturePicUrl;
    // As the device gives it.
    std::string strCaptureTime;
    float fSimilarity = 0.0F;
    PictureRect faceRect;
    std::string strGlass;
    std::string strSmile;
    std::string strMask;
    std::string strGender;
    std::string strAgeGroup;
    int iChannel = -1;
    // Face-comparison results: the library persons matched, in the device's order.
    std::vector<FCMatchInfo> vecMatches;
};

// A vehicle found over the device HTTP API.
struct VehicleQVIXImageInfo
{
    PictureRect rect;
    std::shared_ptr<CPlaybackFile> pPlaybackFile;
    std::string strPicUrl;
    std::string strPicName;
    // UTF-8.
    std::string strPlate;
    int iBrand = 0;
    std::string strColor;
    std::string strVehicleType;
    std::string strDirection;
    std::string strDriverBelt;
    std::string strDriverSunVisor;
    std::string strPhone;
    std::string strCopilotBelt;
    std::string strCopilotSunVisor;
    int iChannel = -1;
};

// A face the device found in a local picture (device SDK).
struct FaceImageInfo
{
    PictureRect rect;
};

// A local picture handed to the device SDK for analysis.
struct ImageParam
{
    const unsigned char* pData = nullptr;
    unsigned int uLength = 0;
};

// The targets the device found in a local picture over its HTTP API: each
// with its rectangle and the model data a search by picture sends back.
struct FCSubImageTarget
{
    PictureRect rect;
    std::string strModelData;
};

struct FCSubImageInfo
{
    std::vector<FCSubImageTarget> vecTargets;
};

}  // namespace Rewindcore
