#include "libFoundry/OutsidePicture.h"

#include <cstring>
#include <limits>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include "libFoundry/Log.h"

namespace Foundry::OutsidePicture {

namespace {

// The most pixels of a picture that decodes to the format: kMaxPixels of four
// bytes, fewer where a pixel takes more (a PNG of 16 bits a channel decodes
// to eight bytes a pixel).
std::int64_t MaxPixels(QImage::Format format)
{
    const int bytes = QImage::toPixelFormat(format).bitsPerPixel() / 8;
    return bytes > 4 ? kMaxPixels * 4 / bytes : kMaxPixels;
}

bool TooLarge(const QSize& size, std::int64_t maxPixels)
{
    return size.isValid() && std::int64_t(size.width()) * size.height() > maxPixels;
}

// The size in the header of a PNG (its first chunk, IHDR), and the most
// pixels it may have at its bit depth; none when the bytes start no PNG.
QSize PngHeaderSize(const uchar* bytes, qint64 length, std::int64_t& maxPixels)
{
    static const uchar kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (length < 25 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return QSize();
    maxPixels = MaxPixels(bytes[24] == 16 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    return QSize(qFromBigEndian<qint32>(bytes + 16), qFromBigEndian<qint32>(bytes + 20));
}

// Whether found(offset, length) holds for an entry of the directory of an
// icon or cursor file: six bytes, the count at 4, then a 16-byte entry a
// picture, its length at 8 and its offset at 12, little-endian.
template <typename Found>
bool AnyIconEntry(const QByteArray& data, Found found)
{
    constexpr int kDirectory = 6;
    constexpr int kEntry = 16;
    if (data.size() < kDirectory)
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    for (int i = 0; i < count && kDirectory + kEntry * (i + 1) <= data.size(); ++i) {
        const uchar* entry = bytes + kDirectory + kEntry * i;
        if (found(qint64(qFromLittleEndian<quint32>(entry + 12)), qint64(qFromLittleEndian<quint32>(entry + 8))))
            return true;
    }
    return false;
}

// The size of the first PNG of an icon or cursor file that is over the cap,
// with the cap at its bit depth in maxPixels; the reader tells at most
// 256 × 256, the directory's. (Its bitmaps the reader refuses past 256 × 256
// itself.)
QSize IconPngOverTheCap(const QByteArray& data, std::int64_t& maxPixels)
{
    QSize size;
    const bool over = AnyIconEntry(data, [&](qint64 offset, qint64 length) {
        if (offset >= data.size())
            return false;
        size = PngHeaderSize(reinterpret_cast<const uchar*>(data.constData()) + offset,
                             qMin(length, data.size() - offset), maxPixels);
        return TooLarge(size, maxPixels);
    });
    return over ? size : QSize();
}

// Whether an entry of an icon or cursor file places its picture past the
// end: the reader asks for a PNG's whole stated length at once, and where
// the offset is past the end, reads whatever follows the directory instead.
bool IconPastTheEnd(const QByteArray& data)
{
    return AnyIconEntry(data, [&data](qint64 offset, qint64 length) { return offset + length > data.size(); });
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

// Whether the bytes may reach the GIF decoder: the reader is set to it, or
// detecting the format from the bytes finds it.
bool GoesToGifDecoder(const QByteArray& format, const QByteArray& data)
{
    return format.compare("gif", Qt::CaseInsensitive) == 0 || data.startsWith("GIF8");
}

}  // namespace

QSize GifCanvasSize(const QByteArray& data)
{
    // The signature, then the screen: width, height, flags, background, aspect.
    constexpr qint64 kScreenEnd = 13;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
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

bool OverTheCap(QImageReader& reader, const QByteArray& bytes, const char* logger)
{
    const QByteArray format = reader.format();
    const bool icon = format == "ico" || format == "cur";
    if (icon && IconPastTheEnd(bytes)) {
        FOUNDRY_LOG_ERROR(logger, "A picture (%s) whose directory places a picture past its end is not decoded.",
                          format.constData());
        return true;
    }
    // The bit depth is read from the header, as the reader's own answer
    // leaves it unable to read a damaged PNG afterwards.
    std::int64_t maxPixels = kMaxPixels;
    PngHeaderSize(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), maxPixels);
    QSize size = reader.size();
    if (!TooLarge(size, maxPixels) && icon)
        size = IconPngOverTheCap(bytes, maxPixels);
    if (!TooLarge(size, maxPixels) && GoesToGifDecoder(format, bytes))
        size = GifCanvasSize(bytes);
    if (!TooLarge(size, maxPixels))
        return false;
    FOUNDRY_LOG_ERROR(logger, "A picture (%s) of %d x %d pixels is not decoded: more than %lld pixels.",
                      format.isEmpty() ? "strange" : format.constData(), size.width(), size.height(),
                      static_cast<long long>(maxPixels));
    return true;
}

QImage Decode(const QByteArray& bytes, const char* logger, const char* format, const QSize& fit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    if (OverTheCap(reader, bytes, logger))
        return QImage();
    const QSize full = reader.size();
    if (fit.isValid() && full.isValid())
        reader.setScaledSize(full.scaled(fit, Qt::KeepAspectRatio));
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
    return Decode(file.read(kMaxFileBytes), logger, QFile::encodeName(QFileInfo(path).suffix()).constData(), fit);
}

}  // namespace Foundry::OutsidePicture
