#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

#include <limits>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace Corvane {

// A few bytes may claim a picture of gigabytes: such a claim is not decoded.
QImage DecodePictureBytes(const unsigned char* bytes, std::size_t length)
{
    constexpr qint64 kMaxDecodedPixels = 64 * 1024 * 1024;
    if (!bytes || length == 0 || length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return QImage();
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<int>(length)));
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxDecodedPixels)
        return QImage();
    return reader.read();
}

}  // namespace Corvane
