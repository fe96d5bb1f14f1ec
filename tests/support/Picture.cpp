#include "support/Picture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace corvane::test {

namespace {

int PictureByte(const QByteArray& bytes, int at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

void PicturePut16(QByteArray& bytes, int at, int value)
{
    bytes[at] = static_cast<char>((value >> 8) & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

}  // namespace

QByteArray PictureBytes(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The segments after the start marker, each a marker and a length that
// counts itself; a baseline frame header (0xC0) holds precision, height and
// width.
QByteArray WithStatedJpegSize(QByteArray jpeg, int width, int height)
{
    for (int at = 2; at + 9 <= jpeg.size() && PictureByte(jpeg, at) == 0xFF;
         at += 2 + (PictureByte(jpeg, at + 2) << 8) + PictureByte(jpeg, at + 3)) {
        if (PictureByte(jpeg, at + 1) == 0xC0) {
            PicturePut16(jpeg, at + 5, height);
            PicturePut16(jpeg, at + 7, width);
            break;
        }
    }
    return jpeg;
}

}  // namespace corvane::test
