#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A device's face picture libraries and the comparison records of its face
// check-in, searched by window (position and number of results), and the
// record package the device builds of a window. Every
// record is built from an empty text.
namespace Featrix {

using TimeRange = std::pair<std::string, std::string>;

struct FDLibSearchDescription
{
    explicit FDLibSearchDescription(const std::string& /*text*/ = std::string()) {}

    std::string strSearchID;
    std::int32_t iSearchResultPosition = 0;
    // -1: as many as the device holds.
    std::int32_t iResultLimit = -1;
    std::int32_t iMaxResults = 0;
    // Library identifiers joined by ",".
    std::string strFDIDs;
    // The HTTP interface's channel numbers joined by ",".
    std::string strChannels;
    std::string strStartTime;
    std::string strEndTime;
    std::vector<TimeRange> vecTimeRanges;
    std::vector<TimeRange> vecSecondRanges;
};

struct FDLibPerson
{
    std::string strName;
    std::string strFDID;
    std::vector<std::string> vecPictureURLs;
    std::uint32_t nCheckInCount = 0;
};

struct FDLibMatch
{
    std::vector<FDLibPerson> vecPersons;
};

struct FDLibSearchResult
{
    explicit FDLibSearchResult(const std::string& /*text*/ = std::string()) {}

    // "OK", "MORE" (more matches past the window) or "NO MATCH".
    std::string strStatus;
    std::int32_t iTotalMatches = 0;
    // 100 once the device has finished.
    std::int32_t iProgress = 0;
    std::vector<FDLibMatch> vecMatches;
};

struct FDLibFCSearchPackageByJsonResult
{
    explicit FDLibFCSearchPackageByJsonResult(const std::string& /*text*/ = std::string()) {}
    std::string strTaskID;
};

struct FDLibFCSearchPackageByTaskID
{
    explicit FDLibFCSearchPackageByTaskID(const std::string& /*text*/ = std::string()) {}
    // 100 once the package is ready at strURL.
    std::int32_t iProgress = 0;
    std::string strURL;
};

struct FaceDataLibraryEntry
{
    std::uint8_t byValue = 0;
    std::int32_t iValue = 0;
    std::string strFDID;
    std::string strName;
    std::int32_t iValue2 = 0;
    std::string strText;
};

class FaceDataLibraryCfg
{
public:
    explicit FaceDataLibraryCfg(const std::string& /*text*/ = std::string()) {}
    // The device's libraries in its order: at most kMostLibraries, each with
    // an identifier and a name of at most kMostTextLength bytes; others are
    // left out (logged).
    static constexpr std::size_t kMostLibraries = 64;
    static constexpr std::size_t kMostTextLength = 256;
    static bool GetFaceDataLibraryCfg(FaceDataLibraryCfg& cfg, unsigned int& status, int loginID);

    std::uint8_t byFlag = 0;
    std::vector<FaceDataLibraryEntry> vecLibraries;
};

}  // namespace Featrix
