#pragma once

#include <string>
#include <vector>

// The conditions of the picture searches over the device HTTP API and by
// JSON request, and of the face-library search by name. Each is built from a
// text (an empty one gives the defaults) and then filled field by field.
// Times are ISO date-time texts; positions count results from 0.
namespace Featrix {

struct Channel
{
    explicit Channel(const std::string& text = std::string());
    int iChannelID = 0;
};

struct HumanChannel
{
    explicit HumanChannel(const std::string& text = std::string());
    int iChannelID = 0;
};

struct VehicleChannel
{
    explicit VehicleChannel(const std::string& text = std::string());
    int iChannelID = 0;
};

// A face to search by: the similarity in percent and the model data the
// device gave for the face.
struct FCMode
{
    explicit FCMode(const std::string& text = std::string());
    int iSimilarity = 0;
    std::string strModelData;
};

// A library person to search by: library and person identifiers.
struct PictureInfo
{
    explicit PictureInfo(const std::string& text = std::string());
    std::string strFDID;
    std::string strPID;
};

// A human body to search by: by picture (similarity and model data) or by
// attribute keywords.
struct HumanMode
{
    explicit HumanMode(const std::string& text = std::string());
    std::string strAgeGroup;
    std::string strGender;
    std::string strJacketColor;
    std::string strGlass;
    std::string strBag;
    std::string strRide;
    int iSimilarity = 0;
    std::string strModelData;
};

struct VehicleMode
{
    explicit VehicleMode(const std::string& text = std::string());
    std::string strPlate;
    int iBrand = -1;
    std::string strColor;
    std::string strVehicleType;
};

// The result window and time range every description shares.
struct SearchWindow
{
    std::string strSearchID;
    int iSearchResultPosition = 0;
    int iMaxResults = 50;
    std::string strStartTime;
    std::string strEndTime;
};

class FCRecognitionSearchDescriptionXML : public SearchWindow
{
public:
    explicit FCRecognitionSearchDescriptionXML(const std::string& text);

    // "unlimit", "faceContrast" or "whiteFaceContrast"; empty for none.
    std::string strEventType;
    std::vector<FCMode> vecFCMode;
    std::vector<PictureInfo> vecPictureInfo;
    std::vector<Channel> vecChannel;
    // 0 for the device's own choice.
    int iResultsToShow = 0;
    bool bByPicture = false;
    bool bFaceLibrary = false;
};

class HumanRecognitionSearchDescriptionXML : public SearchWindow
{
public:
    explicit HumanRecognitionSearchDescriptionXML(const std::string& text);

    bool bFalseAlarm = false;
    std::vector<HumanMode> vecHumanMode;
    std::string strEventType;
    std::vector<HumanChannel> vecHumanChannel;
    int iResultsToShow = 0;
};

class VehicleRecognitionSearchDescriptionXML : public SearchWindow
{
public:
    explicit VehicleRecognitionSearchDescriptionXML(const std::string& text);

    std::string strEventType;
    std::vector<VehicleMode> vecVehicleMode;
    std::vector<VehicleChannel> vecVehicleChannel;
    int iResultsToShow = 0;
};

// The face search by facial attributes (a JSON request); the channels are
// decimal texts.
class CaptureSearchDescription : public SearchWindow
{
public:
    explicit CaptureSearchDescription(const std::string& text);

    std::vector<std::string> vecChannels;
    std::string strAgeGroup;
    std::string strGender;
    std::string strGlass;
    std::string strSmile;
    std::string strMask;
    // -1 for the device's own choice.
    int iResultsToShow = 0;
};

class FaceDataSearchCond : public SearchWindow
{
public:
    explicit FaceDataSearchCond(const std::string& text);

    std::string strName;
};

}  // namespace Featrix
