#include "libFoundry/OutsidePicture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include "support/LogCapture.h"
#include "support/Picture.h"

namespace outside_picture_test {

using corvane::test::IconFile;
using corvane::test::MonoPng;
using corvane::test::OnePixelGif;
using corvane::test::PictureBytes;
using corvane::test::WithStatedJpegSize;

// Just over 64 Mi pixels a side squared.
constexpr int kOverCap = 8193;

TEST(OutsidePictureTest, WhatIsDecodedIsBoundByThePicturesOwnSizeWhateverHoldsIt)
{
    const QByteArray smallPng = MonoPng(64, 48);
    const QByteArray largePng = MonoPng(kOverCap, kOverCap);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* format;
        QSize decoded;  // invalid: refused
    };
    const Case cases[] = {
        {"a PNG", smallPng, nullptr, QSize(64, 48)},
        {"a JPEG", PictureBytes(80, 60, "JPEG"), nullptr, QSize(80, 60)},
        {"a JPEG read as one", PictureBytes(80, 60, "JPEG"), "JPG", QSize(80, 60)},
        {"a bitmap", PictureBytes(30, 20, "BMP"), nullptr, QSize(30, 20)},
        {"a GIF", OnePixelGif(3, 2), nullptr, QSize(3, 2)},
        {"an icon holding a PNG", IconFile(1, {smallPng}), nullptr, QSize(64, 48)},
        {"a cursor holding a PNG", IconFile(2, {smallPng}), nullptr, QSize(64, 48)},
        {"a PNG over the cap", largePng, nullptr, QSize()},
        {"a JPEG whose header states more than the cap",
         WithStatedJpegSize(PictureBytes(80, 60, "JPEG"), kOverCap, kOverCap), nullptr, QSize()},
        {"the same read as a JPEG", WithStatedJpegSize(PictureBytes(80, 60, "JPEG"), kOverCap, kOverCap), "JPG",
         QSize()},
        {"a GIF whose small frame stands on a screen over the cap", OnePixelGif(kOverCap, kOverCap), nullptr,
         QSize()},
        {"an icon holding a PNG over the cap", IconFile(1, {largePng}), nullptr, QSize()},
        {"a cursor holding a PNG over the cap", IconFile(2, {largePng}), nullptr, QSize()},
        {"an icon holding a PNG over the cap after a small one", IconFile(1, {smallPng, largePng}), nullptr, QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.bytes.size(), 64 * 1024);
        corvane::test::LogCapture log;
        const QImage image = Foundry::OutsidePicture::Decode(c.bytes, "PictureTest", c.format);
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.decoded);
        EXPECT_EQ(log.Contains("is not decoded: more than 67108864 pixels"), !c.decoded.isValid());
    }
}

TEST(OutsidePictureTest, WhatIsNoPictureOfItsFormatDecodesToNothing)
{
    const QByteArray png = MonoPng(64, 48);
    const QByteArray cases[] = {QByteArray(), QByteArray("not a picture at all"), png.left(png.size() / 2),
                                IconFile(1, {QByteArray("\x89PNG\r\n\x1a\n", 8)}), QByteArray("\0\0\1\0\xff\xff", 6)};
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().left(32).toStdString());
        EXPECT_TRUE(Foundry::OutsidePicture::Decode(bytes, "PictureTest").isNull());
    }
    EXPECT_TRUE(Foundry::OutsidePicture::Decode(png, "PictureTest", "JPG").isNull()) << "a PNG is no JPEG";
    EXPECT_TRUE(Foundry::OutsidePicture::Decode(nullptr, 10, "PictureTest").isNull());
}

}  // namespace outside_picture_test
