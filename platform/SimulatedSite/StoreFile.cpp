// How the site's stores read, set aside and replace their files.
#include "SimulatedSite/StoreFile.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace simsite {
namespace store_file {

namespace {

bool FileExists(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

// Writes, flushes to the disk and closes a file only its user reads; false
// on any failure. A link in its place is not followed.
bool WriteDurably(const std::string& path, const std::string& text)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    bool written = ::fchmod(file, 0600) == 0;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t wrote = ::write(file, text.data() + done, text.size() - done);
        written = wrote > 0;
        done += written ? std::size_t(wrote) : 0;
    }
    written = written && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

}  // namespace

Read ReadWhole(const std::string& path, std::string& text)
{
    text.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return FileExists(path) ? Read::Unreadable : Read::Missing;
    std::ostringstream whole;
    whole << file.rdbuf();
    text = whole.str();
    return file.bad() ? Read::Unreadable : Read::Read;
}

std::string ParseDocument(const std::string& text, const char* format, int version, const char* list, Json::Value& root)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::istringstream stream(text);
    std::string error;
    if (!Json::parseFromStream(builder, stream, &root, &error))
        return "not well formed: " + error;
    if (!root.isObject() || !root["format"].isString() || root["format"].asString() != format ||
        !root["version"].isInt() || root["version"].asInt() != version || !root[list].isArray()) {
        return "not a store of this version";
    }
    return {};
}

bool PutAside(const std::string& path, const char* what, const std::string& reason)
{
    std::string aside = path + ".damaged";
    for (int n = 2; FileExists(aside); ++n)
        aside = path + ".damaged-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        FOUNDRY_LOG_ERROR(kSiteLogger,
                          "The %s %s is damaged (%s) and cannot be put aside; the devices start from their defaults "
                          "and nothing is kept.",
                          what, path.c_str(), reason.c_str());
        return false;
    }
    FOUNDRY_LOG_ERROR(kSiteLogger,
                      "The %s %s is damaged (%s); it is kept as %s and the devices start from their defaults.", what,
                      path.c_str(), reason.c_str(), aside.c_str());
    return true;
}

bool Replace(const std::string& path, const char* what, const std::string& text)
{
    const std::string temporary = path + ".new";
    if (WriteDurably(temporary, text) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    FOUNDRY_LOG_ERROR(kSiteLogger, "The %s %s cannot be written; it keeps its last state.", what, path.c_str());
    return false;
}

bool JsonCarries(const std::string& text)
{
    const std::string written = Json::writeString(Json::StreamWriterBuilder(), Json::Value(text));
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value back;
    return reader->parse(written.data(), written.data() + written.size(), &back, nullptr) && back.isString() &&
           back.asString() == text;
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

}  // namespace store_file
}  // namespace simsite
