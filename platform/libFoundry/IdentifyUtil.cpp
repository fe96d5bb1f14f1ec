#include "libFoundry/IdentifyUtil.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "libFoundry/Encrypt.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/FoundryLog.h"
#include "libFoundry/Log.h"

namespace Foundry::IdentifyUtil {

namespace {

const char kStoreFileName[] = "Identify.dat";
// First line of the file; a later layout gets another number.
const char kStoreHeader[] = "IdentifyStore 1";

std::mutex g_mutex;
bool g_initialised = false;

// Offsets rather than member pointers: the fields are arrays of different sizes.
struct TextField
{
    const char* name;
    std::size_t offset;
    std::size_t width;
    bool secret;
};
const TextField kTextFields[] = {
    {"encryptName", offsetof(tagRegCfgInfo, encryptName), sizeof(tagRegCfgInfo::encryptName), false},
    {"encryptMode", offsetof(tagRegCfgInfo, encryptMode), sizeof(tagRegCfgInfo::encryptMode), false},
    {"digest", offsetof(tagRegCfgInfo, digest), sizeof(tagRegCfgInfo::digest), false},
    {"saltKey", offsetof(tagRegCfgInfo, saltKey), sizeof(tagRegCfgInfo::saltKey), true},
    {"secretKey", offsetof(tagRegCfgInfo, secretKey), sizeof(tagRegCfgInfo::secretKey), true},
};

struct NumberField
{
    const char* name;
    std::int32_t tagRegCfgInfo::*field;
};
const NumberField kNumberFields[] = {
    {"keyLength", &tagRegCfgInfo::keyLength},
    {"authenType", &tagRegCfgInfo::authenType},
    {"securityLevel", &tagRegCfgInfo::securityLevel},
    {"padding", &tagRegCfgInfo::padding},
};

char* TextOf(tagRegCfgInfo& info, const TextField& field)
{
    return reinterpret_cast<char*>(&info) + field.offset;
}

const char* TextOf(const tagRegCfgInfo& info, const TextField& field)
{
    return reinterpret_cast<const char*>(&info) + field.offset;
}

std::string StorePath()
{
    const std::string directory = FileUtil::GetCurExeDirUtf8();
    return directory.empty() ? std::string() : directory + kStoreFileName;
}

// The record as the lines of the file.
int FormatStore(const tagRegCfgInfo& info, std::string& content)
{
    std::ostringstream out;
    out << kStoreHeader << '\n';
    for (const TextField& field : kTextFields) {
        const char* text = TextOf(info, field);
        // One line per field: a line break would cut the value.
        if (std::memchr(text, '\0', field.width) == nullptr || std::strchr(text, '\n') != nullptr) {
            FOUNDRY_LOG_ERROR(kFoundryLogger, "Identification settings refused: field %s is not a one-line text.",
                              field.name);
            return kInvalidRecord;
        }
        std::string value = text;
        if (field.secret && !Encrypt::Base64AndAESEncode(value, text)) {
            FOUNDRY_LOG_ERROR(kFoundryLogger, "Identification settings not stored: field %s cannot be encrypted.",
                              field.name);
            return kStoreFailed;
        }
        out << field.name << '=' << value << '\n';
    }
    for (const NumberField& field : kNumberFields)
        out << field.name << '=' << info.*field.field << '\n';
    content = out.str();
    return kOk;
}

bool ParseNumber(const std::string& text, std::int32_t& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Every field must be there and fit; the keys must decrypt.
bool ParseStore(std::istream& in, tagRegCfgInfo& info)
{
    std::string line;
    if (!std::getline(in, line) || line != kStoreHeader)
        return false;
    std::map<std::string, std::string> values;
    while (std::getline(in, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return false;
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    tagRegCfgInfo parsed{};
    for (const TextField& field : kTextFields) {
        const auto found = values.find(field.name);
        if (found == values.end())
            return false;
        std::string value = found->second;
        if (field.secret && !Encrypt::AESBase64Decode(value, found->second))
            return false;
        if (value.size() >= field.width || value.find('\0') != std::string::npos)
            return false;
        std::memcpy(TextOf(parsed, field), value.data(), value.size());
    }
    for (const NumberField& field : kNumberFields) {
        const auto found = values.find(field.name);
        if (found == values.end() || !ParseNumber(found->second, parsed.*field.field))
            return false;
    }
    info = parsed;
    return true;
}

int LoadStore(const std::string& path, tagRegCfgInfo& info)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return kNoSettings;
    std::ifstream in(path, std::ios::binary);
    if (!in || !ParseStore(in, info)) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Identification settings in %s cannot be read.", path.c_str());
        return kStoreFailed;
    }
    return kOk;
}

// Written beside the file and renamed over it, so a failed write never
// leaves half a file; only the owner may read it.
int SaveStore(const std::string& path, const std::string& content)
{
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.flush();
        if (!out) {
            FOUNDRY_LOG_ERROR(kFoundryLogger, "Identification settings cannot be written to %s.", temporary.c_str());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return kStoreFailed;
        }
    }
    std::error_code error;
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 error);
    std::filesystem::rename(temporary, path, error);
    if (error) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Identification settings cannot replace %s: %s.", path.c_str(),
                          error.message().c_str());
        std::filesystem::remove(temporary, error);
        return kStoreFailed;
    }
    return kOk;
}

// Damaged settings are kept for the operator, never deleted.
void MoveAside(const std::string& path)
{
    const std::string aside = FileUtil::DamagedName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error)
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Damaged identification settings %s cannot be moved aside.", path.c_str());
    else
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Damaged identification settings were moved to %s.", aside.c_str());
}

std::string StorePathOrLog()
{
    const std::string path = StorePath();
    if (path.empty())
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Identification settings unavailable: the data directory is not recorded.");
    return path;
}

}  // namespace

int InitIdentifyLib()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string path = StorePathOrLog();
    if (path.empty())
        return kNoStore;
    tagRegCfgInfo info{};
    int result = LoadStore(path, info);
    if (result == kStoreFailed) {
        MoveAside(path);
        result = kNoSettings;
    }
    g_initialised = result == kOk;
    return result;
}

int ReleaseIdentifyLib()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_initialised)
        return kNotInitialised;
    g_initialised = false;
    return kOk;
}

int ReadIdentifyInfo(tagRegCfgInfo* info)
{
    if (info == nullptr)
        return kInvalidRecord;
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string path = StorePathOrLog();
    return path.empty() ? kNoStore : LoadStore(path, *info);
}

int WriteIdenteifyInfo(tagRegCfgInfo* info)
{
    if (info == nullptr)
        return kInvalidRecord;
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string path = StorePathOrLog();
    if (path.empty())
        return kNoStore;
    std::string content;
    const int result = FormatStore(*info, content);
    return result == kOk ? SaveStore(path, content) : result;
}

}  // namespace Foundry::IdentifyUtil
