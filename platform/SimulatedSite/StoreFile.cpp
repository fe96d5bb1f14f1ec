// How the site's stores read, set aside and replace their files.
#include "SimulatedSite/StoreFile.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/DataFolderWrites.h"
#include "libFoundry/Log.h"
#include "libFoundry/SetAsideDatabases.h"

#include <json/json.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace simsite {
namespace store_file {

namespace {

enum class Opened
{
    Missing,
    Read,
    Refused,
    TooBig,
};

std::string SystemReason(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

bool FileExists(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

// What keeps the status from being one of the store's own files; empty when
// nothing does.
std::string NotOwnFile(const struct stat& status)
{
    if (S_ISLNK(status.st_mode))
        return "it is a link, which is not followed";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    if (status.st_uid != ::geteuid())
        return "it belongs to another user";
    return {};
}

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

// Makes the open file, found open to other users, private to its owner. A
// file that a hard link shares with a name elsewhere is not the store's to
// change: it is left as it is, and logged.
void MakePrivate(int file, const struct stat& status, const std::string& path)
{
    if (status.st_nlink != 1) {
        FOUNDRY_LOG_ERROR(kSiteLogger,
                          "%s is open to other users but is not made private: it has %llu links, so a name "
                          "elsewhere shares it.",
                          path.c_str(), static_cast<unsigned long long>(status.st_nlink));
        return;
    }
    if (::fchmod(file, 0600) == 0)
        FOUNDRY_LOG_WARN(kSiteLogger, "%s was open to other users; it is now private to its owner.", path.c_str());
}

// Up to one byte past the bound from the open file into text.
Opened ReadOpen(int file, std::size_t most, std::string& text, std::string& problem)
{
    char buffer[65536];
    while (text.size() <= most) {
        const ssize_t got = ::read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = SystemReason("it cannot be read");
            return Opened::Refused;
        }
        if (got == 0)
            return Opened::Read;
        text.append(buffer, std::size_t(got));
    }
    return Opened::TooBig;
}

// The whole file into text. Opened without following a link or waiting for
// a FIFO's writer; what was opened is checked before a byte is read.
Opened ReadFile(const std::string& path, std::size_t most, std::string& text, std::string& problem)
{
    text.clear();
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && errno == ENOENT)
        return Opened::Missing;
    if (file < 0) {
        problem = errno == ELOOP ? "it is a link, which is not followed" : SystemReason("it cannot be opened");
        return Opened::Refused;
    }
    struct stat status = {};
    if (::fstat(file, &status) != 0)
        problem = SystemReason("it cannot be examined");
    else
        problem = NotOwnFile(status);
    Opened opened = Opened::Refused;
    if (problem.empty() && std::uint64_t(status.st_size) > most)
        opened = Opened::TooBig;
    else if (problem.empty())
        opened = ReadOpen(file, most, text, problem);
    if (problem.empty() && (status.st_mode & 077) != 0)
        MakePrivate(file, status, path);
    ::close(file);
    if (opened == Opened::TooBig) {
        problem = "it holds more than " + std::to_string(most) + " bytes";
        text.clear();
    }
    return opened;
}

// Writes, flushes to the disk and closes the open file; what went wrong,
// empty when nothing did.
std::string WriteOpen(int file, const std::string& text)
{
    std::string problem = ::fchmod(file, 0600) == 0 ? "" : SystemReason("its temporary cannot be made private");
    for (std::size_t done = 0; problem.empty() && done < text.size();) {
        const ssize_t wrote = ::write(file, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            problem = SystemReason("its temporary cannot be written");
        else
            done += std::size_t(wrote);
    }
    if (problem.empty() && ::fsync(file) != 0)
        problem = SystemReason("its temporary cannot be synced");
    if (::close(file) != 0 && problem.empty())
        problem = SystemReason("its temporary cannot be closed");
    return problem;
}

// The rename into place reaches the disk with the folder; a folder that
// cannot be synced costs only that.
void SyncFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    ::fsync(directory);
    ::close(directory);
}

// The file read and its text handed to read, whose answer (or exception) is
// the problem of a file read whole.
Opened ReadAndCheck(const std::string& path, const std::function<std::string(const std::string& text)>& read,
                    std::string& problem)
{
    std::string text;
    const Opened opened = ReadFile(path, kMostBytes, text, problem);
    if (opened != Opened::Read)
        return opened;
    // The parser throws on some inputs (nesting too deep).
    try {
        problem = read(text);
    } catch (const std::exception& exception) {
        problem = exception.what();
    }
    return opened;
}

// Renames the damaged file to a free "<path>.damaged[-N]" and has the
// operator told where it went; false, logged, when it cannot be renamed.
bool PutAside(const std::string& path, const char* what, const std::string& reason)
{
    std::string aside = path + ".damaged";
    for (int n = 2; FileExists(aside); ++n)
        aside = path + ".damaged-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        FOUNDRY_LOG_ERROR(kSiteLogger,
                          "The %s %s is damaged (%s) and cannot be put aside (%s); the devices start from their "
                          "defaults and nothing is kept.",
                          what, path.c_str(), reason.c_str(), std::strerror(errno));
        return false;
    }
    FOUNDRY_LOG_ERROR(kSiteLogger,
                      "The %s %s is damaged (%s); it is kept as %s and the devices start from their defaults.", what,
                      path.c_str(), reason.c_str(), aside.c_str());
    Foundry::CSetAsideDatabases::Add({path.substr(path.find_last_of('/') + 1), aside});
    return true;
}

// The files whose writes do not go in now; the data folder's watch hears of
// the first and of the last.
struct Failing
{
    std::mutex mutex;
    std::set<const CFile*> files;
};

Failing& TheFailing()
{
    static Failing* const failing = new Failing;  // files may still tell as the process ends
    return *failing;
}

}  // namespace

// Whatever stands at "<path>.new" (a leftover, a link, another file's hard
// link) is removed, never written through, and the temporary is made new.
std::string WriteThrough(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".new";
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return SystemReason("its temporary cannot be removed");
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return SystemReason("its temporary cannot be made");
    std::string problem = WriteOpen(file, text);
    // Something put in the file's place since it was read is left as it is.
    struct stat status = {};
    if (problem.empty() && ::lstat(path.c_str(), &status) == 0)
        problem = NotOwnFile(status);
    if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        problem = SystemReason("it cannot be replaced");
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return problem;
    }
    SyncFolder(path);
    return {};
}

Found ReadWhole(const std::string& path, std::size_t most, std::string& text, std::string& problem)
{
    switch (ReadFile(path, most, text, problem)) {
        case Opened::Missing:
            return Found::Missing;
        case Opened::Read:
            return Found::Sound;
        default:
            return Found::Refused;
    }
}

CFile::CFile(std::string path, const char* what) : m_strPath(std::move(path)), m_what(what) {}

CFile::~CFile()
{
    Tell(true, {});
}

Found CFile::Load(const std::function<std::string(const std::string& text)>& read)
{
    m_bRefused = false;
    std::string problem;
    const Opened opened = ReadAndCheck(m_strPath, read, problem);
    if (opened == Opened::Missing)
        return Found::Missing;
    if (opened == Opened::Read && problem.empty())
        return Found::Sound;
    if (opened != Opened::Refused && PutAside(m_strPath, m_what, problem))
        return Found::SetAside;
    if (opened == Opened::Refused) {
        FOUNDRY_LOG_ERROR(kSiteLogger,
                          "The %s %s is not read (%s) and is left as it is; the devices start from their defaults "
                          "and nothing is kept.",
                          m_what, m_strPath.c_str(), problem.c_str());
    }
    m_bRefused = true;
    Tell(false, problem);
    return Found::Refused;
}

bool CFile::Replace(const std::string& text)
{
    std::string problem;
    if (m_bRefused)
        problem = "the file found there is not the store's";
    else if (text.size() > kMostBytes)
        problem = "it would hold more than " + std::to_string(kMostBytes) + " bytes";
    else
        problem = WriteThrough(m_strPath, text);
    if (problem.empty()) {
        Tell(true, {});
        return true;
    }
    FOUNDRY_LOG_ERROR(kSiteLogger, "The %s %s cannot be written (%s); it keeps its last state.", m_what,
                      m_strPath.c_str(), problem.c_str());
    Tell(false, problem);
    return false;
}

void CFile::Tell(bool kept, const std::string& reason) const
{
    using Foundry::CDataFolderWrites;
    Failing& failing = TheFailing();
    std::lock_guard<std::mutex> lock(failing.mutex);
    if (kept)
        failing.files.erase(this);
    else
        failing.files.insert(this);
    if (kept && failing.files.empty())
        CDataFolderWrites::Tell(CDataFolderWrites::Writer::SiteDevices, true);
    else if (!kept)
        CDataFolderWrites::Tell(CDataFolderWrites::Writer::SiteDevices, false, m_strPath + ": " + reason);
}

Found Peek(const std::string& path, const std::function<std::string(const std::string& text)>& read,
           std::string& problem)
{
    const Opened opened = ReadAndCheck(path, read, problem);
    if (opened == Opened::Missing)
        return Found::Missing;
    return opened == Opened::Read && problem.empty() ? Found::Sound : Found::Refused;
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
