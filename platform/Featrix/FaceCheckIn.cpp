#include "Featrix/FaceCheckIn.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "Featrix/CapabilityDocument.h"
#include "Featrix/JsonConfigApp.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"
#include "libFoundry/Log.h"

// The device's document of its face check-in (kind "FaceCheckIn", whole
// device): Library elements (id, name), Person elements (name, library,
// channel, count and seed, the picture the device took of the person) in
// the device's order, and polls, the number of answers a search gets with
// a progress below 100 before the device has finished (and a package read
// before it is ready), and window, when set, the persons the device puts in
// one answer whatever it was asked (a device that overruns the asked window).
// A package is a tab-separated sheet of the window's persons, handed out by
// URL at the device's own address.
namespace Featrix {

// Named: the library builds as one unit, where unnamed helpers of files meet.
namespace face_check_in {

constexpr int kStillSearching = 50;
// The device's answers when it keeps no check-in records and when it has no
// package task of that number.
constexpr unsigned int kNotSupported = 23;
constexpr unsigned int kNoSuchTask = 17;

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
    int window = 0;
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
    read.window = std::max(0, details::ChildNumber(root, "window").value_or(0));
    return true;
}

// The logged-in device and its check-in document; none when either is missing.
std::optional<simsite::DeviceInfo> ReadDevice(int loginID, Document& document, unsigned int& status)
{
    std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device || !ReadDocument(loginID, document, status))
        return std::nullopt;
    return device;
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
// A search a device was given up on leaves its count behind; a document that
// asks for another count starts a new one.
bool StillSearching(int loginID, int polls)
{
    static std::mutex mutex;
    static std::map<int, std::pair<int, int>> remaining;  // polls asked, polls left
    std::lock_guard<std::mutex> lock(mutex);
    auto [entry, fresh] = remaining.emplace(loginID, std::make_pair(polls, polls));
    if (!fresh && entry->second.first != polls)
        entry->second = {polls, polls};
    if (entry->second.second > 0) {
        --entry->second.second;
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

// The persons of one window: those of the asked libraries seen on the
// asked channels, cut to the result limit and then to the window.
struct Window
{
    std::size_t total = 0;
    bool more = false;
    std::vector<const Person*> persons;
};

Window WindowOf(const Document& document, const simsite::DeviceInfo& device,
                const FDLibSearchDescription& description)
{
    const std::set<std::string> libraries = Split(description.strFDIDs);
    const std::set<std::string> channels = Split(description.strChannels);
    std::vector<const Person*> found;
    for (const Person& person : document.persons) {
        const std::string channel = std::to_string(simsite::QvixChannelOf(device, person.channel));
        if (libraries.count(person.library) != 0 && channels.count(channel) != 0)
            found.push_back(&person);
    }
    Window window;
    window.total = found.size();
    if (description.iResultLimit >= 0)
        window.total = std::min(window.total, static_cast<std::size_t>(description.iResultLimit));
    const std::size_t first = static_cast<std::size_t>(std::max(0, description.iSearchResultPosition));
    const int size = document.window > 0 ? document.window : description.iMaxResults;
    const std::size_t end = std::min(window.total, first + static_cast<std::size_t>(std::max(0, size)));
    for (std::size_t at = first; at < end; ++at)
        window.persons.push_back(found[at]);
    window.more = end < window.total;
    return window;
}

// The spreadsheet the device builds: one row per person of the window.
std::string Package(const Window& window)
{
    std::string rows = "Name\tFace Library\tCheck-in Count\n";
    for (const Person* person : window.persons)
        rows += person->name + "\t" + person->library + "\t" + std::to_string(person->count) + "\n";
    return rows;
}

std::string NextTaskID()
{
    static std::atomic<unsigned> next{1};
    return std::to_string(next++);
}

// The packages being built, by login and task: their URL and how many more
// reads find them unfinished.
class CPackageTasks
{
public:
    void Add(int loginID, const std::string& taskID, const std::string& url, int polls)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks[{loginID, taskID}] = {url, polls};
    }
    bool Read(int loginID, const std::string& taskID, FDLibFCSearchPackageByTaskID& package, unsigned int& status)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto task = m_tasks.find({loginID, taskID});
        if (task == m_tasks.end()) {
            status = kNoSuchTask;
            return false;
        }
        if (task->second.second > 0) {
            --task->second.second;
            package.iProgress = kStillSearching;
            return true;
        }
        package.iProgress = 100;
        package.strURL = task->second.first;
        m_tasks.erase(task);
        return true;
    }

private:
    std::mutex m_mutex;
    std::map<std::pair<int, std::string>, std::pair<std::string, int>> m_tasks;
};

CPackageTasks& Tasks()
{
    static CPackageTasks tasks;
    return tasks;
}

}  // namespace face_check_in

bool FaceDataLibraryCfg::GetFaceDataLibraryCfg(FaceDataLibraryCfg& cfg, unsigned int& status, int loginID)
{
    face_check_in::Document document;
    if (!face_check_in::ReadDocument(loginID, document, status))
        return false;
    cfg.byFlag = 1;
    cfg.vecLibraries.clear();
    for (const FaceDataLibraryEntry& library : document.libraries) {
        const bool fits = !library.strFDID.empty() && library.strFDID.size() <= FaceDataLibraryCfg::kMostTextLength &&
                          library.strName.size() <= FaceDataLibraryCfg::kMostTextLength;
        if (!fits || cfg.vecLibraries.size() == FaceDataLibraryCfg::kMostLibraries) {
            FOUNDRY_LOG_WARN(details::kFeatrixLogger, "Login %d: face library \"%.64s\" left out.", loginID,
                             library.strFDID.c_str());
            continue;
        }
        cfg.vecLibraries.push_back(library);
    }
    return true;
}

bool JsonConfigApp::GetFDLibFCSearchByJson(FDLibSearchDescription description, FDLibSearchResult& result,
                                           unsigned int& status, int loginID)
{
    using namespace face_check_in;
    Document document;
    const std::optional<simsite::DeviceInfo> device = ReadDevice(loginID, document, status);
    if (!device)
        return false;
    result = FDLibSearchResult();
    if (StillSearching(loginID, document.polls)) {
        result.iProgress = kStillSearching;
        return true;
    }
    result.iProgress = 100;
    const Window window = WindowOf(document, *device, description);
    result.iTotalMatches = static_cast<std::int32_t>(window.total);
    if (window.total == 0) {
        result.strStatus = "NO MATCH";
        return true;
    }
    for (const Person* person : window.persons)
        result.vecMatches.push_back({{Match(*person, *device)}});
    result.strStatus = window.more ? "MORE" : "OK";
    return true;
}

bool JsonConfigApp::GetFDLibFCSearchDataPackageTaskID(FDLibSearchDescription description,
                                                      FDLibFCSearchPackageByJsonResult& result, unsigned int& status,
                                                      int loginID)
{
    using namespace face_check_in;
    Document document;
    const std::optional<simsite::DeviceInfo> device = ReadDevice(loginID, document, status);
    if (!device)
        return false;
    const std::string taskID = NextTaskID();
    const std::string url =
        simsite::DeviceFileUrl(*device, "checkin-" + taskID + ".xls", Package(WindowOf(document, *device, description)));
    if (url.empty()) {
        status = kNotSupported;
        return false;
    }
    Tasks().Add(loginID, taskID, url, document.polls);
    result.strTaskID = taskID;
    return true;
}

bool JsonConfigApp::GetFDLibFCSearchDataPackage(FDLibFCSearchPackageByTaskID& package, std::string taskID,
                                                unsigned int& status, int loginID)
{
    return face_check_in::Tasks().Read(loginID, taskID, package, status);
}

}  // namespace Featrix
