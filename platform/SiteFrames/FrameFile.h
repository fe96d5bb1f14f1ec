#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QByteArray;
class QFile;
class QImage;

namespace simsite {

// The video files of the simulated site: live-view recordings and playback
// clips. An 8-byte header "CVFRAME1", then the frames one after another, each
// its device time in milliseconds since 1970 (8 bytes, little-endian, signed),
// the length of its picture (4 bytes, little-endian) and the picture, a whole
// JPEG file that any image reader opens. Saved as ".mp4", the suffix the
// client's player opens; older data directories may still hold ".mjv" ones.
inline constexpr char kFrameFileSuffix[] = ".mp4";

// Writes one frame file. Never overwrites: Create refuses a path that exists.
// One thread at a time.
class CFrameFileWriter
{
public:
    CFrameFileWriter();
    ~CFrameFileWriter();
    CFrameFileWriter(const CFrameFileWriter&) = delete;
    CFrameFileWriter& operator=(const CFrameFileWriter&) = delete;

    // False, logged, when the path exists or the file cannot be made.
    bool Create(const std::string& path);
    // Appends the picture as JPEG. A time before the last frame's is taken as
    // the last frame's, so times never go back. False, logged, when the file
    // is not open or the write fails; a failed write closes the file and
    // keeps what was written.
    bool Append(std::int64_t timeMs, const QImage& picture);
    void Close();
    bool IsOpen() const;
    const std::string& Path() const { return m_strPath; }
    std::size_t FrameCount() const { return m_nFrames; }
    // -1 before the first frame.
    std::int64_t FirstTimeMs() const { return m_nFirstMs; }
    std::int64_t LastTimeMs() const { return m_nLastMs; }

private:
    std::unique_ptr<QFile> m_file;
    std::string m_strPath;
    std::size_t m_nFrames = 0;
    std::int64_t m_nFirstMs = -1;
    std::int64_t m_nLastMs = -1;
};

// Where one frame lies in its file.
struct FrameEntry
{
    std::int64_t timeMs = 0;
    std::int64_t offset = 0;
    std::uint32_t length = 0;
};

// Reads a frame file. Open indexes the frames; a file cut short (a recording
// that never closed) keeps the frames before the cut. One thread at a time.
class CFrameFileReader
{
public:
    CFrameFileReader();
    ~CFrameFileReader();
    CFrameFileReader(const CFrameFileReader&) = delete;
    CFrameFileReader& operator=(const CFrameFileReader&) = delete;

    // False, logged, for a missing or unreadable file or a wrong header.
    bool Open(const std::string& path);
    void Close();
    const std::vector<FrameEntry>& Frames() const { return m_vecFrames; }
    // The first and the last frame's time; -1 without frames.
    std::int64_t BeginMs() const;
    std::int64_t EndMs() const;
    // The JPEG bytes of a frame; empty for an index out of range or a failed read.
    QByteArray ReadPicture(std::size_t index) const;
    // The decoded frame; a null image on failure.
    QImage ReadFrame(std::size_t index) const;
    // The frame shown at that moment: the last one at or before it, the
    // first one for an earlier moment. 0 without frames.
    std::size_t FrameAt(std::int64_t timeMs) const;

private:
    std::unique_ptr<QFile> m_file;
    std::vector<FrameEntry> m_vecFrames;
};

}  // namespace simsite
