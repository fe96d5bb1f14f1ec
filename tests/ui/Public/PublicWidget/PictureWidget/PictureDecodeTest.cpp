#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include "support/Picture.h"

namespace picture_decode_test {

// Just over the decoder's cap of 48 Mi pixels; one bit a pixel keeps the
// decoded picture at 8 MiB and its PNG at a few kilobytes.
constexpr int kOverCap = 8193;

// A PNG of one bit a pixel.
QByteArray Png(int width, int height)
{
    return corvane::test::MonoPng(width, height);
}

using corvane::test::IconFile;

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
        {"an icon holding a PNG, no format read from outside", IconFile(1, {small}), QSize()},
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
