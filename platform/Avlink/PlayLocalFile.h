#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace simsite {
class CFrameFileReader;
}

namespace Avlink {

enum SnapshotType : std::int32_t
{
    kSnapshotJPEG = 0,
    kSnapshotBMP = 1,
};

// Failed calls leave one of these as the last error (Foundry::Error) under
// the device SDK's module.
constexpr std::int32_t kErrorModuleSDK = 1;
constexpr std::int32_t kErrorFileOpen = 3201;   // the file is missing or no video file
constexpr std::int32_t kErrorNotPlaying = 3202;  // no file is open
constexpr std::int32_t kErrorFileWrite = 3203;   // the picture file could not be written

// The text of the library's version.
const char* AvlinkLibVersion();

// Plays a local video file written by the live-view or playback library (a
// frame file of the simulated site). This form opens the file, tells its
// times and writes the picture of its position; it shows nothing in a
// window. One thread at a time.
class CPlayLocalFile
{
public:
    CPlayLocalFile();
    ~CPlayLocalFile();
    CPlayLocalFile(const CPlayLocalFile&) = delete;
    CPlayLocalFile& operator=(const CPlayLocalFile&) = delete;

    // Opens the file at its first picture; the window and the text are not
    // used here. False for a missing file or one of another kind.
    bool StartPlay(const std::string& path, void* window, const std::string& text);
    bool StopPlay();
    bool IsPlay() const;

    // The device times of the file's first and last pictures, in seconds
    // since 1970.
    bool GetFileTime(std::time_t& begin, std::time_t& end) const;
    // The time of the picture at the position, in seconds since 1970; -1
    // when nothing plays.
    std::time_t GetOSDTime() const;

    // Writes the picture at the position to a new file (never over one).
    bool Snapshot(const std::string& path, SnapshotType type);
    // The same, as the cover picture of a file: type 0 JPEG, 1 BMP.
    bool SnapshotByCBFunc(const std::string& path, int type);
    std::string GetLastSnapshotPath() const;

private:
    std::unique_ptr<simsite::CFrameFileReader> m_reader;
    std::size_t m_nPosition = 0;
    std::string m_strLastSnapshotPath;
};

}  // namespace Avlink
