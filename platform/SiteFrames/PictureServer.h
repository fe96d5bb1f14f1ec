#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QByteArray;
class QImage;

// The HTTP interface the site's devices hand out picture URLs on: one server
// on 127.0.0.1 at a port the system picks, answering
//   GET /pictures/<device GUID>/<channel>/<seed>.jpg
//   GET /pictures/<device GUID>/<channel>/<picture name>.jpg
// with a JPEG painted when asked (nothing is kept per picture); picture
// names are those of the picture searches (PictureSearchPicture.h). A request
// is authenticated by digest with the user name and password of the device
// the path names; a device described without an account takes any.
namespace simsite {

class CSite;
struct ChannelRef;

// The picture of seed on the channel: the frame of its source camera
// (CSite::SourceOf) at the device time of seed seconds, with the seed as its
// frame number, as a JPEG file. The same channel and seed always give the
// same bytes; empty when the site has no such camera or the seed is
// negative or past the year 9999. Any thread. The newest pictures made are
// kept (up to kSeededPicturesKept), so that one asked again is not encoded again.
inline constexpr std::size_t kSeededPicturesKept = 64;
QByteArray SeededPicture(const CSite& site, const ChannelRef& channel, std::int64_t seed);
// The same frame before it is encoded; null where SeededPicture is empty.
QImage SeededFrame(const CSite& site, const ChannelRef& channel, std::int64_t seed);
// The picture as a JPEG file; empty, logged, when it cannot be encoded.
QByteArray JpegOf(const QImage& image);

// A file the device has made (a record package) at /files/<device GUID>/<name>,
// answered to the device's own credentials; a file of the same name is replaced.
void PublishDeviceFile(const std::string& deviceGUID, const std::string& name, const std::string& bytes);

// The picture-search picture a device's picture URL names (by picture name,
// on any host), as the storage server serverGUID holds it of the channels it
// records; empty for another URL or a channel the server does not record.
QByteArray RecordedSearchPicture(const CSite& site, const std::string& serverGUID, const std::string& url);

// How long the devices take to hand out a picture, 0 unless set; the server
// answers one request at a time, so the latencies add up as on one device.
// Any thread.
void SetPictureLatency(std::chrono::milliseconds latency);
// Runs on the server's thread before each picture or file is answered, with
// the request's path: a device that hands it out when the hook returns.
// None when empty. Any thread.
using PictureHook = std::function<void(const std::string& target)>;
void SetPictureHook(PictureHook hook);

class CPictureServer
{
public:
    explicit CPictureServer(CSite& site);
    // Stops the server and joins its thread.
    ~CPictureServer();
    CPictureServer(const CPictureServer&) = delete;
    CPictureServer& operator=(const CPictureServer&) = delete;

    // Listens and serves on a thread of its own, one request at a time; a
    // connection stays open for the client's next request, as a device's web
    // server keeps HTTP/1.1 connections alive. False, logged, when it cannot
    // listen. A started server stays started.
    bool Start();
    // The connections accepted so far.
    std::size_t Connections() const;
    // 0 until started.
    std::uint16_t Port() const;
    // http://127.0.0.1:<port>/pictures/<device>/<channel>/<seed>.jpg
    std::string PictureUrl(const ChannelRef& channel, std::int64_t seed) const;

private:
    struct State;

    std::unique_ptr<State> m_pState;
};

}  // namespace simsite
