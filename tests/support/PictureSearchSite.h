#pragma once

#include <string>

#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/CameraStruct.h"

// A device of the simulated site whose cameras answer the picture searches,
// built in code for the tests of the picture-search page and its platform
// (header-only: a test target that uses it links the simulated site). It is
// the demo site's "Campus Intelligent Recorder" with a seed of the test's:
//   channel 1 "Lobby Faces"            faces 30 an hour (HTTP API, library, comparison)
//   channel 2 "Entrance Walkway"       faces 12 and human bodies 24 an hour
//   channel 3 "Service Road"           vehicles 25 an hour
//   channel 4 "Loading Bay Analytics"  human bodies 10 and behaviour events 12 an hour
//   channel 5 "Turnstile Faces"        faces 600 an hour (about 100,000 a week)
// with 60 face-library persons and every picture-search capability offered.
namespace corvane::test {

inline constexpr char kPictureDeviceGUID[] = "picture-search-recorder";
inline constexpr char kPictureDeviceAddress[] = "192.0.2.150";
inline constexpr int kPictureLibraryPersons = 60;

// The GUID of channel n of the device.
inline std::string PictureChannelGUID(int channel)
{
    return std::string(kPictureDeviceGUID) + "-ch" + std::to_string(channel);
}

inline simsite::DeviceInfo PictureSearchDevice(std::uint32_t seed = 25)
{
    simsite::DeviceInfo device;
    device.guid = kPictureDeviceGUID;
    device.name = "Campus Intelligent Recorder";
    device.address = kPictureDeviceAddress;
    device.port = 8000;
    device.userName = "admin";
    device.password = "picture-pass";
    device.deviceType = 31;
    const char* names[] = {"Lobby Faces", "Entrance Walkway", "Service Road", "Loading Bay Analytics",
                           "Turnstile Faces"};
    for (int channel = 1; channel <= 5; ++channel)
        device.channels.push_back({PictureChannelGUID(channel), channel, names[channel - 1]});
    const auto rates = [seed](int channel, int face, int human, int vehicle, int behavior) {
        simsite::PictureSearchRates rate;
        rate.face = face;
        rate.human = human;
        rate.vehicle = vehicle;
        rate.behavior = behavior;
        rate.seed = seed * 100 + static_cast<std::uint32_t>(channel);
        rate.libraryPersons = kPictureLibraryPersons;
        return simsite::PictureSearchDocument(rate);
    };
    device.capabilities[simsite::kPictureSearchKind] = rates(0, 0, 0, 0, 0);
    device.capabilities["PictureSearch:1"] = rates(1, 30, 0, 0, 0);
    device.capabilities["PictureSearch:2"] = rates(2, 12, 24, 0, 0);
    device.capabilities["PictureSearch:3"] = rates(3, 0, 0, 25, 0);
    device.capabilities["PictureSearch:4"] = rates(4, 0, 10, 0, 12);
    device.capabilities["PictureSearch:5"] = rates(5, 600, 0, 0, 0);
    device.capabilities["FaceDataLibraryCap"] =
        "<FaceDataLibraryCap><isSupportFCSearchByPicture>true</isSupportFCSearchByPicture>"
        "<isSupportMultiChannel>true</isSupportMultiChannel><isSupportResultsToShow>true</isSupportResultsToShow>"
        "<isSupportExportPackage>true</isSupportExportPackage>"
        "<isSupportPositionFromZero>true</isSupportPositionFromZero>"
        "<isSupportPictureExport>true</isSupportPictureExport>"
        "<isSupportFCSearchAllCaptures>true</isSupportFCSearchAllCaptures></FaceDataLibraryCap>";
    device.capabilities["FDLibCapAbility"] =
        "<FDLibCapAbility><isSupportFCSearch>true</isSupportFCSearch></FDLibCapAbility>";
    device.capabilities["IntelliCap"] =
        "<IntelliCap><Attributes><isSupport>true</isSupport><keywords>age_group,gender,glass,jacket_color,bag,ride"
        "</keywords></Attributes><EventTypes><isSupport>true</isSupport><keywords>unlimit,humanRecognition"
        "</keywords></EventTypes><isSupportHumanMultiChannel>true</isSupportHumanMultiChannel><HumanRecognition>"
        "<isSupport>true</isSupport><keywords>humanRecognition</keywords></HumanRecognition></IntelliCap>";
    device.capabilities["CaptureSearchCap"] =
        "<CaptureSearchCap><ageGroup>infant,kid,child,teenager,young,prime,middle,middleAged,old</ageGroup>"
        "<gender>male,female</gender><glass>yes,no</glass><smile>yes,no</smile><mask>yes,no</mask></CaptureSearchCap>";
    device.capabilities["JpegCaptureAbility"] =
        "<JpegCaptureAbility><isSupportPictureSearch>true</isSupportPictureSearch>"
        "<isSupportFaceAttributeSearch>true</isSupportFaceAttributeSearch>"
        "<isSupportUploadFaceAnalysis>true</isSupportUploadFaceAnalysis></JpegCaptureAbility>";
    return device;
}

// The device logged in under loginID; false when the site refuses it.
inline bool AddPictureSearchDevice(simsite::CSite& site, int loginID, std::uint32_t seed = 25)
{
    return site.AddDevice(loginID, PictureSearchDevice(seed));
}

// The record a client camera of channel n of the device carries.
inline corvane::CameraStruct PictureCameraRecord(int channel, int loginID)
{
    corvane::CameraStruct record;
    record.CameraID = static_cast<std::uint32_t>(100 + channel);
    record.CameraName = PictureSearchDevice().channels[static_cast<std::size_t>(channel - 1)].name;
    record.ChannelGUID = PictureChannelGUID(channel);
    record.DeviceGUID = kPictureDeviceGUID;
    record.ChannelNo = channel;
    record.UserID = loginID;
    record.IPAddress = kPictureDeviceAddress;
    record.Port = 8000;
    record.DeviceCategory = corvane::Device::EncodeDevice;
    return record;
}

}  // namespace corvane::test
