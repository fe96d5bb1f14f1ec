#include "controller/DBOperation/DBCheckAhead.h"

#include <sys/stat.h>

#include <fstream>
#include <utility>

#include "controller/DBOperation/DBFileCheck.h"

namespace corvane {

namespace {

constexpr std::size_t kHeaderBytes = 100;

// The file's place, size and times, and its SQLite header, whose change
// counter moves with every commit: empty when it cannot be read.
std::string Identity(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    std::string identity = std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino) + ':' +
                           std::to_string(status.st_size) + ':' + std::to_string(status.st_mtim.tv_sec) + '.' +
                           std::to_string(status.st_mtim.tv_nsec) + ':' + std::to_string(status.st_ctim.tv_sec) +
                           '.' + std::to_string(status.st_ctim.tv_nsec) + ':';
    std::ifstream file(path, std::ios::binary);
    std::string header(kHeaderBytes, '\0');
    file.read(&header[0], static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(file.gcount()));
    return identity + header;
}

}  // namespace

CDBCheckAhead::~CDBCheckAhead()
{
    Settle();
}

void CDBCheckAhead::Start(std::vector<std::string> paths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStarted)
        return;
    m_bStarted = true;
    m_worker = std::thread([this, paths = std::move(paths)] { Check(paths); });
}

// A file that changed while it was checked does not count.
void CDBCheckAhead::Check(const std::vector<std::string>& paths)
{
    std::map<std::string, std::string> sound;
    for (const std::string& path : paths) {
        const std::string before = Identity(path);
        if (!before.empty() && CheckDatabaseFile(path).state == DBFileState::Sound && Identity(path) == before)
            sound.emplace(path, before);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sound = std::move(sound);
}

void CDBCheckAhead::Settle()
{
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        worker = std::move(m_worker);
    }
    if (worker.joinable())
        worker.join();
}

bool CDBCheckAhead::TakeSound(const std::string& path)
{
    Settle();
    std::string checked;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sound.find(path);
        if (found == m_sound.end())
            return false;
        checked = std::move(found->second);
        m_sound.erase(found);
    }
    return Identity(path) == checked;
}

void CDBCheckAhead::Drop()
{
    Settle();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sound.clear();
}

}  // namespace corvane
