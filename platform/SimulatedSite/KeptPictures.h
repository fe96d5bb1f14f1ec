#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "libFoundry/DropBurst.h"

namespace simsite {

// The pictures the site's storage servers keep, by URL. Like a server's disk,
// they keep the newest and let the oldest go. Kept in memory, or, once given
// a folder, in files there that outlive the process, with only an index in
// memory: a server keeps what was uploaded to it for days, through the
// client's restarts. A file is named for its place among the others and the
// digest of its URL, so nothing from outside names a path, and holds its URL
// and length before the picture, so that a damaged or mixed-up file is told,
// never shown.
// Thread-safe; it calls nobody.
class CKeptPictures
{
public:
    // What the pictures may take in memory, kept there, entries and bytes
    // counted. An upload for every alarm would otherwise grow the client that
    // runs the site for as long as it runs.
    static constexpr std::size_t kMemoryBytes = std::size_t{16} << 20;
    // What the files may take on disk, each counted in whole blocks, and
    // what their index may take in memory: about a day and a half of the
    // demo site's uploads with every camera in a group (1.9 a second of some
    // 16 KB each, 250,000 files of four or five blocks, and an index entry
    // of some 140 bytes each).
    static constexpr std::uint64_t kDiskBytes = std::uint64_t{4} << 30;
    static constexpr std::size_t kIndexBytes = std::size_t{40} << 20;
    // What a write leaves free on the disk, for the client's own databases and logs.
    static constexpr std::uint64_t kDiskReserve = std::uint64_t{256} << 20;
    // The folder of the data directory the files are kept in.
    static constexpr char kFolderName[] = "SiteStorage";

    // The bytes the disk under a folder has free; nullopt when it cannot tell.
    using FreeSpace = std::function<std::optional<std::uint64_t>(const std::string& folder)>;

    CKeptPictures();
    ~CKeptPictures();
    CKeptPictures(const CKeptPictures&) = delete;
    CKeptPictures& operator=(const CKeptPictures&) = delete;

    // Keeps the pictures in files of folder from now on, made when missing,
    // and takes those already there into the index in the order they were
    // stored; an empty folder keeps them in memory. What was kept before is
    // forgotten (its files stay). False, logged, when the folder cannot be
    // made or read: the pictures are then kept in memory. diskBytes bounds
    // the files (a test's smaller disk).
    bool KeepIn(const std::string& folder, std::uint64_t diskBytes = kDiskBytes);
    // The picture under its URL, kept again in its place when it is kept
    // already; the oldest go past the bounds, and to make room on a full
    // disk, the newest always stays. False, logged, when the disk does not
    // take it even so: nothing is kept then, and nothing let go.
    bool Keep(const std::string& url, std::vector<std::uint8_t> picture);
    void Forget(const std::string& url);
    // Nullopt for a URL not kept, and, logged, for a file missing or damaged,
    // which is then forgotten.
    std::optional<std::vector<std::uint8_t>> Find(const std::string& url);
    // Names this run of the store, which began with the last KeepIn, apart
    // from every earlier one: the URLs of its uploads name it, so that an
    // upload never takes the URL of a picture an earlier run left in the folder.
    std::string Run() const;

    // Replaces how the free space is read (statvfs); null restores it.
    void SetFreeSpace(FreeSpace freeSpace);

    std::size_t Count() const;
    // As the bounds count them: the pictures and their entries in memory,
    // or the index of the files.
    std::size_t MemoryBytes() const;
    std::uint64_t DiskBytes() const;

private:
    using Digest = std::array<std::uint8_t, 32>;
    struct Index;
    struct Entry;

    static Digest DigestOf(const std::string& url);
    std::string FileOf(const Digest& digest, std::uint64_t serial) const;
    // Callers hold m_mutex.
    bool WriteNTS(const std::string& url, const Digest& digest, const std::string& path,
                  const std::vector<std::uint8_t>& picture);
    // Lets the oldest pictures other than keep's go until the disk has needed
    // bytes free; what keeps it from that, empty when nothing does.
    std::string MakeRoomNTS(const Digest& keep, std::uint64_t needed);
    void EnforceBoundsNTS();
    void ForgetNTS(const Digest& digest);

    mutable std::mutex m_mutex;
    std::unique_ptr<Index> m_pIndex;
    std::string m_strFolder;  // empty: in memory
    std::size_t m_nMemoryBytes = 0;
    std::uint64_t m_nDiskBytes = 0;
    std::uint64_t m_nDiskBound = kDiskBytes;
    std::uint64_t m_nNextSerial = 0;  // of the next file
    long long m_nRun = 0;
    FreeSpace m_freeSpace;
    Foundry::CDropBurst m_drops;
    bool m_bDropped = false;  // since the last picture kept
    Foundry::CDropBurst m_refusals;
};

}  // namespace simsite
