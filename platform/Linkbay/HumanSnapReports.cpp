#include "Linkbay/HumanSnapReports.h"

#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>

#include <json/json.h>

#include "Linkbay/SeededDraw.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteRecords.h"
#include "SiteFrames/PictureSearchPicture.h"
#include "SiteFrames/PictureServer.h"

namespace lbx::sim {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace human_snap {

constexpr int kCommandMimeJson = 0x4993;
constexpr int kMostTargets = 3;
constexpr int kFaceShare = 60;

const char* const kGenders[] = {"male", "female"};
const char* const kYesNo[] = {"yes", "no"};
const char* const kAgeGroups[] = {"infant", "kid",    "child",      "teenager", "young",
                                  "prime",  "middle", "middleAged", "old"};
const char* const kColors[] = {"white", "silver", "gray", "black",  "red",      "deepBlue", "blue",  "yellow",
                               "green", "brown",  "pink", "purple", "deepGray", "cyan",     "orange"};
const char* const kTopsTypes[] = {"shortSleeve", "longSleeve"};
const char* const kBottomsTypes[] = {"shortPants", "longPants", "skirt"};
const char* const kHairStyles[] = {"short", "long"};
const char* const kVehicleTypes[] = {"largeBus", "truck",     "vehicle",  "van",     "buggy",
                                     "SUVMPV",   "mediumBus", "smallCar", "miniCar", "pickupTruck"};
const char kPlateLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
const char kPlateSymbols[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";

// Brand and sub-brand codes of the vehicle models the views name.
struct BrandCode
{
    int brand;
    int subBrand;
};
constexpr BrandCode kBrands[] = {{1028, 1}, {1028, 3}, {1031, 2}, {1036, 1}, {1037, 3}, {1043, 2}, {1045, 2},
                                 {1053, 2}, {1060, 1}, {1060, 3}, {1064, 3}, {1083, 1}, {1121, 2}, {1123, 1},
                                 {1139, 1}, {1144, 1}, {1149, 2}, {1151, 1}, {1639, 1}};

enum class TargetKind
{
    Body,
    Rider,
    Vehicle,
    Face,
};

// What one message carries: the document's targets and the scene's painting.
struct Capture
{
    Json::Value targets{Json::arrayValue};
    std::vector<simsite::SitePicture> pictures;
    int nextID = 1;
};

Json::Value Outline(const simsite::TargetRect& rect)
{
    Json::Value points(Json::arrayValue);
    const double xs[] = {rect.x, rect.x + rect.width, rect.x + rect.width, rect.x};
    const double ys[] = {rect.y, rect.y, rect.y + rect.height, rect.y + rect.height};
    for (int i = 0; i < 4; ++i) {
        Json::Value point;
        point["x"] = xs[i];
        point["y"] = ys[i];
        points.append(point);
    }
    return points;
}

void AddTarget(Capture& capture, const Json::Value& info, const simsite::SitePicture& picture)
{
    Json::Value target;
    target["TargetInfo"] = info;
    target["TargetInfo"]["Region"] = Outline(picture.target);
    capture.targets.append(target);
    capture.pictures.push_back(picture);
}

// A target of the column, standing on the ground of the scene.
simsite::TargetRect Place(CSeededDraw& draw, int column, int columns, float width, float height)
{
    const float columnWidth = 1.0F / static_cast<float>(columns);
    simsite::TargetRect rect;
    rect.width = std::min(width, columnWidth * 0.9F);
    rect.height = std::min(height, 0.9F);
    rect.x = columnWidth * static_cast<float>(column) + draw.Between(0.0F, columnWidth - rect.width);
    rect.y = draw.Between(0.05F, 0.95F - rect.height);
    return rect;
}

simsite::SitePicture Picture(simsite::PictureKind kind, const simsite::TargetRect& rect, CSeededDraw& draw)
{
    simsite::SitePicture picture;
    picture.kind = kind;
    picture.target = rect;
    picture.slot = draw.Below(1 << 20);
    return picture;
}

// The face in the top of a body's outline.
simsite::TargetRect FaceOfBody(const simsite::TargetRect& body)
{
    return {body.x + body.width * 0.25F, body.y, body.width * 0.5F, body.height * 0.2F};
}

void AddFace(Capture& capture, CSeededDraw& draw, const simsite::TargetRect& rect, const std::string& targetID)
{
    simsite::SitePicture face = Picture(simsite::PictureKind::Face, rect, draw);
    face.gender = draw.Of(kGenders);
    face.glass = draw.Share(30) ? "yes" : "no";
    face.mask = draw.Share(15) ? "yes" : "no";
    Json::Value info;
    info["recognition"] = "face";
    if (!targetID.empty())
        info["targetID"] = targetID;
    info["age"] = 16 + draw.Below(60);
    info["gender"] = face.gender;
    info["glass"] = face.glass;
    info["ageGroup"] = draw.Of(kAgeGroups);
    AddTarget(capture, info, face);
}

// A body or a rider: clothes, hair and what it carries.
void AddPerson(Capture& capture, CSeededDraw& draw, const simsite::TargetRect& rect, bool rider)
{
    simsite::SitePicture person = Picture(simsite::PictureKind::Human, rect, draw);
    person.gender = draw.Of(kGenders);
    person.glass = draw.Share(30) ? "yes" : "no";
    person.jacketColor = draw.Of(kColors);
    person.bag = draw.Of(kYesNo);
    person.ride = rider ? "yes" : "no";
    const bool threeWheel = rider && draw.Share(30);
    person.vehicleType = threeWheel ? "threeWheelVehicle" : "";
    const std::string targetID = "T" + std::to_string(capture.nextID++);
    Json::Value info;
    info["recognition"] = rider ? "nonMotor" : "human";
    info["targetID"] = targetID;
    info["gender"] = person.gender;
    info["glass"] = person.glass;
    info["ageGroup"] = draw.Of(kAgeGroups);
    info["jacketColor"] = person.jacketColor;
    info["jacketType"] = draw.Of(kTopsTypes);
    info["trousersColor"] = draw.Of(kColors);
    info["trousersType"] = draw.Of(kBottomsTypes);
    info["hairStyle"] = draw.Of(kHairStyles);
    info["hat"] = draw.Of(kYesNo);
    info["mask"] = draw.Of(kYesNo);
    info["bag"] = person.bag;
    info["things"] = draw.Of(kYesNo);
    if (rider) {
        info["wheels"] = threeWheel ? 3 : 2;
        info["extraPassenger"] = draw.Share(20) ? "yes" : "no";
    }
    AddTarget(capture, info, person);
    if (draw.Share(kFaceShare))
        AddFace(capture, draw, FaceOfBody(rect), targetID);
}

std::string PlateOf(CSeededDraw& draw)
{
    std::string plate(1, kPlateLetters[draw.Below(static_cast<int>(sizeof kPlateLetters - 1))]);
    for (int i = 0; i < 5; ++i)
        plate.push_back(kPlateSymbols[draw.Below(static_cast<int>(sizeof kPlateSymbols - 1))]);
    return plate;
}

// The plate where the scene's painter puts it on a vehicle.
simsite::TargetRect PlateOfVehicle(const simsite::TargetRect& vehicle)
{
    return {vehicle.x + vehicle.width * 0.3F, vehicle.y + vehicle.height * 0.6F, vehicle.width * 0.4F,
            vehicle.height * 0.14F};
}

void AddVehicle(Capture& capture, CSeededDraw& draw, const simsite::TargetRect& rect)
{
    simsite::SitePicture vehicle = Picture(simsite::PictureKind::Vehicle, rect, draw);
    vehicle.plate = PlateOf(draw);
    vehicle.color = draw.Of(kColors);
    const BrandCode& brand = draw.Of(kBrands);
    Json::Value info;
    info["recognition"] = "vehicle";
    info["vehicleType"] = draw.Of(kVehicleTypes);
    info["color"] = vehicle.color;
    info["brand"] = brand.brand;
    info["subBrand"] = brand.subBrand;
    info["plateNo"] = vehicle.plate;
    info["PlateRegion"] = Outline(PlateOfVehicle(rect));
    AddTarget(capture, info, vehicle);
}

void AddTargetOfColumn(Capture& capture, CSeededDraw& draw, int column, int columns)
{
    switch (static_cast<TargetKind>(draw.Below(4))) {
        case TargetKind::Body:
            AddPerson(capture, draw, Place(draw, column, columns, draw.Between(0.08F, 0.14F), 0.6F), false);
            break;
        case TargetKind::Rider:
            AddPerson(capture, draw, Place(draw, column, columns, draw.Between(0.1F, 0.16F), 0.55F), true);
            break;
        case TargetKind::Vehicle:
            AddVehicle(capture, draw, Place(draw, column, columns, draw.Between(0.22F, 0.32F), 0.4F));
            break;
        case TargetKind::Face:
            AddFace(capture, draw, Place(draw, column, columns, draw.Between(0.06F, 0.1F), 0.2F), "");
            break;
    }
}

std::string Part(const std::string& contentType, const std::string& body)
{
    return "--MIME_boundary\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body + "\r\n";
}

std::string MultipartMessage(const std::string& json, const QByteArray& jpeg)
{
    return "Content-Type: multipart/form-data; boundary=MIME_boundary\r\n\r\n" + Part("application/json", json) +
           Part("image/jpeg", jpeg.toStdString()) + "--MIME_boundary--\r\n";
}

std::string CameraNameOf(const simsite::DeviceInfo& device, int channelNo)
{
    for (const simsite::ElementInfo& channel : device.channels) {
        if (channel.number == channelNo)
            return channel.name;
    }
    return "Channel " + std::to_string(channelNo);
}

}  // namespace human_snap

std::optional<AlarmReport> MakeSeededHumanSnapReport(const simsite::DeviceInfo& device, int channelNo,
                                                     std::uint64_t seed)
{
    using namespace human_snap;
    if (channelNo < 1)
        return std::nullopt;
    CSeededDraw draw(device.guid, channelNo, seed);
    Capture capture;
    const int columns = 1 + draw.Below(kMostTargets);
    for (int column = 0; column < columns; ++column)
        AddTargetOfColumn(capture, draw, column, columns);
    Json::Value root;
    root["channel"] = channelNo;
    root["Target"] = capture.targets;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const QByteArray scene =
        simsite::JpegOf(simsite::CaptureSceneFrame(capture.pictures, CameraNameOf(device, channelNo),
                                                   simsite::CSite::Instance()->Media().NowMs()));
    const std::string message = MultipartMessage(Json::writeString(writer, root), scene);
    return AlarmReport{kCommandMimeJson,
                       std::vector<char>(message.begin(), message.end()),
                       static_cast<unsigned int>(message.size()),
                       {}};
}

std::optional<AlarmReport> MakeHumanSnapReport(const simsite::DeviceInfo& device, int channelNo)
{
    return MakeSeededHumanSnapReport(device, channelNo, 0);
}

}  // namespace lbx::sim
