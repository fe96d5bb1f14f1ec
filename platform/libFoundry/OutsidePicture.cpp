#include "libFoundry/OutsidePicture.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include "libFoundry/Log.h"

namespace Foundry::OutsidePicture {

namespace {

// What decoding a picture would take: the size its header states (0 x 0
// where the header tells none, and the decoder fails before it allocates)
// and the bytes of the picture and of the decoder's own buffers.
struct Decoding
{
    QByteArray format;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t bytes = 0;
    // The scans of a JPEG, counted up to one past kMaxJpegScans.
    int scans = 0;

    QSize Size() const
    {
        constexpr std::int64_t kMaxSide = std::numeric_limits<int>::max();
        return width > kMaxSide || height > kMaxSide ? QSize() : QSize(int(width), int(height));
    }
};

// The most scans a JPEG is decoded in. A common encoder writes a progressive
// picture in about ten (six for grey), a sequential one in one a component
// at most; each further scan is one more pass over the coefficients of the
// whole picture, 4 to 15 ms at the cap, so that 32 keep a picture at the
// cap within about half a second. An arithmetic-coded scan costs as much as
// a Huffman one, but packs a pass over the picture into a few bytes: it is
// bound alike.
constexpr int kMaxJpegScans = 32;

// A picture scaled after decoding is one more picture; eight bytes a pixel
// hold even a PNG of 16 bits a channel.
constexpr std::int64_t kScaledBytesPerPixel = 8;

// Sides of 32 bits each, as a PNG states them, multiply past 64: past the
// cap, the bytes are told as the most there are.
Decoding Sized(const QByteArray& format, std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel)
{
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const bool over = width > 0 && height > most / bytesPerPixel / width;
    return Decoding{format, width, height, over ? most : width * height * bytesPerPixel};
}

const uchar* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

// A PNG decodes to four bytes a pixel, or eight at 16 bits a channel; one of
// gray or palette decodes to one and is made four of to be scaled, and one
// of 16 bits is made a premultiplied copy of. An interlaced one is read
// scaled only once all its passes are in: the whole picture as the reader
// takes it, four bytes a pixel, then converted; at 16 bits the copy counted
// already holds it.
Decoding PngDecoding(const QByteArray& data)
{
    // The first chunk, IHDR: width, height, bit depth, colour type,
    // compression, filter and interlace method.
    if (data.size() < 29 || std::memcmp(data.constData() + 12, "IHDR", 4) != 0)
        return Decoding{"png"};
    const uchar* bytes = Bytes(data);
    const bool interlaced = bytes[28] != 0;
    const std::int64_t bytesPerPixel = bytes[24] == 16 ? 16 : (interlaced ? 9 : 5);
    return Sized("png", qFromBigEndian<quint32>(bytes + 16), qFromBigEndian<quint32>(bytes + 20), bytesPerPixel);
}

bool IsPngText(const char* type)
{
    return std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iTXt", 4) == 0;
}

// The PNG as its reader is handed it: without its text chunks, which the
// reader inflates, up to 8 MB each, and keeps, though no page reads a
// picture's text; and ending before a chunk that states more bytes than there
// are, which the reader would allocate before it finds they are not (but for
// the picture data, read a piece at a time). Each chunk carries its own
// checksum, so the rest stand as they are. The bytes themselves where
// nothing is left out.
QByteArray ReadablePng(const QByteArray& png)
{
    // The signature, then the chunks: length, type, data, checksum.
    constexpr qint64 kSignature = 8;
    constexpr qint64 kFraming = 12;
    const qint64 length = png.size();
    QByteArray kept;
    qint64 copied = 0;
    qint64 end = length;
    for (qint64 at = kSignature; at + kFraming <= length;) {
        const qint64 data = qFromBigEndian<quint32>(Bytes(png) + at);
        const char* type = png.constData() + at + 4;
        if (data > length - at - kFraming) {
            if (std::memcmp(type, "IDAT", 4) != 0)
                end = at;
            break;
        }
        const qint64 next = at + kFraming + data;
        if (IsPngText(type)) {
            kept.append(png.constData() + copied, int(at - copied));
            copied = next;
        }
        at = next;
    }
    if (copied == 0 && end == length)
        return png;
    return kept.append(png.constData() + copied, int(end - copied));
}

// A BMP decodes to four bytes a pixel, or to one that is made four of to be
// scaled. A negative height is a picture stored top-down, as large.
Decoding BmpDecoding(const QByteArray& data)
{
    // The file header (14 bytes), then the picture's: its length, the width
    // and height, 16 bits each in the oldest one, of 12 bytes.
    constexpr int kHeader = 14;
    constexpr std::int64_t kBytesPerPixel = 5;
    const uchar* bytes = Bytes(data);
    if (data.size() >= kHeader + 8 && qFromLittleEndian<quint32>(bytes + kHeader) == 12)
        return Sized("bmp", qFromLittleEndian<quint16>(bytes + 18), qFromLittleEndian<quint16>(bytes + 20),
                     kBytesPerPixel);
    if (data.size() < kHeader + 12)
        return Decoding{"bmp"};
    return Sized("bmp", std::llabs(qFromLittleEndian<qint32>(bytes + 18)),
                 std::llabs(qFromLittleEndian<qint32>(bytes + 22)), kBytesPerPixel);
}

// A GIF decodes onto its canvas, four bytes a pixel, and keeps as much again
// for a frame that restores what was before it.
Decoding GifDecoding(const QByteArray& data)
{
    const QSize canvas = GifCanvasSize(data);
    return canvas.isValid() ? Sized("gif", canvas.width(), canvas.height(), 8) : Decoding{"gif"};
}

bool IsJpegFrame(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The coefficients a JPEG decoder keeps for the whole picture where it is
// read in more than one scan: two bytes each, 64 a block of 8 x 8, the
// blocks of each component as its sampling places them, rounded up to whole
// units. The frame header from its length field: precision, height, width,
// the count of components, then three bytes each with the sampling factors.
std::int64_t JpegCoefficientBytes(const uchar* frame, std::int64_t width, std::int64_t height)
{
    const int count = frame[7];
    const auto factor = [](int value) { return qBound(1, value, 4); };
    int maxH = 1;
    int maxV = 1;
    for (int i = 0; i < count; ++i) {
        maxH = qMax(maxH, factor(frame[9 + 3 * i] >> 4));
        maxV = qMax(maxV, factor(frame[9 + 3 * i] & 15));
    }
    const auto blocks = [](std::int64_t pixels, int sampling, int most) {
        const std::int64_t inBlocks = (pixels * sampling + 8 * most - 1) / (8 * most);
        return (inBlocks + sampling - 1) / sampling * sampling;
    };
    std::int64_t bytes = 0;
    for (int i = 0; i < count; ++i) {
        const int h = factor(frame[9 + 3 * i] >> 4);
        const int v = factor(frame[9 + 3 * i] & 15);
        bytes += blocks(width, h, maxH) * blocks(height, v, maxV) * 64 * 2;
    }
    return bytes;
}

// A JPEG decodes to four bytes a pixel at most; read in more than one scan
// (progressive, or its components scanned apart) it keeps its coefficients
// too, and it costs a pass over them a scan. Markers are found as the decoder
// finds them, over stray bytes, fill and the coded data of each scan; the
// frame header and the first scan's tell, and the scans are counted.
Decoding JpegDecoding(const QByteArray& data)
{
    const uchar* bytes = Bytes(data);
    const qint64 length = data.size();
    const uchar* frame = nullptr;
    bool progressive = false;
    bool oneScan = false;
    int scans = 0;
    for (qint64 at = 2; at < length && scans <= kMaxJpegScans;) {
        while (at < length && bytes[at] != 0xFF)
            ++at;
        while (at < length && bytes[at] == 0xFF)
            ++at;
        if (at + 3 > length)
            break;
        const uchar marker = bytes[at++];
        if (marker == 0 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD8 || marker == 0xD9)
            break;
        const int segment = qFromBigEndian<quint16>(bytes + at);
        if (IsJpegFrame(marker) && !frame && segment >= 8 && at + segment <= length &&
            8 + 3 * bytes[at + 7] <= segment) {
            frame = bytes + at;
            progressive = (marker & 3) == 2;
        }
        if (marker == 0xDA && ++scans == 1)
            oneScan = frame && !progressive && segment >= 3 && at + 2 < length && bytes[at + 2] >= frame[7];
        at += segment;
    }
    if (!frame)
        return Decoding{"jpeg"};
    Decoding decoding = Sized("jpeg", qFromBigEndian<quint16>(frame + 5), qFromBigEndian<quint16>(frame + 3), 4);
    if (!oneScan)
        decoding.bytes += JpegCoefficientBytes(frame, decoding.width, decoding.height);
    decoding.scans = scans;
    return decoding;
}

// Steps over data blocks from at, up to and with the empty one that ends
// them; the offset after them, or the end when they run off it.
qint64 SkipGifBlocks(const uchar* bytes, qint64 length, qint64 at)
{
    while (at < length) {
        const int size = bytes[at++];
        if (size == 0)
            return at;
        at += size;
    }
    return length;
}

// The canvas the first frame of a GIF is drawn on: a side of the screen that
// is 0 is taken from the frame, as far as its far edge. The frame's
// descriptor: left, top, width and height.
QSize FirstFrameCanvas(int screenWidth, int screenHeight, const uchar* frame)
{
    const int left = qFromLittleEndian<quint16>(frame);
    const int top = qFromLittleEndian<quint16>(frame + 2);
    const int width = qFromLittleEndian<quint16>(frame + 4);
    const int height = qFromLittleEndian<quint16>(frame + 6);
    return QSize(screenWidth > 0 ? screenWidth : left + width, screenHeight > 0 ? screenHeight : top + height);
}

// What decoding the bytes would take, in the format their signature names;
// no format where it is none of those read from outside.
Decoding Foresee(const QByteArray& data)
{
    const QByteArray format = FormatOf(data);
    if (format == "jpeg")
        return JpegDecoding(data);
    if (format == "png")
        return PngDecoding(data);
    if (format == "bmp")
        return BmpDecoding(data);
    if (format == "gif")
        return GifDecoding(data);
    return Decoding();
}

bool Refused(QImageReader& reader, const Decoding& decoding, const char* logger)
{
    if (decoding.format.isEmpty()) {
        FOUNDRY_LOG_ERROR(logger, "A picture that is no JPEG, PNG, BMP or GIF is not decoded.");
        return true;
    }
    const QByteArray named = reader.format();
    if (!named.isEmpty() && !IsNameOf(named, decoding.format)) {
        FOUNDRY_LOG_ERROR(logger, "A picture read as %s is not decoded: it is a %s.", named.constData(),
                          decoding.format.constData());
        return true;
    }
    if (decoding.scans > kMaxJpegScans) {
        FOUNDRY_LOG_ERROR(logger, "A picture (jpeg) of more than %d scans is not decoded: a picture takes at most %d.",
                          kMaxJpegScans, kMaxJpegScans);
        return true;
    }
    const QSize scaled = reader.scaledSize();
    const std::int64_t scaledBytes =
        scaled.isValid() ? std::int64_t(scaled.width()) * scaled.height() * kScaledBytesPerPixel : 0;
    const std::int64_t bytes = qMin(decoding.bytes, kMaxDecodeBytes + 1) + qMin(scaledBytes, kMaxDecodeBytes + 1);
    if (bytes > kMaxDecodeBytes) {
        FOUNDRY_LOG_ERROR(logger, "A picture (%s) of %lld x %lld pixels is not decoded: it takes more than %lld bytes.",
                          decoding.format.constData(), static_cast<long long>(decoding.width),
                          static_cast<long long>(decoding.height), static_cast<long long>(kMaxDecodeBytes));
        return true;
    }
    reader.setFormat(decoding.format);
    reader.setAutoDetectImageFormat(false);
    return false;
}

// Hands the reader, not used yet, what it is to read of the buffer's bytes.
void HandOver(QImageReader& reader, QBuffer& buffer, const QByteArray& format)
{
    if (format == "png") {
        const QByteArray bytes = buffer.data();
        buffer.close();
        buffer.setData(ReadablePng(bytes));
    }
    reader.setDevice(&buffer);
}

}  // namespace

QByteArray FormatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    return QByteArray();
}

bool IsNameOf(const QByteArray& name, const QByteArray& format)
{
    const QByteArray lower = name.toLower();
    return !format.isEmpty() && (lower == format || (lower == "jpg" && format == "jpeg"));
}

QSize GifCanvasSize(const QByteArray& data)
{
    // The signature, then the screen: width, height, flags, background, aspect.
    constexpr qint64 kScreenEnd = 13;
    const auto* bytes = Bytes(data);
    const qint64 length = data.size();
    if (length < kScreenEnd)
        return QSize();
    qint64 at = kScreenEnd;
    if (bytes[10] & 0x80)
        at += 3 * (2 << (bytes[10] & 7));
    while (at < length) {
        const uchar introducer = bytes[at];
        if (introducer == ',') {
            // The canvas is made as soon as the frame's place and size are read.
            if (at + 8 >= length)
                return QSize();
            return FirstFrameCanvas(qFromLittleEndian<quint16>(bytes + 6), qFromLittleEndian<quint16>(bytes + 8),
                                    bytes + at + 1);
        }
        // A trailer, or anything but an extension, ends the decoding.
        if (introducer != '!' || at + 1 >= length)
            return QSize();
        const uchar label = bytes[at + 1];
        at += 2;
        // The decoder takes the first block of a graphic control or an
        // application extension whole, even an empty one, before it looks
        // for the block that ends the extension.
        if ((label == 0xF9 || label == 0xFF) && at < length)
            at += 1 + bytes[at];
        at = SkipGifBlocks(bytes, length, at);
    }
    return QSize();
}

bool OverTheCap(QImageReader& reader, QBuffer& buffer, const char* logger)
{
    const Decoding decoding = Foresee(buffer.data());
    if (Refused(reader, decoding, logger))
        return true;
    HandOver(reader, buffer, decoding.format);
    return false;
}

QImage Decode(const QByteArray& bytes, const char* logger, const char* format, const QSize& fit)
{
    // No picture at all is nothing refused.
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    const Decoding decoding = Foresee(bytes);
    const QSize full = decoding.Size();
    if (fit.isValid() && !full.isEmpty())
        reader.setScaledSize(full.scaled(fit, Qt::KeepAspectRatio));
    if (Refused(reader, decoding, logger))
        return QImage();
    HandOver(reader, buffer, decoding.format);
    return reader.read();
}

QImage Decode(const unsigned char* bytes, std::size_t length, const char* logger, const char* format)
{
    if (!bytes || length == 0 || length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return QImage();
    return Decode(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<int>(length)), logger,
                  format);
}

QImage ReadFile(const QString& path, const char* logger, const QSize& fit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    if (file.size() > kMaxFileBytes) {
        FOUNDRY_LOG_ERROR(logger, "%s is not read as a picture: more than %lld bytes.", qUtf8Printable(path),
                          static_cast<long long>(kMaxFileBytes));
        return QImage();
    }
    return Decode(file.read(kMaxFileBytes), logger, nullptr, fit);
}

}  // namespace Foundry::OutsidePicture
