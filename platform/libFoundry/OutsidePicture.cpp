#include "libFoundry/OutsidePicture.h"

#include <cstring>
#include <limits>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include "libFoundry/Log.h"

namespace Foundry::OutsidePicture {

namespace {

bool TooLarge(const QSize& size)
{
    return size.isValid() && std::int64_t(size.width()) * size.height() > kMaxPixels;
}

// The size in the header of a PNG (its first chunk, IHDR); none when the
// bytes start no PNG.
QSize PngHeaderSize(const uchar* bytes, qint64 length)
{
    static const uchar kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (length < 24 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return QSize();
    return QSize(qFromBigEndian<qint32>(bytes + 16), qFromBigEndian<qint32>(bytes + 20));
}

// The size of the first PNG of an icon or cursor file that is over the cap;
// the reader tells at most 256 × 256, the directory's. (Its bitmaps the
// reader refuses past 256 × 256 itself.) The directory: six bytes, the count
// at 4, then a 16-byte entry a picture, its length at 8 and its offset at 12,
// little-endian.
QSize IconPngOverTheCap(const QByteArray& data)
{
    constexpr int kDirectory = 6;
    constexpr int kEntry = 16;
    if (data.size() < kDirectory)
        return QSize();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    for (int i = 0; i < count && kDirectory + kEntry * (i + 1) <= data.size(); ++i) {
        const uchar* entry = bytes + kDirectory + kEntry * i;
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        if (offset >= quint32(data.size()))
            continue;
        const qint64 length = qMin<qint64>(qFromLittleEndian<quint32>(entry + 8), data.size() - offset);
        const QSize size = PngHeaderSize(bytes + offset, length);
        if (TooLarge(size))
            return size;
    }
    return QSize();
}

// The logical screen a GIF states in its header: the reader tells the size
// of the first frame, but that frame is decoded onto a picture of the
// screen's size. None when the bytes start no GIF.
QSize GifScreenSize(const QByteArray& data)
{
    if (data.size() < 10 || !(data.startsWith("GIF87a") || data.startsWith("GIF89a")))
        return QSize();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    return QSize(qFromLittleEndian<quint16>(bytes + 6), qFromLittleEndian<quint16>(bytes + 8));
}

}  // namespace

bool OverTheCap(QImageReader& reader, const QByteArray& bytes, const char* logger)
{
    const QByteArray format = reader.format();
    QSize size = reader.size();
    if (!TooLarge(size) && (format == "ico" || format == "cur"))
        size = IconPngOverTheCap(bytes);
    if (!TooLarge(size))
        size = GifScreenSize(bytes);
    if (!TooLarge(size))
        return false;
    FOUNDRY_LOG_ERROR(logger, "A picture (%s) of %d x %d pixels is not decoded: more than %lld pixels.",
                      format.isEmpty() ? "strange" : format.constData(), size.width(), size.height(),
                      static_cast<long long>(kMaxPixels));
    return true;
}

QImage Decode(const QByteArray& bytes, const char* logger, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    return OverTheCap(reader, bytes, logger) ? QImage() : reader.read();
}

QImage Decode(const unsigned char* bytes, std::size_t length, const char* logger, const char* format)
{
    if (!bytes || length == 0 || length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return QImage();
    return Decode(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<int>(length)), logger,
                  format);
}

}  // namespace Foundry::OutsidePicture
