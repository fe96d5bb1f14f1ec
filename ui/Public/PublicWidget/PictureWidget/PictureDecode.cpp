#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

#include <cstring>
#include <limits>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace Corvane {

namespace {

constexpr qint64 kMaxDecodedPixels = 64 * 1024 * 1024;

bool TooLarge(const QSize& size)
{
    return size.isValid() && qint64(size.width()) * size.height() > kMaxDecodedPixels;
}

// The size in the header of a PNG (its first chunk, IHDR); none when the
// bytes start no PNG.
QSize PngHeaderSize(const uchar* bytes, qint64 length)
{
    static const uchar kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (length < 24 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return QSize();
    return QSize(qFromBigEndian<qint32>(bytes + 16), qFromBigEndian<qint32>(bytes + 20));
}

// An icon or cursor lists its pictures at most 256 × 256, and the reader
// tells that size; a PNG kept inside decodes at the size of its own header.
// (Its bitmaps the reader refuses past 256 × 256 itself.) The directory: six
// bytes, the count at 4, then a 16-byte entry a picture, its length at 8 and
// its offset at 12, little-endian.
bool HoldsTooLargePicture(const QByteArray& data)
{
    constexpr int kDirectory = 6;
    constexpr int kEntry = 16;
    if (data.size() < kDirectory)
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    for (int i = 0; i < count && kDirectory + kEntry * (i + 1) <= data.size(); ++i) {
        const uchar* entry = bytes + kDirectory + kEntry * i;
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        if (offset >= quint32(data.size()))
            continue;
        const qint64 length = qMin<qint64>(qFromLittleEndian<quint32>(entry + 8), data.size() - offset);
        if (TooLarge(PngHeaderSize(bytes + offset, length)))
            return true;
    }
    return false;
}

}  // namespace

// A few bytes may claim a picture of gigabytes: such a claim is not decoded.
// Every size is read from headers before anything is decoded.
QImage DecodePictureBytes(const unsigned char* bytes, std::size_t length)
{
    if (!bytes || length == 0 || length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return QImage();
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<int>(length));
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (TooLarge(reader.size()) || ((format == "ico" || format == "cur") && HoldsTooLargePicture(data)))
        return QImage();
    return reader.read();
}

}  // namespace Corvane
