#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The file rules every store of the site follows: a missing file is an empty
// store; only a regular file of the user is read, never through a link and
// never waiting on a FIFO, and something else in its place is left as it is
// and nothing is written there; a damaged file is renamed aside and logged,
// never overwritten; a write replaces the file whole through a private (600)
// temporary made new beside it, synced before it is renamed into place, so
// that a crash leaves the old store or the new one.
namespace Json {
class Value;
}

namespace simsite {
namespace store_file {

// The most bytes a store file holds. The site's records are small (a device's
// configuration blocks are a few kilobytes, a channel's PTZ state less), so
// even a large site stays well below; a bigger file is none the store wrote,
// and it is set aside unread.
inline constexpr std::size_t kMostBytes = std::size_t(16) << 20;

// How a store found its file.
enum class Found
{
    Missing,   // none yet: an empty store
    Sound,     // read and taken
    SetAside,  // damaged and renamed aside: an empty store
    Refused,   // not the store's to read or write, or damaged and not set aside
};

// One store's file. What it cannot keep is told to the data folder's watch
// (libFoundry/DataFolderWrites.h) until it keeps it again. The owner calls
// Replace one at a time.
class CFile
{
public:
    // what names the store in the log ("device state store").
    CFile(std::string path, const char* what);
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    const std::string& Path() const { return m_strPath; }

    // Reads the file and hands its text to read, which answers what is wrong
    // with it (empty when nothing; it may throw). Refused, logged and told:
    // the file is a link, a FIFO, a folder, another user's or cannot be read,
    // or it is damaged and cannot be renamed aside; the file stays as it is
    // and every Replace fails from then on.
    Found Load(const std::function<std::string(const std::string& text)>& read);
    // Writes text as the whole file; false, logged and told, when it does not
    // go in: the old file then stays.
    bool Replace(const std::string& text);

private:
    void Tell(bool kept, const std::string& reason) const;

    const std::string m_strPath;
    const char* const m_what;
    std::atomic<bool> m_bRefused{false};
};

// Reads the file at path by the rules above and hands its text to read, as
// CFile::Load does, but never sets it aside, never tells and never writes:
// Missing, Sound, or Refused with the problem (a damaged file among them).
// For a store carried in from elsewhere, looked at before it is taken.
Found Peek(const std::string& path, const std::function<std::string(const std::string& text)>& read,
           std::string& problem);

// Replaces the file at path with text by the rules above, through
// "<path>.new"; what went wrong, empty when nothing did: the old file then
// stays as it was.
std::string WriteThrough(const std::string& path, const std::string& text);
// Reads the whole file at path by the rules above into text, at most most
// bytes: Missing, Sound, or Refused with the problem (a larger file among
// them). Nothing is set aside or told.
Found ReadWhole(const std::string& path, std::size_t most, std::string& text, std::string& problem);

// Parses a store document { "format", "version", list: [...] } into root; an
// empty text when it is one of that format and version, else what is wrong.
std::string ParseDocument(const std::string& text, const char* format, int version, const char* list,
                          Json::Value& root);

// Whether JSON carries the bytes unchanged (UTF-8 only: the writer puts
// U+FFFD for what it cannot read).
bool JsonCarries(const std::string& text);
std::string ToHex(const std::uint8_t* bytes, std::size_t count);
// Lays hex.size() / 2 bytes out from bytes; false when hex is not an even
// run of hexadecimal digits.
bool FromHex(const std::string& hex, std::uint8_t* bytes);

}  // namespace store_file
}  // namespace simsite
