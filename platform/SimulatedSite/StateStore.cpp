// The state the site's devices keep across restarts, in one file.
#include "SimulatedSite/StateStore.h"

#include "SimulatedSite/StoreFile.h"

#include <json/json.h>

namespace simsite {

namespace {

constexpr char kStateWhat[] = "device state store";
constexpr char kStateFormat[] = "corvane-site-state";
constexpr int kStateVersion = 1;

// The entries of the document; an empty text when it is fine, else what is wrong.
std::string ReadDocument(const std::string& text, std::map<std::pair<std::string, std::string>, Json::Value>& entries)
{
    Json::Value root;
    std::string error = store_file::ParseDocument(text, kStateFormat, kStateVersion, "entries", root);
    if (!error.empty())
        return error;
    for (const Json::Value& item : root["entries"]) {
        std::string key;
        if (!item.isObject() || !item["kind"].isString() || !ReadKeptBytes(item["key"], key) ||
            !item.isMember("value") || item["value"].isNull()) {
            return "an entry lacks its kind, key or value";
        }
        entries[{item["kind"].asString(), key}] = item["value"];
    }
    return {};
}

std::map<std::string, Json::Value> KindOf(const std::map<std::pair<std::string, std::string>, Json::Value>& entries,
                                          const std::string& kind)
{
    std::map<std::string, Json::Value> values;
    for (auto entry = entries.lower_bound({kind, std::string()}); entry != entries.end() && entry->first.first == kind;
         ++entry) {
        values.emplace(entry->first.second, entry->second);
    }
    return values;
}

}  // namespace

CStateStore::CStateStore(std::string path) : m_file(std::move(path), kStateWhat) {}

bool CStateStore::Load()
{
    Entries entries;
    const store_file::Found found =
        m_file.Load([&entries](const std::string& text) { return ReadDocument(text, entries); });
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapEntries = found == store_file::Found::Sound ? std::move(entries) : Entries();
    return found != store_file::Found::Refused;
}

Json::Value CStateStore::Get(const std::string& kind, const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapEntries.find({kind, key});
    return found == m_mapEntries.end() ? Json::Value() : found->second;
}

std::map<std::string, Json::Value> CStateStore::Kind(const std::string& kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return KindOf(m_mapEntries, kind);
}

bool CStateStore::Put(const std::string& kind, const std::string& key, const Json::Value& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Entries entries = m_mapEntries;
    if (value.isNull())
        entries.erase({kind, key});
    else
        entries[{kind, key}] = value;
    if (!WriteNTS(entries))
        return false;
    m_mapEntries = std::move(entries);
    return true;
}

bool CStateStore::ReplaceKind(const std::string& kind, const std::map<std::string, Json::Value>& values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Entries entries = m_mapEntries;
    for (auto entry = entries.lower_bound({kind, std::string()}); entry != entries.end() && entry->first.first == kind;)
        entry = entries.erase(entry);
    for (const auto& [key, value] : values)
        entries[{kind, key}] = value;
    if (!WriteNTS(entries))
        return false;
    m_mapEntries = std::move(entries);
    return true;
}

store_file::Found CStateStore::ReadKind(const std::string& path, const std::string& kind,
                                        std::map<std::string, Json::Value>& values, std::string& problem)
{
    Entries entries;
    const store_file::Found found =
        store_file::Peek(path, [&entries](const std::string& text) { return ReadDocument(text, entries); }, problem);
    values = found == store_file::Found::Sound ? KindOf(entries, kind) : std::map<std::string, Json::Value>();
    return found;
}

bool CStateStore::WriteNTS(const Entries& entries)
{
    Json::Value root(Json::objectValue);
    root["format"] = kStateFormat;
    root["version"] = kStateVersion;
    Json::Value& items = root["entries"] = Json::Value(Json::arrayValue);
    for (const auto& [name, value] : entries) {
        Json::Value item(Json::objectValue);
        item["kind"] = name.first;
        item["key"] = KeptBytes(name.second);
        item["value"] = value;
        items.append(std::move(item));
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return m_file.Replace(Json::writeString(writer, root) + '\n');
}

Json::Value KeptBytes(const std::string& bytes)
{
    if (store_file::JsonCarries(bytes))
        return bytes;
    Json::Value hex(Json::objectValue);
    hex["hex"] = store_file::ToHex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return hex;
}

bool ReadKeptBytes(const Json::Value& value, std::string& bytes)
{
    if (value.isString()) {
        bytes = value.asString();
        return true;
    }
    if (!value.isObject() || value.size() != 1 || !value["hex"].isString())
        return false;
    const std::string hex = value["hex"].asString();
    bytes.assign(hex.size() / 2, '\0');
    return store_file::FromHex(hex, reinterpret_cast<std::uint8_t*>(bytes.data()));
}

}  // namespace simsite
