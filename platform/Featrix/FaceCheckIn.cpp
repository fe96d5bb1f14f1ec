#include "Featrix/FaceCheckIn.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "Featrix/CapabilityDocument.h"
#include "Featrix/JsonConfigApp.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"

// The device's document of its face check-in (kind "FaceCheckIn", whole
// device): Library elements (id, name), Person elements (name, library,
// channel, count and seed, the picture the device took of the person) in
// the device's order, and polls, the number of answers a search gets with
// a progress below 100 before the device has finished.
namespace Featrix {

// Named: the library builds as one unit, where unnamed helpers of files meet.
namespace face_check_in {

constexpr int kStillSearching = 50;
// The device's answer when it keeps no check-in records.
constexpr unsigned int kNotSupported = 23;

struct Person
{
    std::string name;
    std::string library;
    int channel = 0;
    std::uint32_t count = 0;
    int seed = 0;
};

struct Document
{
    std::vector<FaceDataLibraryEntry> libraries;
    std::vector<Person> persons;
    int polls = 0;
};

std::string ChildString(const xmlNode* node, const char* name)
{
    return details::ChildText(node, name);
}

bool ReadDocument(int loginID, Document& read, unsigned int& status)
{
    std::string text;
    CapabilityError error;
    if (!details::AskCapability(loginID, -1, "FaceCheckIn", text, error)) {
        status = static_cast<unsigned int>(error.iCode);
        return false;
    }
    const details::XmlDocument document = details::ReadCapability(text, "FaceCheckIn");
    const xmlNode* root = details::CapabilityRoot(document);
    if (!root) {
        status = kNotSupported;
        return false;
    }
    for (const xmlNode* node = root ? root->children : nullptr; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrcmp(node->name, BAD_CAST "Library") == 0) {
            FaceDataLibraryEntry library;
            library.strFDID = ChildString(node, "id");
            library.strName = ChildString(node, "name");
            read.libraries.push_back(library);
        } else if (xmlStrcmp(node->name, BAD_CAST "Person") == 0) {
            Person person;
            person.name = ChildString(node, "name");
            person.library = ChildString(node, "library");
            person.channel = details::ChildNumber(node, "channel").value_or(0);
            person.count = static_cast<std::uint32_t>(std::max(0, details::ChildNumber(node, "count").value_or(0)));
            person.seed = details::ChildNumber(node, "seed").value_or(0);
            read.persons.push_back(person);
        }
    }
    read.polls = std::max(0, details::ChildNumber(root, "polls").value_or(0));
    return true;
}

std::set<std::string> Split(const std::string& list)
{
    std::set<std::string> items;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty())
            items.insert(item);
    return items;
}

// How many more answers the device still gives as unfinished, per login.
bool StillSearching(int loginID, int polls)
{
    static std::mutex mutex;
    static std::map<int, int> remaining;
    std::lock_guard<std::mutex> lock(mutex);
    const auto [entry, fresh] = remaining.emplace(loginID, polls);
    if (entry->second > 0) {
        --entry->second;
        return true;
    }
    remaining.erase(entry);
    return false;
}

FDLibPerson Match(const Person& person, const simsite::DeviceInfo& device)
{
    FDLibPerson match;
    match.strName = person.name;
    match.strFDID = person.library;
    match.nCheckInCount = person.count;
    const std::string url = simsite::DevicePictureUrl(device, person.channel, std::to_string(person.seed));
    if (!url.empty())
        match.vecPictureURLs.push_back(url);
    return match;
}

}  // namespace face_check_in

bool FaceDataLibraryCfg::GetFaceDataLibraryCfg(FaceDataLibraryCfg& cfg, unsigned int& status, int loginID)
{
    face_check_in::Document document;
    if (!face_check_in::ReadDocument(loginID, document, status))
        return false;
    cfg.byFlag = 1;
    cfg.vecLibraries = document.libraries;
    return true;
}

bool JsonConfigApp::GetFDLibFCSearchByJson(FDLibSearchDescription description, FDLibSearchResult& result,
                                           unsigned int& status, int loginID)
{
    using namespace face_check_in;
    Document document;
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device || !ReadDocument(loginID, document, status))
        return false;
    result = FDLibSearchResult();
    if (StillSearching(loginID, document.polls)) {
        result.iProgress = kStillSearching;
        return true;
    }
    result.iProgress = 100;
    const std::set<std::string> libraries = Split(description.strFDIDs);
    const std::set<std::string> channels = Split(description.strChannels);
    std::vector<const Person*> found;
    for (const Person& person : document.persons) {
        const std::string channel = std::to_string(simsite::QvixChannelOf(*device, person.channel));
        if (libraries.count(person.library) != 0 && channels.count(channel) != 0)
            found.push_back(&person);
    }
    std::size_t total = found.size();
    if (description.iResultLimit >= 0)
        total = std::min(total, static_cast<std::size_t>(description.iResultLimit));
    result.iTotalMatches = static_cast<std::int32_t>(total);
    if (total == 0) {
        result.strStatus = "NO MATCH";
        return true;
    }
    const std::size_t first = static_cast<std::size_t>(std::max(0, description.iSearchResultPosition));
    const std::size_t end = std::min(total, first + static_cast<std::size_t>(std::max(0, description.iMaxResults)));
    for (std::size_t at = first; at < end; ++at)
        result.vecMatches.push_back({{Match(*found[at], *device)}});
    result.strStatus = end < total ? "MORE" : "OK";
    return true;
}

}  // namespace Featrix
