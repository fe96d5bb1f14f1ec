#include "SiteFrames/PictureServer.h"

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <QSysInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <deque>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <jpeglib.h>

#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteLog.h"
#include "SiteFrames/FramePainter.h"
#include "SiteFrames/PictureSearchPicture.h"
#include "libFoundry/Log.h"

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace picture_server {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 360;
constexpr int kPictureQuality = 80;
// Seeds are device seconds: up to the end of the year 9999.
constexpr std::int64_t kLastSeed = 253402300799;
constexpr char kRealm[] = "Corvane site";
constexpr char kPathPrefix[] = "/pictures/";
constexpr char kFilePrefix[] = "/files/";

// The files the devices have made for download, by "<device GUID>/<name>".
std::mutex& FilesMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, std::string>& Files()
{
    static std::map<std::string, std::string> files;
    return files;
}

// "/files/<device>/<name>" (a query is ignored): the device and the file's bytes.
std::optional<std::pair<std::string, std::string>> FindFile(std::string target)
{
    target = target.substr(0, target.find('?'));
    const std::string prefix = kFilePrefix;
    if (target.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const std::string key = target.substr(prefix.size());
    const std::size_t slash = key.find('/');
    if (slash == 0 || slash == std::string::npos)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(FilesMutex());
    const auto file = Files().find(key);
    if (file == Files().end())
        return std::nullopt;
    return std::make_pair(key.substr(0, slash), file->second);
}
// A request head longer than this is refused unread.
constexpr std::size_t kMostHeadBytes = 16 * 1024;
// Only a stuck client makes the server wait this long for its request.
constexpr int kReceiveSeconds = 5;
// Connections kept open between requests at most.
constexpr std::size_t kMostConnections = 64;

struct Request
{
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case
};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The next request head of the connection up to its empty line, the bytes
// after it kept in pending for the request they begin; nullopt when the
// client closed, stalled or sent more than kMostHeadBytes first. closed tells
// a client that went away between requests.
std::optional<std::string> ReadHead(int connection, std::string& pending, bool& closed)
{
    closed = false;
    char buffer[4096];
    while (pending.find("\r\n\r\n") == std::string::npos) {
        if (pending.size() > kMostHeadBytes)
            return std::nullopt;
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) {
            closed = pending.empty();
            return std::nullopt;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t end = pending.find("\r\n\r\n");
    std::string head = pending.substr(0, end);
    pending.erase(0, end + 4);
    return head;
}

std::optional<Request> ParseRequest(const std::string& head)
{
    Request request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    const std::size_t firstSpace = line.find(' ');
    const std::size_t secondSpace = line.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos)
        return std::nullopt;
    request.method = line.substr(0, firstSpace);
    request.target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    while (lineEnd != std::string::npos) {
        const std::size_t begin = lineEnd + 2;
        lineEnd = head.find("\r\n", begin);
        const std::string header =
            head.substr(begin, lineEnd == std::string::npos ? std::string::npos : lineEnd - begin);
        const std::size_t colon = header.find(':');
        if (colon != std::string::npos)
            request.headers[Lower(Trim(header.substr(0, colon)))] = Trim(header.substr(colon + 1));
    }
    return request;
}

// The parameters of a "Digest k=v, k="v", ..." header; empty when the
// scheme is another or a quoted value never ends.
std::map<std::string, std::string> ParseDigest(const std::string& value)
{
    std::map<std::string, std::string> parameters;
    if (Lower(value.substr(0, 7)) != "digest ")
        return parameters;
    std::size_t at = 7;
    while (at < value.size()) {
        while (at < value.size() && (value[at] == ' ' || value[at] == ','))
            ++at;
        const std::size_t equals = value.find('=', at);
        if (equals == std::string::npos)
            break;
        const std::string key = Lower(Trim(value.substr(at, equals - at)));
        std::string text;
        at = equals + 1;
        if (at < value.size() && value[at] == '"') {
            for (++at; at < value.size() && value[at] != '"'; ++at) {
                if (value[at] == '\\' && at + 1 < value.size())
                    ++at;
                text += value[at];
            }
            if (at >= value.size())
                return {};
            ++at;
        } else {
            const std::size_t end = value.find(',', at);
            text = Trim(value.substr(at, end == std::string::npos ? std::string::npos : end - at));
            at = end == std::string::npos ? value.size() : end;
        }
        parameters[key] = text;
    }
    return parameters;
}

std::string Md5(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5).toHex().toStdString();
}

// Whether the request proves the device's user name and password.
bool Authenticated(const Request& request, const DeviceInfo& device, const std::string& nonce)
{
    if (device.userName.empty())
        return true;
    const auto header = request.headers.find("authorization");
    if (header == request.headers.end())
        return false;
    std::map<std::string, std::string> digest = ParseDigest(header->second);
    if (digest["username"] != device.userName || digest["realm"] != kRealm || digest["nonce"] != nonce ||
        digest["uri"] != request.target)
        return false;
    const std::string ha1 = Md5(device.userName + ":" + kRealm + ":" + device.password);
    const std::string ha2 = Md5(request.method + ":" + request.target);
    const std::string expected =
        digest["qop"] == "auth" ? Md5(ha1 + ":" + nonce + ":" + digest["nc"] + ":" + digest["cnonce"] + ":auth:" + ha2)
                                : Md5(ha1 + ":" + nonce + ":" + ha2);
    return digest["response"] == expected;
}

bool ParseNumber(const std::string& text, std::int64_t& number)
{
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    number = std::stoll(text);
    return true;
}

// What a picture path names: the channel and either a seed or the name of
// a picture-search picture.
struct PicturePath
{
    ChannelRef channel;
    std::int64_t seed = -1;
    std::string name;
};

// "/pictures/<device>/<channel>/<seed or picture name>.jpg" (a query is ignored).
std::optional<PicturePath> ParsePicturePath(std::string target)
{
    target = target.substr(0, target.find('?'));
    const std::string prefix = kPathPrefix;
    const std::string suffix = ".jpg";
    if (target.compare(0, prefix.size(), prefix) != 0 || target.size() < prefix.size() + suffix.size() ||
        target.compare(target.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    const std::string rest = target.substr(prefix.size(), target.size() - prefix.size() - suffix.size());
    const std::size_t firstSlash = rest.find('/');
    const std::size_t secondSlash = rest.find('/', firstSlash == std::string::npos ? 0 : firstSlash + 1);
    if (firstSlash == 0 || firstSlash == std::string::npos || secondSlash == std::string::npos ||
        rest.find('/', secondSlash + 1) != std::string::npos)
        return std::nullopt;
    std::int64_t channel = 0;
    PicturePath path;
    const std::string last = rest.substr(secondSlash + 1);
    if (!ParseNumber(rest.substr(firstSlash + 1, secondSlash - firstSlash - 1), channel) || channel > 0xFFFF ||
        (!ParseNumber(last, path.seed) && !ParsePictureName(last)))
        return std::nullopt;
    path.channel = ChannelRef{rest.substr(0, firstSlash), static_cast<int>(channel)};
    if (path.seed < 0)
        path.name = last;
    return path;
}

std::string Response(const std::string& status, const std::string& body, const std::string& headers = {})
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" +
           body;
}

std::atomic<std::int64_t>& PictureLatencyMs()
{
    static std::atomic<std::int64_t> latency{0};
    return latency;
}

std::mutex& PictureHookMutex()
{
    static std::mutex mutex;
    return mutex;
}

PictureHook& ThePictureHook()
{
    static PictureHook hook;
    return hook;
}

// Outside the hook's lock, which a hook that waits would hold up.
void RunPictureHook(const std::string& target)
{
    PictureHook hook;
    {
        std::lock_guard<std::mutex> lock(PictureHookMutex());
        hook = ThePictureHook();
    }
    if (hook)
        hook(target);
}

std::string Answer(const CSite& site, const std::string& nonce, const std::optional<Request>& request)
{
    if (!request)
        return Response("400 Bad Request", {});
    if (request->method != "GET")
        return Response("405 Method Not Allowed", {}, "Allow: GET\r\n");
    const auto picture = ParsePicturePath(request->target);
    const auto file = picture ? std::nullopt : FindFile(request->target);
    const std::optional<DeviceInfo> device = picture ? site.FindDeviceByGUID(picture->channel.device)
                                             : file  ? site.FindDeviceByGUID(file->first)
                                                     : std::nullopt;
    if (!device) {
        FOUNDRY_LOG_WARN(kSiteLogger, "Picture server: no picture at %s.", request->target.c_str());
        return Response("404 Not Found", {});
    }
    if (!Authenticated(*request, *device, nonce)) {
        FOUNDRY_LOG_DEBUG(kSiteLogger,
                          "Picture server: %s asked without valid credentials (the first step of a digest exchange).",
                          request->target.c_str());
        return Response("401 Unauthorized", {},
                        std::string("WWW-Authenticate: Digest realm=\"") + kRealm + "\", qop=\"auth\", nonce=\"" +
                            nonce + "\", algorithm=MD5\r\n");
    }
    if (file) {
        RunPictureHook(request->target);
        return Response("200 OK", file->second, "Content-Type: application/octet-stream\r\n");
    }
    const QByteArray jpeg = picture->name.empty() ? SeededPicture(site, picture->channel, picture->seed)
                                                  : ServedSearchPictureFile(site, picture->channel, picture->name);
    if (jpeg.isEmpty())
        return Response("404 Not Found", {});
    std::this_thread::sleep_for(std::chrono::milliseconds(PictureLatencyMs().load()));
    RunPictureHook(request->target);
    return Response("200 OK", jpeg.toStdString(), "Content-Type: image/jpeg\r\n");
}

// As a device's web server does, the connection stays open for the client's
// next request unless the request was unreadable or the client asked to close.
std::string AnswerOn(const CSite& site, const std::string& nonce, const std::optional<std::string>& head,
                     bool& keepOpen)
{
    const std::optional<Request> request = head ? ParseRequest(*head) : std::nullopt;
    const auto connection = request ? request->headers.find("connection") : decltype(request->headers.end())();
    keepOpen = request && (connection == request->headers.end() || Lower(connection->second) != "close");
    std::string response = Answer(site, nonce, request);
    response.insert(response.find("\r\n\r\n") + 2, keepOpen ? "Connection: keep-alive\r\n" : "Connection: close\r\n");
    return response;
}

void Send(int connection, const std::string& response)
{
    std::size_t sent = 0;
    while (sent < response.size()) {
        const ssize_t count = send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return;  // the client went away
        sent += static_cast<std::size_t>(count);
    }
}

std::string MakeNonce()
{
    std::random_device random;
    std::string nonce;
    for (int i = 0; i < 4; ++i)
        nonce += QByteArray::number(static_cast<quint32>(random()), 16).rightJustified(8, '0').toStdString();
    return nonce;
}

// libjpeg ends a failed step by calling error_exit: back to the setjmp.
struct JpegErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void LeaveJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

// Only plain data lives across the setjmp: nothing to unwind on the way back.
bool CompressRgb32(jpeg_compress_struct& info, const QImage& image, unsigned char** bytes, unsigned long* size)
{
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &LeaveJpeg;
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 4;
    info.in_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kPictureQuality, TRUE);
    // The density QImage::save writes: the image's dots a metre, in dots an inch.
    info.density_unit = 1;
    info.X_density = static_cast<UINT16>(qRound(image.dotsPerMeterX() * 0.0254));
    info.Y_density = static_cast<UINT16>(qRound(image.dotsPerMeterY() * 0.0254));
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// The JPEG file of an RGB32 image; empty when libjpeg failed.
QByteArray EncodeRgb32(const QImage& image)
{
    jpeg_compress_struct info{};
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool made = CompressRgb32(info, image, &bytes, &size);
    QByteArray jpeg = made ? QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(size)) : QByteArray();
    std::free(bytes);
    return jpeg;
}

}  // namespace picture_server

namespace picture_server {

// What the picture of seed on the channel shows; none where there is none.
std::optional<FrameInfo> SeededFrameInfo(const CSite& site, const ChannelRef& channel, std::int64_t seed)
{
    if (seed < 0 || seed > kLastSeed)
        return std::nullopt;
    const ChannelRef source = site.SourceOf(channel);
    const std::optional<DeviceInfo> device = site.FindDeviceByGUID(source.device);
    if (!device)
        return std::nullopt;
    const auto camera = std::find_if(device->channels.begin(), device->channels.end(),
                                     [&](const ElementInfo& element) { return element.number == source.channel; });
    if (camera == device->channels.end())
        return std::nullopt;
    FrameInfo frame;
    frame.cameraName = camera->name;
    frame.deviceTimeMs = seed * 1000;
    frame.frameNumber = static_cast<std::uint64_t>(seed);
    frame.width = kPictureWidth;
    frame.height = kPictureHeight;
    return frame;
}

QImage Painted(const FrameInfo& frame)
{
    QImage image;
    PaintFrame(image, frame);
    return image;
}

// The newest seeded pictures encoded, by camera name and seed (all that the
// picture shows), the oldest dropped past the bound: a device that reports
// the same picture again and again does not encode it each time.
class CSeededPictureCache
{
public:
    QByteArray Find(const std::string& camera, std::int64_t seed)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapPictures.find({camera, seed});
        return found == m_mapPictures.end() ? QByteArray() : found->second;
    }

    void Keep(const std::string& camera, std::int64_t seed, const QByteArray& jpeg)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_mapPictures.emplace(Key{camera, seed}, jpeg).second)
            return;
        m_order.push_back({camera, seed});
        if (m_order.size() > kSeededPicturesKept) {
            m_mapPictures.erase(m_order.front());
            m_order.pop_front();
        }
    }

private:
    using Key = std::pair<std::string, std::int64_t>;
    std::mutex m_mutex;
    std::map<Key, QByteArray> m_mapPictures;
    std::deque<Key> m_order;
};

CSeededPictureCache& SeededPictures()
{
    static CSeededPictureCache cache;
    return cache;
}

}  // namespace picture_server

QImage SeededFrame(const CSite& site, const ChannelRef& channel, std::int64_t seed)
{
    const std::optional<FrameInfo> frame = picture_server::SeededFrameInfo(site, channel, seed);
    return frame ? picture_server::Painted(*frame) : QImage();
}

QByteArray JpegOf(const QImage& image)
{
    // libjpeg is given the 32-bit pixels as they are: the bytes are those
    // QImage::save writes, without its copy of each line to 24 bits first.
    if (image.format() == QImage::Format_RGB32 && image.textKeys().isEmpty()) {
        QByteArray jpeg = picture_server::EncodeRgb32(image);
        if (!jpeg.isEmpty())
            return jpeg;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "JPG", picture_server::kPictureQuality)) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "A %dx%d picture could not be made a JPEG.", image.width(), image.height());
        return QByteArray();
    }
    return jpeg;
}

void PublishDeviceFile(const std::string& deviceGUID, const std::string& name, const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(picture_server::FilesMutex());
    picture_server::Files()[deviceGUID + "/" + name] = bytes;
}

QByteArray RecordedSearchPicture(const CSite& site, const std::string& serverGUID, const std::string& url)
{
    const std::size_t scheme = url.find("://");
    const std::size_t path = scheme == std::string::npos ? scheme : url.find('/', scheme + 3);
    const std::optional<picture_server::PicturePath> picture =
        path == std::string::npos ? std::nullopt : picture_server::ParsePicturePath(url.substr(path));
    if (!picture || picture->name.empty())
        return QByteArray();
    const std::optional<ChannelRef> recorder = site.FindRecorder(picture->channel);
    if (!recorder || recorder->device != serverGUID)
        return QByteArray();
    return SearchPictureFile(site, picture->channel, picture->name);
}

void SetPictureLatency(std::chrono::milliseconds latency)
{
    picture_server::PictureLatencyMs().store(latency.count());
}

void SetPictureHook(PictureHook hook)
{
    std::lock_guard<std::mutex> lock(picture_server::PictureHookMutex());
    picture_server::ThePictureHook() = std::move(hook);
}

QByteArray SeededPicture(const CSite& site, const ChannelRef& channel, std::int64_t seed)
{
    const std::optional<FrameInfo> frame = picture_server::SeededFrameInfo(site, channel, seed);
    if (!frame)
        return QByteArray();
    picture_server::CSeededPictureCache& cache = picture_server::SeededPictures();
    QByteArray jpeg = cache.Find(frame->cameraName, seed);
    if (jpeg.isEmpty()) {
        jpeg = JpegOf(picture_server::Painted(*frame));
        if (!jpeg.isEmpty())
            cache.Keep(frame->cameraName, seed, jpeg);
    }
    return jpeg;
}

struct CPictureServer::State
{
    // An open connection and the bytes of its next request read so far.
    struct Connection
    {
        int socket = -1;
        std::string pending;
    };

    explicit State(CSite& site) : site(site), nonce(picture_server::MakeNonce()) {}

    // One request at a time, from whichever open connection asks next; a
    // connection past kMostConnections closes the oldest.
    void Serve()
    {
        std::vector<Connection> open;
        for (;;) {
            std::vector<pollfd> watched{{wake[0], POLLIN, 0}, {listener, POLLIN, 0}};
            for (const Connection& connection : open)
                watched.push_back({connection.socket, POLLIN, 0});
            if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
                break;
            if (watched[0].revents != 0)
                break;
            std::vector<Connection> next;
            for (std::size_t i = 0; i < open.size(); ++i) {
                if (watched[i + 2].revents == 0 || AnswerNext(open[i]))
                    next.push_back(std::move(open[i]));
                else
                    close(open[i].socket);
            }
            open = std::move(next);
            if (watched[1].revents != 0)
                Accept(open);
        }
        for (const Connection& connection : open)
            close(connection.socket);
    }

    // Answers the connection's requests read whole; false when it is to close.
    bool AnswerNext(Connection& connection)
    {
        do {
            bool closed = false;
            const std::optional<std::string> head =
                picture_server::ReadHead(connection.socket, connection.pending, closed);
            if (closed)
                return false;
            bool keepOpen = false;
            picture_server::Send(connection.socket, picture_server::AnswerOn(site, nonce, head, keepOpen));
            if (!keepOpen)
                return false;
        } while (connection.pending.find("\r\n\r\n") != std::string::npos);
        return true;
    }

    void Accept(std::vector<Connection>& open)
    {
        const int socket = accept(listener, nullptr, nullptr);
        if (socket < 0)
            return;
        timeval limit{picture_server::kReceiveSeconds, 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (open.size() >= picture_server::kMostConnections) {
            close(open.front().socket);
            open.erase(open.begin());
        }
        open.push_back({socket, {}});
        ++accepted;
    }

    CSite& site;
    const std::string nonce;
    std::mutex mutex;  // guards the start
    int listener = -1;
    int wake[2] = {-1, -1};  // written to stop the server
    std::uint16_t port = 0;
    std::atomic<std::size_t> accepted{0};
    std::thread thread;
};

CPictureServer::CPictureServer(CSite& site) : m_pState(std::make_unique<State>(site)) {}

CPictureServer::~CPictureServer()
{
    if (!m_pState->thread.joinable())
        return;
    const char stop = 0;
    if (write(m_pState->wake[1], &stop, 1) != 1)
        FOUNDRY_LOG_ERROR(kSiteLogger, "The picture server could not be told to stop.");
    m_pState->thread.join();
    close(m_pState->listener);
    close(m_pState->wake[0]);
    close(m_pState->wake[1]);
}

bool CPictureServer::Start()
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    if (m_pState->thread.joinable())
        return true;
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int wake[2] = {-1, -1};
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 || pipe(wake) != 0) {
        FOUNDRY_LOG_ERROR(kSiteLogger, "The picture server cannot listen on 127.0.0.1.");
        if (listener >= 0)
            close(listener);
        return false;
    }
    m_pState->wake[0] = wake[0];
    m_pState->wake[1] = wake[1];
    m_pState->listener = listener;
    m_pState->port = ntohs(address.sin_port);
    m_pState->thread = std::thread([state = m_pState.get()] { state->Serve(); });
    return true;
}

std::size_t CPictureServer::Connections() const
{
    return m_pState->accepted.load();
}

std::uint16_t CPictureServer::Port() const
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->port;
}

std::string CPictureServer::PictureUrl(const ChannelRef& channel, std::int64_t seed) const
{
    return "http://127.0.0.1:" + std::to_string(Port()) + picture_server::kPathPrefix + channel.device + "/" +
           std::to_string(channel.channel) + "/" + std::to_string(seed) + ".jpg";
}

}  // namespace simsite
