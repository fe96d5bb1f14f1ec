// The configuration blocks of the site's devices kept in a file. A store that
// cannot be read is never overwritten: it is renamed aside first.
#include "SimulatedSite/ConfigStore.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <json/json.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include <unistd.h>

namespace simsite {

namespace {

constexpr char kStoreFormat[] = "corvane-site-config";
constexpr int kStoreVersion = 1;
// Zero bytes shorter than this stay inside a run: a run costs more than they do.
constexpr std::size_t kRunGap = 8;

bool FileExists(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file.good();
}

std::string ToHex(const std::uint8_t* bytes, std::size_t count)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

// Lays hex.size() / 2 bytes out from bytes; false when hex is not an even
// run of hexadecimal digits.
bool FromHex(const std::string& hex, std::uint8_t* bytes)
{
    if (hex.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// JSON carries UTF-8 only: the writer puts U+FFFD for what it cannot read,
// and two such names could no longer be told apart.
bool JsonCarries(const std::string& text)
{
    const std::string written = Json::writeString(Json::StreamWriterBuilder(), Json::Value(text));
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value back;
    return reader->parse(written.data(), written.data() + written.size(), &back, nullptr) && back.isString() &&
           back.asString() == text;
}

// A device GUID is kept as text where JSON carries it, else as its bytes in
// hexadecimal under "deviceHex".
void WriteDevice(const std::string& device, Json::Value& item)
{
    if (JsonCarries(device))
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
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::istringstream stream(text);
    Json::Value root;
    std::string error;
    if (!Json::parseFromStream(builder, stream, &root, &error))
        return "not well formed: " + error;
    if (!root.isObject() || !root["format"].isString() || root["format"].asString() != kStoreFormat ||
        !root["version"].isInt() || root["version"].asInt() != kStoreVersion || !root["blocks"].isArray()) {
        return "not a store of this version";
    }
    for (const Json::Value& item : root["blocks"]) {
        error = ReadBlock(item, blocks);
        if (!error.empty())
            return error;
    }
    return {};
}

// Writes, flushes to the disk and closes; false on any failure.
bool WriteDurably(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                   ::fsync(::fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    return written;
}

}  // namespace

CConfigStore::CConfigStore(std::string path) : m_strPath(std::move(path)) {}

bool CConfigStore::Load(Blocks& blocks) const
{
    blocks.clear();
    std::ifstream file(m_strPath, std::ios::binary);
    if (!file)
        return true;
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    // The parser throws on some inputs (nesting too deep).
    try {
        error = file.bad() ? std::string("it cannot be read") : ReadDocument(text.str(), blocks);
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    if (error.empty())
        return true;
    blocks.clear();
    return PutAside(error);
}

bool CConfigStore::Save(const Blocks& blocks) const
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
    const std::string temporary = m_strPath + ".new";
    if (WriteDurably(temporary, Json::writeString(writer, root) + '\n') &&
        std::rename(temporary.c_str(), m_strPath.c_str()) == 0) {
        return true;
    }
    std::remove(temporary.c_str());
    FOUNDRY_LOG_ERROR(kSiteLogger, "The device configuration store %s cannot be written; it keeps its last state.",
                      m_strPath.c_str());
    return false;
}

bool CConfigStore::PutAside(const std::string& reason) const
{
    std::string aside = m_strPath + ".damaged";
    for (int n = 2; FileExists(aside); ++n)
        aside = m_strPath + ".damaged-" + std::to_string(n);
    if (std::rename(m_strPath.c_str(), aside.c_str()) != 0) {
        FOUNDRY_LOG_ERROR(kSiteLogger,
                          "The device configuration store %s is damaged (%s) and cannot be put aside; the devices "
                          "start from their defaults and nothing is kept.",
                          m_strPath.c_str(), reason.c_str());
        return false;
    }
    FOUNDRY_LOG_ERROR(kSiteLogger,
                      "The device configuration store %s is damaged (%s); it is kept as %s and the devices start "
                      "from their defaults.",
                      m_strPath.c_str(), reason.c_str(), aside.c_str());
    return true;
}

}  // namespace simsite
