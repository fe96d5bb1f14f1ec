#include "SimulatedSite/HostLinkages.h"

#include <charconv>

#include "SimulatedSite/AccessControlHosts.h"
#include "SimulatedSite/KeptRefusals.h"
#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Log.h"

namespace simsite {

namespace {

// The attributes of the linkage document, and whether each is a number.
const std::map<std::string, bool>& LinkageKeys()
{
    static const std::map<std::string, bool> keys = {
        {"id", true},           {"model", true},          {"cardNo", false},        {"mac", false},
        {"mainEventType", true}, {"subEventType", true},  {"eventSourceID", true},  {"alarmOuts", false},
        {"alarmOutsClose", false}, {"openDoors", false},  {"closeDoors", false},    {"normalOpens", false},
        {"normalCloses", false}, {"mainDevBuzzer", true}, {"mainDevBuzzerClose", true}, {"readerBuzzers", false},
        {"readerBuzzersClose", false}, {"alarmIns", false}, {"alarmInsClose", false}, {"capturePic", true},
        {"recordVideo", true},  {"audioPlayId", true},    {"audioPlayMode", true},
    };
    return keys;
}

bool LinkageInt(const std::string& text, int& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    return begin != end && error == std::errc() && stop == end;
}

bool LinkageFits(const DeviceInfo& host, int linkNo)
{
    return linkNo >= 1 && linkNo <= host.accessLinkage.capacity;
}

// Whether the host's linkage document holds it: its attributes are the
// document's, its numbers decimal ints, and its "id" the link number.
bool LinkageHeld(const ParamSet& linkage, int& linkNo)
{
    for (const auto& [key, value] : linkage) {
        const auto known = LinkageKeys().find(key);
        int number = 0;
        if (known == LinkageKeys().end() || (known->second && !LinkageInt(value, number)))
            return false;
    }
    const auto id = linkage.find(kLinkNoKey);
    return id != linkage.end() && LinkageInt(id->second, linkNo);
}

constexpr char kLinkagesKind[] = "hostLinkages";

// { "<link number>": { "<attribute>": text } }
Json::Value KeptLinkages(const std::map<int, ParamSet>& linkages)
{
    Json::Value kept(Json::objectValue);
    for (const auto& [linkNo, linkage] : linkages) {
        Json::Value& attributes = kept[std::to_string(linkNo)] = Json::Value(Json::objectValue);
        for (const auto& [key, value] : linkage)
            attributes[key] = KeptBytes(value);
    }
    return kept;
}

bool ReadKeptLinkage(const Json::Value& kept, int linkNo, ParamSet& linkage)
{
    if (!kept.isObject())
        return false;
    for (const std::string& key : kept.getMemberNames()) {
        if (!ReadKeptBytes(kept[key], linkage[key]))
            return false;
    }
    int id = 0;
    return LinkageHeld(linkage, id) && id == linkNo;
}

// False when the kept value is no object; a linkage the host cannot hold is
// left out, refused.
bool ReadKeptLinkages(const DeviceInfo& host, const Json::Value& kept, std::map<int, ParamSet>& linkages,
                      CKeptRefusals& refused)
{
    if (!kept.isObject())
        return false;
    for (const std::string& number : kept.getMemberNames()) {
        int linkNo = 0;
        ParamSet linkage;
        if (!KeptNumber(number, 1, host.accessLinkage.capacity, linkNo))
            refused.Refuse("a linkage numbered outside 1 to " + std::to_string(host.accessLinkage.capacity));
        else if (!ReadKeptLinkage(kept[number], linkNo, linkage))
            refused.Refuse("a linkage the host's linkage document cannot hold");
        else
            linkages[linkNo] = std::move(linkage);
    }
    return true;
}

}  // namespace

std::map<int, ParamSet>& CHostLinkages::Store(const DeviceInfo& host)
{
    const auto found = m_mapStores.find(host.guid);
    if (found != m_mapStores.end())
        return found->second;
    std::map<int, ParamSet>& store = m_mapStores[host.guid];
    const Json::Value kept = m_pStore ? m_pStore->Get(kLinkagesKind, host.guid) : Json::Value();
    if (!kept.isNull()) {
        CKeptRefusals refused;
        if (ReadKeptLinkages(host, kept, store, refused)) {
            refused.Log("The kept linkages of host " + host.guid);
            return store;
        }
        FOUNDRY_LOG_ERROR(kSiteLogger, "The kept linkages of host %s are malformed; it starts with its own.",
                          host.guid.c_str());
    }
    for (const ParamSet& linkage : host.accessLinkage.linkages) {
        int linkNo = 0;
        const auto id = linkage.find(kLinkNoKey);
        if (id != linkage.end() && LinkageInt(id->second, linkNo) && LinkageFits(host, linkNo))
            store[linkNo] = linkage;
    }
    return store;
}

HostAnswer CHostLinkages::Replace(const DeviceInfo& host, std::map<int, ParamSet> linkages)
{
    if (m_pStore && !m_pStore->Put(kLinkagesKind, host.guid, KeptLinkages(linkages)))
        return HostAnswer::NotKept;
    Store(host) = std::move(linkages);
    return HostAnswer::Done;
}

HostAnswer CHostLinkages::Read(const DeviceInfo& host, int linkNo, ParamSet& linkage)
{
    if (!LinkageFits(host, linkNo))
        return HostAnswer::NoSuchObject;
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::map<int, ParamSet>& store = Store(host);
    const auto found = store.find(linkNo);
    linkage = found == store.end() ? ParamSet{} : found->second;
    linkage[kLinkNoKey] = std::to_string(linkNo);
    return HostAnswer::Done;
}

HostAnswer CHostLinkages::Write(const DeviceInfo& host, const ParamSet& linkage)
{
    int linkNo = 0;
    if (!LinkageHeld(linkage, linkNo))
        return HostAnswer::BadValue;
    if (!LinkageFits(host, linkNo))
        return HostAnswer::NoSuchObject;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<int, ParamSet> linkages = Store(host);
    linkages[linkNo] = linkage;
    return Replace(host, std::move(linkages));
}

HostAnswer CHostLinkages::Clear(const DeviceInfo& host, const ParamSet& request)
{
    const auto clear = request.find(kLinkageClearKey);
    if (request.size() != 1 || clear == request.end() || clear->second != kLinkageClearValue)
        return HostAnswer::BadValue;
    std::lock_guard<std::mutex> lock(m_mutex);
    return Replace(host, {});
}

std::map<int, ParamSet> CHostLinkages::Stored(const DeviceInfo& host)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Store(host);
}

void CHostLinkages::SetFailure(const std::string& device, int command, int linkNo, std::int32_t code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (code == 0)
        m_mapFailures.erase({device, command, linkNo});
    else
        m_mapFailures[{device, command, linkNo}] = code;
}

std::int32_t CHostLinkages::Failure(const std::string& device, int command, int linkNo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const int number : {linkNo, 0}) {
        const auto found = m_mapFailures.find({device, command, number});
        if (found != m_mapFailures.end())
            return found->second;
    }
    return 0;
}

void CHostLinkages::KeepIn(std::shared_ptr<CStateStore> store)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pStore = std::move(store);
    m_mapStores.clear();
}

void CHostLinkages::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapStores.clear();
    m_mapFailures.clear();
    m_pStore.reset();
}

}  // namespace simsite
