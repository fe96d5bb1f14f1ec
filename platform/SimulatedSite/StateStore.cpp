// The state the site's devices keep across restarts, in one file.
#include "SimulatedSite/StateStore.h"

#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StoreFile.h"
#include "libFoundry/Log.h"

#include <json/json.h>

#include <memory>

namespace simsite {

namespace {

constexpr char kStateWhat[] = "device state store";
constexpr char kStateFormat[] = "corvane-site-state";
constexpr int kStateVersion = 1;

using Entries = std::map<std::pair<std::string, std::string>, Json::Value>;
// The entries left out of a document, by their place in its list: why.
using LeftOut = std::map<Json::ArrayIndex, std::string>;

// How the log names an entry: its place, and its kind and key as far as they are text.
std::string EntryName(Json::ArrayIndex index, const Json::Value& item)
{
    constexpr std::size_t kShown = 80;
    std::string name = "entry " + std::to_string(index + 1);
    if (!item.isObject())
        return name;
    for (const char* member : {"kind", "key"}) {
        const Json::Value& value = item.get(member, Json::Value());
        if (value.isString())
            name += std::string(" ") + member + " \"" + value.asString().substr(0, kShown) + "\"";
    }
    return name;
}

bool ParseStrictly(const std::string& text, Json::Value& value, bool duplicatesAllowed)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["rejectDupKeys"] = !duplicatesAllowed;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
}

// A document whose only fault is an entry that gives a member twice: those
// entries are left out and the rest of the document is judged as it stands.
// False when that is not the document's fault.
bool ParseSparingEntries(const std::string& text, Json::Value& root, LeftOut& leftOut)
{
    Json::Value lenient;
    if (!ParseStrictly(text, lenient, true) || !lenient.isObject() || !lenient["entries"].isArray())
        return false;
    std::string spared = text;
    const Json::Value& items = lenient["entries"];
    for (Json::ArrayIndex index = items.size(); index-- > 0;) {
        const Json::Value& item = items[index];
        const std::size_t start = std::size_t(item.getOffsetStart());
        const std::size_t length = std::size_t(item.getOffsetLimit()) - start;
        Json::Value alone;
        if (!item.isObject() || ParseStrictly(text.substr(start, length), alone, false))
            continue;
        spared.replace(start, length, "null");
        leftOut[index] = EntryName(index, item) + " gives a member twice";
    }
    return !leftOut.empty() && store_file::ParseDocument(spared, kStateFormat, kStateVersion, "entries", root).empty();
}

// What keeps the entry from being taken; empty when nothing does.
std::string EntryFault(const Json::Value& item, std::string& key)
{
    if (!item.isObject() || !item["kind"].isString() || !ReadKeptBytes(item["key"], key))
        return "lacks its kind or key";
    if (!item.isMember("value") || item["value"].isNull())
        return "has no value";
    return {};
}

// The entries of the document; an empty text when it is fine, else what is
// wrong. With leftOut, an entry that cannot be read is left out (and told
// there) and the others are taken; without it, it spoils the document.
std::string ReadDocument(const std::string& text, Entries& entries, LeftOut* leftOut)
{
    Json::Value root;
    std::string error = store_file::ParseDocument(text, kStateFormat, kStateVersion, "entries", root);
    if (!error.empty() && leftOut && ParseSparingEntries(text, root, *leftOut))
        error.clear();
    if (!error.empty())
        return error;
    const Json::Value& items = root["entries"];
    for (Json::ArrayIndex index = 0; index < items.size(); ++index) {
        const Json::Value& item = items[index];
        if (leftOut && leftOut->count(index))
            continue;
        std::string key;
        const std::string fault = EntryFault(item, key);
        if (fault.empty())
            entries[{item["kind"].asString(), key}] = item["value"];
        else if (leftOut)
            (*leftOut)[index] = EntryName(index, item) + " " + fault;
        else
            return "an entry lacks its kind, key or value";
    }
    return {};
}

std::map<std::string, Json::Value> KindOf(const Entries& entries, const std::string& kind)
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
    LeftOut leftOut;
    const store_file::Found found = m_file.Load([&entries, &leftOut](const std::string& text) {
        entries.clear();
        leftOut.clear();
        return ReadDocument(text, entries, &leftOut);
    });
    // One entry that cannot be read costs only that entry's state.
    for (const auto& [index, why] : found == store_file::Found::Sound ? leftOut : LeftOut()) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "The device state store %s: %s; it is left out and the other entries are kept.",
                          m_file.Path().c_str(), why.c_str());
    }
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
    const store_file::Found found = store_file::Peek(
        path, [&entries](const std::string& text) { return ReadDocument(text, entries, nullptr); }, problem);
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
