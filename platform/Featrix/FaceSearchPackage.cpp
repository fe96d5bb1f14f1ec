// The result packages of the face searches, built by the site's device from
// the pictures it keeps: one row per face of the window asked for.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "Featrix/CapabilityDocument.h"
#include "Featrix/JsonConfigApp.h"
#include "Featrix/PictureSearchCapability.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace Featrix {

namespace face_search_package {

constexpr char kLogger[] = "Featrix";
constexpr unsigned int kNotLoggedIn = 47;
constexpr unsigned int kBadDescription = 17;
constexpr unsigned int kNotSupported = 23;
constexpr unsigned int kNoMemory = 41;
// The most results one package holds, as a range of the export dialog.
constexpr int kMostResults = 1000;

// Device wall-clock seconds of an ISO date-time text; its zone suffix, if
// any, is the device's own.
std::optional<std::int64_t> DeviceSecondsOf(const std::string& text)
{
    std::tm fields{};
    char separator = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
                    &separator, &fields.tm_hour, &fields.tm_min, &fields.tm_sec) != 7 ||
        separator != 'T' || fields.tm_mon < 1 || fields.tm_mon > 12 || fields.tm_mday < 1 || fields.tm_mday > 31 ||
        fields.tm_hour > 23 || fields.tm_min > 59 || fields.tm_sec > 59)
        return std::nullopt;
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    return static_cast<std::int64_t>(timegm(&fields));
}

std::string TimeText(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    gmtime_r(&time, &fields);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
    return text;
}

// The face query of the window's times and the device's channels of the
// HTTP API numbers; false for a window the device cannot read.
bool QueryOf(const simsite::DeviceInfo& device, const SearchWindow& window, const std::vector<int>& qvixChannels,
             simsite::PictureQuery& query)
{
    const std::optional<std::int64_t> begin = DeviceSecondsOf(window.strStartTime);
    const std::optional<std::int64_t> end = DeviceSecondsOf(window.strEndTime);
    if (!begin || !end || *end < *begin || qvixChannels.empty())
        return false;
    query.kind = simsite::PictureKind::Face;
    query.begin = *begin;
    query.end = *end;
    for (const int qvix : qvixChannels) {
        const int channel = simsite::SdkChannelOf(device, qvix);
        if (channel < 0)
            return false;
        query.channels.push_back(channel);
    }
    return true;
}

std::string PersonOf(const simsite::CSite& site, const std::string& device, const simsite::SitePicture& face)
{
    if (face.person < 0)
        return std::string();
    const std::optional<simsite::LibraryPerson> person = simsite::LibraryPersonAt(site, device, face.person);
    return person ? person->name : std::string();
}

// The spreadsheet the device builds: a header, then one row per face.
std::string Package(const simsite::CSite& site, const std::string& device,
                    const std::vector<simsite::SitePicture>& faces)
{
    std::string rows = "No.\tChannel\tTime\tGender\tAge Group\tGlasses\tSmile\tMask\tPerson\tSimilarity\n";
    int number = 0;
    for (const simsite::SitePicture& face : faces) {
        const std::string time = TimeText(face.time);
        rows += std::to_string(++number) + "\t" + std::to_string(face.channel) + "\t" + time + "\t" + face.gender +
                "\t" + face.ageGroup + "\t" + face.glass + "\t" + face.smile + "\t" + face.mask + "\t" +
                PersonOf(site, device, face) + "\t" + std::to_string(face.matchSimilarity) + "\n";
    }
    return rows;
}

bool Fail(unsigned int& status, unsigned int code, const char* why, int loginID)
{
    FOUNDRY_LOG_WARN(kLogger, "Face search package of login %d refused: %s.", loginID, why);
    status = code;
    return false;
}

// The package of the query's window into the output record.
bool BuildPackage(simsite::PictureQuery query, const SearchWindow& window, NVX_XML_CONFIG_OUTPUT& output,
                  unsigned int& status, int loginID, const std::vector<int>& qvixChannels)
{
    const simsite::CSite& site = *simsite::CSite::Instance();
    const std::optional<simsite::DeviceInfo> device = site.FindDevice(loginID);
    if (!device)
        return Fail(status, kNotLoggedIn, "no device is logged in under it", loginID);
    FaceDataLibraryCap cap{std::string()};
    CapabilityError error;
    if (!FaceDataLibraryCap::GetFaceDataLibraryCapability(cap, error, loginID) || !cap.bExportPackage)
        return Fail(status, kNotSupported, "the device builds no packages", loginID);
    if (window.iSearchResultPosition < 0 || window.iMaxResults < 0 || window.iMaxResults > kMostResults ||
        !QueryOf(*device, window, qvixChannels, query))
        return Fail(status, kBadDescription, "the window cannot be read", loginID);
    const std::vector<simsite::SitePicture> faces =
        simsite::FindPictures(site, device->guid, query, static_cast<std::uint64_t>(window.iSearchResultPosition),
                              static_cast<std::uint64_t>(window.iMaxResults));
    const std::string package = Package(site, device->guid, faces);
    auto* bytes = new (std::nothrow) char[package.size()];
    if (!bytes)
        return Fail(status, kNoMemory, "no memory for the package", loginID);
    std::memcpy(bytes, package.data(), package.size());
    output.lpOutBuffer = bytes;
    output.dwReturnedXMLSize = static_cast<std::uint32_t>(package.size());
    status = 0;
    return true;
}

}  // namespace face_search_package

bool ConfigCapXML::GetFCDataPackage(FCRecognitionSearchDescriptionXML description, NVX_XML_CONFIG_OUTPUT& output,
                                    unsigned int& status, int loginID)
{
    simsite::PictureQuery query;
    if (description.strEventType == "faceContrast")
        query.match = simsite::PictureQuery::Match::Matched;
    else if (description.strEventType == "whiteFaceContrast")
        query.match = simsite::PictureQuery::Match::Stranger;
    if (!description.vecFCMode.empty()) {
        query.model = description.vecFCMode.front().strModelData;
        query.similarity = description.vecFCMode.front().iSimilarity;
    }
    std::vector<int> channels;
    for (const Channel& channel : description.vecChannel)
        channels.push_back(channel.iChannelID);
    return face_search_package::BuildPackage(query, description, output, status, loginID, channels);
}

bool JsonConfigApp::GetFCDataPackageByJson(CaptureSearchDescription description, NVX_XML_CONFIG_OUTPUT& output,
                                           unsigned int& status, int loginID)
{
    simsite::PictureQuery query;
    query.ageGroup = description.strAgeGroup;
    query.gender = description.strGender;
    query.glass = description.strGlass;
    query.smile = description.strSmile;
    query.mask = description.strMask;
    std::vector<int> channels;
    for (const std::string& channel : description.vecChannels) {
        try {
            channels.push_back(std::stoi(channel));
        } catch (const std::exception&) {
            channels.push_back(-1);
        }
    }
    return face_search_package::BuildPackage(query, description, output, status, loginID, channels);
}

}  // namespace Featrix
