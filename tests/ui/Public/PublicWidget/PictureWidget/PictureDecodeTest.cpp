#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace picture_decode_test {

// Just over the decoder's cap of 64 Mi pixels; one bit a pixel keeps the
// decoded picture at 8 MiB and its PNG at a few kilobytes.
constexpr int kOverCap = 8193;

QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

void Append16(QByteArray& bytes, quint16 value)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

void Append32(QByteArray& bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

// An icon (type 1) or cursor (type 2) file of the PNGs, whose directory
// gives each the size 256 × 256 (zero in the entry).
QByteArray IconFile(quint16 type, const QList<QByteArray>& pictures)
{
    QByteArray file;
    Append16(file, 0);
    Append16(file, type);
    Append16(file, static_cast<quint16>(pictures.size()));
    quint32 offset = 6 + 16 * pictures.size();
    for (const QByteArray& picture : pictures) {
        file.append(4, '\0');  // width, height, colours, reserved
        Append16(file, 1);     // planes, or the cursor's hot spot
        Append16(file, 32);
        Append32(file, static_cast<quint32>(picture.size()));
        Append32(file, offset);
        offset += static_cast<quint32>(picture.size());
    }
    for (const QByteArray& picture : pictures)
        file += picture;
    return file;
}

QImage Decode(const QByteArray& bytes)
{
    return Corvane::DecodePictureBytes(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size()));
}

TEST(PictureDecodeTest, WhatIsDecodedIsBoundByThePicturesOwnSizeWhateverHoldsIt)
{
    const QByteArray small = Png(64, 48);
    const QByteArray large = Png(kOverCap, kOverCap);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QSize decoded;  // invalid: refused
    };
    const Case cases[] = {
        {"a PNG", small, QSize(64, 48)},
        {"a PNG over the cap", large, QSize()},
        {"an icon holding a PNG", IconFile(1, {small}), QSize(64, 48)},
        {"an icon holding a PNG over the cap", IconFile(1, {large}), QSize()},
        {"a cursor holding a PNG over the cap", IconFile(2, {large}), QSize()},
        {"an icon holding a PNG over the cap after a small one", IconFile(1, {small, large}), QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(c.bytes.size(), 64 * 1024);
        const QImage image = Decode(c.bytes);
        EXPECT_EQ(image.isNull(), !c.decoded.isValid());
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.decoded);
    }
}

}  // namespace picture_decode_test
