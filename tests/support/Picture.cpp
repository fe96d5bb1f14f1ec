#include "support/Picture.h"

#include <zlib.h>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QtEndian>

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

void PictureAppend16(QByteArray& bytes, quint16 value)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

void PictureAppend32(QByteArray& bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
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

QByteArray MonoPng(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray DeepPng(int width, int height)
{
    QImage image(2, 2, QImage::Format_RGBA64);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The header chunk: its length, "IHDR", 13 bytes of data from 16, and
    // their checksum, which the reader checks, at 29.
    qToBigEndian<quint32>(static_cast<quint32>(width), bytes.data() + 16);
    qToBigEndian<quint32>(static_cast<quint32>(height), bytes.data() + 20);
    const quint32 checksum = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()) + 12, 17));
    qToBigEndian<quint32>(checksum, bytes.data() + 29);
    return bytes;
}

QByteArray IconFile(quint16 type, const QList<QByteArray>& pictures)
{
    QByteArray file;
    PictureAppend16(file, 0);
    PictureAppend16(file, type);
    PictureAppend16(file, static_cast<quint16>(pictures.size()));
    quint32 offset = 6 + 16 * pictures.size();
    for (const QByteArray& picture : pictures) {
        file.append(4, '\0');      // width, height, colours, reserved
        PictureAppend16(file, 1);  // planes, or the cursor's hot spot
        PictureAppend16(file, 32);
        PictureAppend32(file, static_cast<quint32>(picture.size()));
        PictureAppend32(file, offset);
        offset += static_cast<quint32>(picture.size());
    }
    for (const QByteArray& picture : pictures)
        file += picture;
    return file;
}

QByteArray IconOverTheCap()
{
    return IconFile(1, {MonoPng(8193, 8193)});
}

QByteArray Gif(quint16 screenWidth, quint16 screenHeight, const QList<GifFrame>& frames, int colourBits)
{
    QByteArray gif("GIF89a");
    PictureAppend16(gif, screenWidth);
    PictureAppend16(gif, screenHeight);
    gif.append(char(colourBits > 0 ? 0x80 | (colourBits - 1) : 0)).append(2, '\0');
    if (colourBits > 0)
        gif.append(3 << colourBits, '\x7f');
    for (const GifFrame& frame : frames) {
        gif.append(frame.before).append(',');
        for (const quint16 value : {frame.left, frame.top, frame.width, frame.height})
            PictureAppend16(gif, value);
        gif.append(char(frame.interlaced ? 0x40 : 0));
        gif.append("\x02\x02\x44\x01\0", 5);  // the code size, the first pixel's codes, the end of the frame
    }
    return gif.append(';');
}

QByteArray OnePixelGif(quint16 screenWidth, quint16 screenHeight)
{
    return Gif(screenWidth, screenHeight, {{0, 0, 1, 1}});
}

}  // namespace corvane::test
