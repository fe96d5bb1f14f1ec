#include "SimulatedSite/HostLinkages.h"

#include <charconv>

#include "SimulatedSite/AccessControlHosts.h"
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

// False when the kept value is malformed or a link number lies outside the host.
bool ReadKeptLinkages(const DeviceInfo& host, const Json::Value& kept, std::map<int, ParamSet>& linkages)
{
    if (!kept.isObject())
        return false;
    for (const std::string& number : kept.getMemberNames()) {
        int linkNo = 0;
        const Json::Value& attributes = kept[number];
        if (!LinkageInt(number, linkNo) || !LinkageFits(host, linkNo) || !attributes.isObject())
            return false;
        ParamSet& linkage = linkages[linkNo];
        for (const std::string& key : attributes.getMemberNames()) {
            if (!ReadKeptBytes(attributes[key], linkage[key]))
                return false;
        }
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
        if (ReadKeptLinkages(host, kept, store))
            return store;
        store.clear();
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
    for (const auto& [key, value] : linkage) {
        const auto known = LinkageKeys().find(key);
        int number = 0;
        if (known == LinkageKeys().end() || (known->second && !LinkageInt(value, number)))
            return HostAnswer::BadValue;
    }
    int linkNo = 0;
    const auto id = linkage.find(kLinkNoKey);
    if (id == linkage.end() || !LinkageInt(id->second, linkNo))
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
