// The storage servers' pictures: in memory, or in files of the data directory
// with their index in memory, both bounded.
#include "SimulatedSite/KeptPictures.h"

#include "SimulatedSite/SiteLog.h"
#include "SimulatedSite/StoreFile.h"
#include "libFoundry/Log.h"

#include <openssl/evp.h>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace simsite {

namespace kept_pictures {

// A digest's first bytes are as good a hash as any.
struct DigestHash
{
    std::size_t operator()(const std::array<std::uint8_t, 32>& digest) const
    {
        std::size_t hash = 0;
        std::memcpy(&hash, digest.data(), sizeof hash);
        return hash;
    }
};

}  // namespace kept_pictures

namespace {

namespace bmi = boost::multi_index;

// What the allocator adds to each block it hands out: its header and rounding.
constexpr std::size_t kBlockBytes = 16;
// A file takes whole blocks of the file system.
constexpr std::uint64_t kDiskBlock = 4096;
constexpr char kMagic[] = "corvane-site-picture 1\n";
// A file's name: its place among the others (16 hex digits), "-", the URL's
// digest (64), and the suffix.
constexpr char kSuffix[] = ".pic";
constexpr std::size_t kDigestAt = 17;
constexpr std::size_t kNameLength = kDigestAt + 64 + sizeof kSuffix - 1;

std::uint64_t DiskCost(std::uint64_t fileBytes)
{
    return std::max<std::uint64_t>(1, (fileBytes + kDiskBlock - 1) / kDiskBlock) * kDiskBlock;
}

std::string Header(const std::string& url, std::size_t pictureBytes)
{
    return kMagic + std::to_string(url.size()) + " " + std::to_string(pictureBytes) + "\n";
}

bool ReadNumber(const char*& at, const char* end, char after, std::uint64_t& number)
{
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc() || next == end || *next != after)
        return false;
    at = next + 1;
    return true;
}

// The picture of the file's text when it is the file of url; else what is wrong.
std::string ReadPicture(const std::string& text, const std::string& url, std::vector<std::uint8_t>& picture)
{
    const std::size_t magic = sizeof kMagic - 1;
    if (text.compare(0, magic, kMagic) != 0)
        return "it is no picture file of the storage servers";
    const char* at = text.data() + magic;
    const char* const end = text.data() + text.size();
    std::uint64_t urlBytes = 0;
    std::uint64_t pictureBytes = 0;
    if (!ReadNumber(at, end, ' ', urlBytes) || !ReadNumber(at, end, '\n', pictureBytes))
        return "its header is damaged";
    const std::uint64_t left = std::uint64_t(end - at);
    if (urlBytes > left || pictureBytes != left - urlBytes)
        return "it holds " + std::to_string(left) + " bytes past its header, not the " +
               std::to_string(urlBytes + pictureBytes) + " it tells";
    if (std::string(at, std::size_t(urlBytes)) != url)
        return "it holds the picture of another URL";
    picture.assign(at + urlBytes, end);
    return {};
}

// Milliseconds of the wall clock, later than any run before in this process.
long long NewRun()
{
    static std::atomic<long long> last{0};
    const long long now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    long long before = last.load();
    long long run = 0;
    do
        run = std::max(now, before + 1);
    while (!last.compare_exchange_weak(before, run));
    return run;
}

std::optional<std::uint64_t> StatFreeSpace(const std::string& folder)
{
    struct statvfs disk = {};
    if (::statvfs(folder.c_str(), &disk) != 0)
        return std::nullopt;
    return std::uint64_t(disk.f_bavail) * disk.f_frsize;
}

// Makes the folder unless it is there; what is wrong with it, empty when nothing.
std::string MakeFolder(const std::string& folder)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string("it cannot be made: ") + std::strerror(errno);
    struct stat status = {};
    if (::lstat(folder.c_str(), &status) != 0)
        return std::string("it cannot be examined: ") + std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return "it is no folder";
    if (status.st_uid != ::geteuid())
        return "it belongs to another user";
    return {};
}

// What keeps a picture of needed bytes (the reserve included) off a disk
// with free bytes; empty when nothing does or the disk cannot tell.
std::string NoRoom(const std::optional<std::uint64_t>& free, std::uint64_t needed)
{
    if (!free || *free >= needed)
        return {};
    return "the disk has " + std::to_string(*free) + " bytes free, less than the picture and the " +
           std::to_string(CKeptPictures::kDiskReserve) + " bytes it leaves free";
}

struct FoundFile
{
    std::uint64_t serial;
    std::array<std::uint8_t, 32> digest;
    std::uint64_t bytes;
};

// A name of a picture file, read into file; false for any other name.
bool ReadName(const std::string& name, FoundFile& file)
{
    std::uint8_t serial[8] = {};
    if (name.size() != kNameLength || name[kDigestAt - 1] != '-' ||
        name.compare(kDigestAt + 64, std::string::npos, kSuffix) != 0 ||
        !store_file::FromHex(name.substr(0, kDigestAt - 1), serial) ||
        !store_file::FromHex(name.substr(kDigestAt, 64), file.digest.data())) {
        return false;
    }
    file.serial = 0;
    for (const std::uint8_t byte : serial)
        file.serial = file.serial << 8 | byte;
    return true;
}

// The picture files of the folder in their order; a temporary a write left
// is removed, anything else left alone.
std::vector<FoundFile> ListFolder(const std::string& folder, std::string& problem)
{
    std::vector<FoundFile> files;
    DIR* const directory = ::opendir(folder.c_str());
    if (!directory) {
        problem = std::string("it cannot be read: ") + std::strerror(errno);
        return files;
    }
    while (const dirent* item = ::readdir(directory)) {
        const std::string name = item->d_name;
        const std::string path = folder + "/" + name;
        FoundFile file{};
        struct stat status = {};
        if (name.size() == kNameLength + 4 && name.compare(kNameLength, 4, ".new") == 0 &&
            ReadName(name.substr(0, kNameLength), file)) {
            ::unlink(path.c_str());
        } else if (ReadName(name, file) && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                   status.st_uid == ::geteuid()) {
            file.bytes = std::uint64_t(status.st_size);
            files.push_back(file);
        }
    }
    ::closedir(directory);
    std::sort(files.begin(), files.end(), [](const FoundFile& a, const FoundFile& b) { return a.serial < b.serial; });
    return files;
}

}  // namespace

struct CKeptPictures::Entry
{
    Digest digest;
    std::uint64_t serial = 0;  // with a folder: its place, in the file's name
    // Not part of the key: changed in place when a picture is kept again.
    mutable std::uint64_t fileBytes = 0;           // with a folder
    mutable std::vector<std::uint8_t> bytes = {};  // in memory

    // As the memory bound counts it: the entry, its links in both indexes,
    // and the picture's own block.
    std::size_t MemoryCost() const
    {
        return sizeof(Entry) + 4 * sizeof(void*) + kBlockBytes +
               (bytes.capacity() ? bytes.capacity() + kBlockBytes : 0);
    }
};

// Oldest first, and by digest.
struct CKeptPictures::Index
    : bmi::multi_index_container<
          Entry, bmi::indexed_by<bmi::sequenced<>, bmi::hashed_unique<bmi::member<Entry, Digest, &Entry::digest>,
                                                                      kept_pictures::DigestHash>>>
{
};

CKeptPictures::CKeptPictures()
    : m_pIndex(std::make_unique<Index>()), m_nRun(NewRun()), m_freeSpace(StatFreeSpace),
      m_drops(kSiteLogger, "pictures of the storage servers let go for newer ones"),
      m_refusals(kSiteLogger, "pictures refused by the storage servers' disk")
{
}

CKeptPictures::~CKeptPictures() = default;

CKeptPictures::Digest CKeptPictures::DigestOf(const std::string& url)
{
    Digest digest{};
    unsigned int size = 0;
    EVP_Digest(url.data(), url.size(), digest.data(), &size, EVP_sha256(), nullptr);
    return digest;
}

std::string CKeptPictures::FileOf(const Digest& digest, std::uint64_t serial) const
{
    std::uint8_t place[8];
    for (int i = 7; i >= 0; --i, serial >>= 8)
        place[i] = std::uint8_t(serial);
    return m_strFolder + "/" + store_file::ToHex(place, sizeof place) + "-" +
           store_file::ToHex(digest.data(), digest.size()) + kSuffix;
}

bool CKeptPictures::KeepIn(const std::string& folder, std::uint64_t diskBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nDiskBound = diskBytes;
    m_nRun = NewRun();
    m_pIndex->clear();
    m_nMemoryBytes = 0;
    m_nDiskBytes = 0;
    m_strFolder.clear();
    if (folder.empty())
        return true;
    std::string problem = MakeFolder(folder);
    std::vector<FoundFile> files;
    if (problem.empty())
        files = ListFolder(folder, problem);
    if (!problem.empty()) {
        FOUNDRY_LOG_ERROR(kSiteLogger,
                          "The storage servers' picture folder %s is not used (%s); their pictures are kept in memory "
                          "and none outlives the client.",
                          folder.c_str(), problem.c_str());
        return false;
    }
    m_strFolder = folder;
    m_nNextSerial = files.empty() ? 0 : files.back().serial + 1;
    for (const FoundFile& file : files) {
        const auto [entry, added] = m_pIndex->push_back(Entry{file.digest, file.serial, file.bytes});
        // A second file of one URL (copied in by hand) would never be let go.
        if (!added) {
            ::unlink(FileOf(file.digest, file.serial).c_str());
            continue;
        }
        m_nMemoryBytes += entry->MemoryCost();
        m_nDiskBytes += DiskCost(file.bytes);
    }
    EnforceBoundsNTS();
    FOUNDRY_LOG_INFO(kSiteLogger, "The storage servers keep %zu pictures of %llu bytes in %s.", m_pIndex->size(),
                     static_cast<unsigned long long>(m_nDiskBytes), folder.c_str());
    return true;
}

bool CKeptPictures::Keep(const std::string& url, std::vector<std::uint8_t> picture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Digest digest = DigestOf(url);
    auto& byDigest = m_pIndex->get<1>();
    auto found = byDigest.find(digest);
    const bool added = found == byDigest.end();
    const std::uint64_t serial = added ? m_nNextSerial : found->serial;
    const std::uint64_t fileBytes = Header(url, picture.size()).size() + url.size() + picture.size();
    if (!m_strFolder.empty() && !WriteNTS(url, digest, FileOf(digest, serial), picture))
        return false;
    if (added) {
        ++m_nNextSerial;
        found = m_pIndex->project<1>(m_pIndex->push_back(Entry{digest, serial}).first);
    } else {
        m_nMemoryBytes -= found->MemoryCost();
        m_nDiskBytes -= m_strFolder.empty() ? 0 : DiskCost(found->fileBytes);
    }
    if (m_strFolder.empty())
        found->bytes = std::move(picture);
    else
        found->fileBytes = fileBytes;
    m_nMemoryBytes += found->MemoryCost();
    m_nDiskBytes += m_strFolder.empty() ? 0 : DiskCost(fileBytes);
    EnforceBoundsNTS();
    return true;
}

bool CKeptPictures::WriteNTS(const std::string& url, const Digest& digest, const std::string& path,
                             const std::vector<std::uint8_t>& picture)
{
    const std::string header = Header(url, picture.size());
    std::string problem = MakeRoomNTS(digest, header.size() + url.size() + picture.size() + kDiskReserve);
    if (problem.empty())
        problem = store_file::WriteThrough(path, header + url + std::string(picture.begin(), picture.end()));
    if (problem.empty()) {
        m_refusals.End();
        return true;
    }
    if (m_refusals.Drop()) {
        FOUNDRY_LOG_ERROR(kSiteLogger,
                          "The storage servers cannot keep the picture of %s in %s (%s); its upload fails.",
                          url.c_str(), m_strFolder.c_str(), problem.c_str());
    }
    return false;
}

// A disk that letting every other picture go would not make the room on
// refuses at once, and one that a picture let go frees nothing on stops
// there: the pictures do not go for one that is not kept.
std::string CKeptPictures::MakeRoomNTS(const Digest& keep, std::uint64_t needed)
{
    std::optional<std::uint64_t> free = m_freeSpace(m_strFolder);
    if (!free || *free >= needed || *free + m_nDiskBytes < needed)
        return NoRoom(free, needed);
    for (auto oldest = m_pIndex->begin(); oldest != m_pIndex->end();) {
        const Digest digest = (oldest++)->digest;
        if (digest == keep)
            continue;
        if (m_drops.Drop()) {
            FOUNDRY_LOG_WARN(kSiteLogger,
                             "The storage servers' disk has %llu bytes free, less than a picture and the %llu bytes "
                             "it leaves free: the oldest pictures go first.",
                             static_cast<unsigned long long>(*free), static_cast<unsigned long long>(kDiskReserve));
        }
        ForgetNTS(digest);
        m_bDropped = true;
        const std::uint64_t before = *free;
        free = m_freeSpace(m_strFolder);
        if (!free || *free >= needed || *free <= before)
            break;
    }
    return NoRoom(free, needed);
}

void CKeptPictures::EnforceBoundsNTS()
{
    const std::size_t memoryBound = m_strFolder.empty() ? kMemoryBytes : kIndexBytes;
    while ((m_nMemoryBytes > memoryBound || m_nDiskBytes > m_nDiskBound) && m_pIndex->size() > 1) {
        if (m_drops.Drop()) {
            FOUNDRY_LOG_WARN(kSiteLogger,
                             "The storage servers hold the most pictures they keep (%zu bytes in memory, %llu on "
                             "disk): the oldest go first.",
                             m_nMemoryBytes, static_cast<unsigned long long>(m_nDiskBytes));
        }
        ForgetNTS(m_pIndex->front().digest);
        m_bDropped = true;
    }
    // A burst of drops ends with the first picture kept without one.
    if (!std::exchange(m_bDropped, false))
        m_drops.End();
}

void CKeptPictures::Forget(const std::string& url)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ForgetNTS(DigestOf(url));
}

void CKeptPictures::ForgetNTS(const Digest& digest)
{
    auto& byDigest = m_pIndex->get<1>();
    const auto found = byDigest.find(digest);
    if (found == byDigest.end())
        return;
    m_nMemoryBytes -= found->MemoryCost();
    if (!m_strFolder.empty()) {
        m_nDiskBytes -= DiskCost(found->fileBytes);
        const std::string path = FileOf(digest, found->serial);
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            FOUNDRY_LOG_ERROR(kSiteLogger, "The storage servers' picture file %s cannot be removed: %s", path.c_str(),
                              std::strerror(errno));
    }
    byDigest.erase(found);
}

std::optional<std::vector<std::uint8_t>> CKeptPictures::Find(const std::string& url)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Digest digest = DigestOf(url);
    auto& byDigest = m_pIndex->get<1>();
    const auto found = byDigest.find(digest);
    if (found == byDigest.end())
        return std::nullopt;
    if (m_strFolder.empty())
        return found->bytes;
    const std::string path = FileOf(digest, found->serial);
    std::string text;
    std::string problem;
    std::vector<std::uint8_t> picture;
    const store_file::Found read = store_file::ReadWhole(path, found->fileBytes, text, problem);
    if (read == store_file::Found::Missing)
        problem = "it is missing";
    else if (read == store_file::Found::Sound)
        problem = ReadPicture(text, url, picture);
    if (problem.empty())
        return picture;
    FOUNDRY_LOG_ERROR(kSiteLogger, "The storage servers' picture file %s of %s is not shown (%s); it is let go.",
                      path.c_str(), url.c_str(), problem.c_str());
    ForgetNTS(digest);
    return std::nullopt;
}

std::string CKeptPictures::Run() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::to_string(m_nRun);
}

void CKeptPictures::SetFreeSpace(FreeSpace freeSpace)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_freeSpace = freeSpace ? std::move(freeSpace) : FreeSpace(StatFreeSpace);
}

std::size_t CKeptPictures::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pIndex->size();
}

std::size_t CKeptPictures::MemoryBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nMemoryBytes;
}

std::uint64_t CKeptPictures::DiskBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nDiskBytes;
}

}  // namespace simsite
