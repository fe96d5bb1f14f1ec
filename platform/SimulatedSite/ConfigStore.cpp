// The configuration blocks of the site's devices kept in a file. A store that
// cannot be read is never overwritten: it is renamed aside first.
#include "SimulatedSite/ConfigStore.h"

#include "SimulatedSite/StoreFile.h"

#include <json/json.h>

#include <utility>

namespace simsite {

namespace {

using store_file::FromHex;
using store_file::ToHex;

constexpr char kConfigWhat[] = "device configuration store";
constexpr char kStoreFormat[] = "corvane-site-config";
constexpr int kStoreVersion = 1;
// Zero bytes shorter than this stay inside a run: a run costs more than they do.
constexpr std::size_t kRunGap = 8;

// A device GUID is kept as text where JSON carries it, else as its bytes in
// hexadecimal under "deviceHex".
void WriteDevice(const std::string& device, Json::Value& item)
{
    if (store_file::JsonCarries(device))
        item["device"] = device;
    else
        item["deviceHex"] = ToHex(reinterpret_cast<const std::uint8_t*>(device.data()), device.size());
}

bool ReadDevice(const Json::Value& item, std::string& device)
{
    if (item["device"].isString()) {
        device = item["device"].asString();
        return true;
    }
    if (!item["deviceHex"].isString())
        return false;
    const std::string hex = item["deviceHex"].asString();
    device.assign(hex.size() / 2, '\0');
    return FromHex(hex, reinterpret_cast<std::uint8_t*>(device.data()));
}

// The non-zero stretches of the block as [offset, hex] pairs.
Json::Value ToRuns(const std::vector<std::uint8_t>& bytes)
{
    Json::Value runs(Json::arrayValue);
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == 0) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        std::size_t zeros = 0;
        for (std::size_t j = end; j < bytes.size() && zeros < kRunGap; ++j) {
            zeros = bytes[j] == 0 ? zeros + 1 : 0;
            if (bytes[j] != 0)
                end = j + 1;
        }
        Json::Value run(Json::arrayValue);
        run.append(Json::UInt(i));
        run.append(ToHex(bytes.data() + i, end - i));
        runs.append(run);
        i = end;
    }
    return runs;
}

// Lays the runs into bytes; false when one is malformed or reaches past the end.
bool FromRuns(const Json::Value& runs, std::vector<std::uint8_t>& bytes)
{
    if (!runs.isArray())
        return false;
    for (const Json::Value& run : runs) {
        if (!run.isArray() || run.size() != 2 || !run[0].isUInt() || !run[1].isString())
            return false;
        const std::size_t offset = run[0].asUInt();
        const std::string hex = run[1].asString();
        if (offset > bytes.size() || hex.size() / 2 > bytes.size() - offset || !FromHex(hex, bytes.data() + offset))
            return false;
    }
    return true;
}

// One block of the document; an empty text when it is fine, else what is wrong.
std::string ReadBlock(const Json::Value& item, CConfigStore::Blocks& blocks)
{
    std::string device;
    if (!item.isObject() || !ReadDevice(item, device) || !item["command"].isUInt() || !item["channel"].isInt() ||
        !item["group"].isInt() || !item["size"].isUInt()) {
        return "a block lacks its device, command, channel, group or size";
    }
    const std::uint32_t command = item["command"].asUInt();
    const ConfigBlockKind* kind = FindConfigBlockByRead(command);
    if (!kind || kind->size != item["size"].asUInt())
        return "block " + std::to_string(command) + " is of no known kind and size";
    std::vector<std::uint8_t> bytes(kind->size, 0);
    if (!FromRuns(item["runs"], bytes))
        return "the bytes of block " + std::to_string(command) + " are malformed";
    blocks[ConfigKey(device, command, item["channel"].asInt(), item["group"].asInt())] = std::move(bytes);
    return {};
}

// The blocks of the document; an empty text when it is fine, else what is wrong.
std::string ReadDocument(const std::string& text, CConfigStore::Blocks& blocks)
{
    Json::Value root;
    std::string error = store_file::ParseDocument(text, kStoreFormat, kStoreVersion, "blocks", root);
    if (!error.empty())
        return error;
    for (const Json::Value& item : root["blocks"]) {
        error = ReadBlock(item, blocks);
        if (!error.empty())
            return error;
    }
    return {};
}

}  // namespace

CConfigStore::CConfigStore(std::string path) : m_file(std::move(path), kConfigWhat) {}

bool CConfigStore::Load(Blocks& blocks)
{
    blocks.clear();
    const store_file::Found found =
        m_file.Load([&blocks](const std::string& text) { return ReadDocument(text, blocks); });
    if (found != store_file::Found::Sound)
        blocks.clear();
    return found != store_file::Found::Refused;
}

bool CConfigStore::Save(const Blocks& blocks)
{
    Json::Value root(Json::objectValue);
    root["format"] = kStoreFormat;
    root["version"] = kStoreVersion;
    Json::Value& items = root["blocks"] = Json::Value(Json::arrayValue);
    for (const auto& [key, bytes] : blocks) {
        Json::Value item(Json::objectValue);
        WriteDevice(std::get<0>(key), item);
        item["command"] = Json::UInt(std::get<1>(key));
        item["channel"] = std::get<2>(key);
        item["group"] = std::get<3>(key);
        item["size"] = Json::UInt(bytes.size());
        item["runs"] = ToRuns(bytes);
        items.append(std::move(item));
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return m_file.Replace(Json::writeString(writer, root) + '\n');
}

}  // namespace simsite
