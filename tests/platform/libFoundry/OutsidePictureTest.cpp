#include "libFoundry/OutsidePicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include "support/LogCapture.h"
#include "support/Picture.h"

namespace outside_picture_test {

using corvane::test::DeepPng;
using corvane::test::Gif;
using corvane::test::GifFrame;
using corvane::test::IconFile;
using corvane::test::MonoPng;
using corvane::test::OnePixelGif;
using corvane::test::PictureBytes;
using corvane::test::PngTextChunk;
using corvane::test::WithPngChunks;
using corvane::test::WithStatedJpegSize;

// Over the cap of 48 Mi pixels a side squared.
constexpr int kOverCap = 8193;

// The icon with the length or the offset its first entry states set to 720 MiB.
QByteArray WithStated(QByteArray icon, int field)
{
    icon.replace(6 + field, 4, QByteArray("\0\0\0\x2d", 4));
    return icon;
}
constexpr int kLength = 8;
constexpr int kOffset = 12;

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
        {"an icon holding a PNG", IconFile(1, {smallPng}), nullptr, QSize()},
        {"a cursor holding a PNG", IconFile(2, {smallPng}), nullptr, QSize()},
        {"a PNG over the cap", largePng, nullptr, QSize()},
        {"a JPEG whose header states more than the cap",
         WithStatedJpegSize(PictureBytes(80, 60, "JPEG"), kOverCap, kOverCap), nullptr, QSize()},
        {"the same read as a JPEG", WithStatedJpegSize(PictureBytes(80, 60, "JPEG"), kOverCap, kOverCap), "JPG",
         QSize()},
        {"a GIF whose small frame stands on a screen over the cap", OnePixelGif(kOverCap, kOverCap), nullptr, QSize()},
        {"a GIF whose frame reaches past the largest screen a side of 0 leaves", Gif(0, 1, {{65535, 0, 65535, 1}}),
         nullptr, QSize(131070, 1)},
        {"the same over the cap", Gif(0, 600, {{65535, 0, 65535, 1}}), nullptr, QSize()},
        {"an icon holding a PNG over the cap", IconFile(1, {largePng}), nullptr, QSize()},
        {"a cursor holding a PNG over the cap", IconFile(2, {largePng}), nullptr, QSize()},
        {"an icon holding a PNG over the cap after a small one", IconFile(1, {smallPng, largePng}), nullptr, QSize()},
        {"an icon whose small PNG's entry states more bytes than there are",
         WithStated(IconFile(1, {smallPng}), kLength), nullptr, QSize()},
        {"a cursor whose small PNG's entry states more bytes than there are",
         WithStated(IconFile(2, {smallPng}), kLength), nullptr, QSize()},
        {"a PNG of 16 bits a channel", DeepPng(2, 2), nullptr, QSize(2, 2)},
        {"a PNG of 16 bits a channel within the cap of four-byte pixels, over that of its eight-byte ones",
         DeepPng(6000, 6000), nullptr, QSize()},
        {"an icon holding a PNG of 16 bits a channel over the cap of its eight-byte pixels",
         IconFile(1, {DeepPng(6000, 6000)}), nullptr, QSize()},
        {"an icon whose PNG over the cap follows the directory, its entry placing it past the end",
         WithStated(IconFile(1, {largePng}), kOffset), nullptr, QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.bytes.size(), 64 * 1024);
        corvane::test::LogCapture log;
        const QImage image = Foundry::OutsidePicture::Decode(c.bytes, "PictureTest", c.format);
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.decoded);
        EXPECT_EQ(log.Contains(" is not decoded"), !c.decoded.isValid()) << log.Text();
    }
}

// The GIF decoder draws every frame onto one canvas: the logical screen, and
// where a side of the screen is 0, as far as the first frame reaches on that
// side. Each shape decodes as it is to the canvas told, and again with every
// place and size a thousand times as large: refused where that canvas is over
// the cap, whatever the frames are.
TEST(OutsidePictureTest, AGifIsBoundByTheCanvasItsDecoderMakes)
{
    constexpr int kScale = 1000;
    // Blocks before a frame that the decoder reads otherwise than the format
    // has them: the first block of a graphic control or application
    // extension is taken whole even when empty, so the next holds what looks
    // like the descriptor of a frame of 1 x 1.
    const QByteArray decoy = QByteArray(",\0\0\0\0\1\0\1\0\0", 10);
    const QByteArray emptyControl = QByteArray("!\xf9\0\x0a", 4) + decoy + QByteArray(1, '\0');
    const QByteArray emptyApplication = QByteArray("!\xff\0\x0a", 4) + decoy + QByteArray(1, '\0');
    const QByteArray comment = QByteArray("!\xfe\x05words\0", 9);
    const QByteArray looping = QByteArray("!\xff\x0bNETSCAPE2.0\x03\x01\0\0\0", 19);
    const QByteArray restoring = QByteArray("!\xf9\x04\x0c\0\0\0\0", 8);
    struct Case
    {
        const char* what;
        QSize screen;
        QList<GifFrame> frames;
        QSize canvas;  // empty: nothing decoded
        int colourBits = 0;
    };
    // A frame of 1 x 1 at the far edge of a screen 0 wide or high: the
    // decoder makes a square canvas of what the reader tells as a strip.
    const Case cases[] = {
        {"a frame filling its screen", {10, 8}, {{0, 0, 10, 8}}, {10, 8}},
        {"a small frame on a screen", {12, 9}, {{2, 3, 1, 1}}, {12, 9}},
        {"a frame larger than its screen", {9, 9}, {{0, 0, 40, 50}}, {9, 9}},
        {"a frame placed past its screen", {9, 9}, {{30, 40, 5, 5}}, {9, 9}},
        {"a screen 0 wide", {0, 12}, {{11, 0, 1, 1}}, {12, 12}},
        {"a screen 0 high", {12, 0}, {{0, 11, 1, 1}}, {12, 12}},
        {"a screen of 0 x 0", {0, 0}, {{2, 3, 8, 9}}, {10, 12}},
        {"a screen 0 wide and a frame of 0 x 0", {0, 11}, {{11, 5, 0, 0}}, {11, 11}},
        {"a screen and a frame of 0 x 0 at a distance", {0, 0}, {{9, 9, 0, 0}}, {9, 9}},
        {"a screen and a frame of 0 x 0 at the corner", {0, 0}, {{0, 0, 0, 0}}, {0, 0}},
        {"no frame", {0, 0}, {}, {0, 0}},
        {"larger frames after the first", {0, 12}, {{11, 0, 1, 1}, {0, 0, 60, 60}, {50, 50, 10, 10}}, {12, 12}},
        {"a frame far from the first on a screen of 0 x 0", {0, 0}, {{0, 0, 9, 8}, {50, 50, 10, 10}}, {9, 8}},
        {"an interlaced frame", {0, 12}, {{11, 0, 1, 1, true}}, {12, 12}},
        {"frames each restoring what was before it",
         {0, 12},
         {{11, 0, 1, 1, false, restoring}, {0, 0, 60, 60, false, restoring}},
         {12, 12}},
        {"a frame after a colour table", {0, 12}, {{11, 0, 1, 1}}, {12, 12}, 8},
        {"a frame after a comment and a looping extension",
         {0, 12},
         {{11, 0, 1, 1, false, comment + looping}},
         {12, 12}},
        {"a frame after a graphic control of no bytes", {0, 12}, {{11, 0, 1, 1, false, emptyControl}}, {12, 12}},
        {"a frame after an application extension of no bytes",
         {0, 12},
         {{11, 0, 1, 1, false, emptyApplication}},
         {12, 12}},
    };
    const auto scaled = [](const Case& c, int scale) {
        QList<GifFrame> frames = c.frames;
        for (GifFrame& frame : frames) {
            for (quint16* value : {&frame.left, &frame.top, &frame.width, &frame.height})
                *value = static_cast<quint16>(*value * scale);
        }
        return Gif(static_cast<quint16>(c.screen.width() * scale), static_cast<quint16>(c.screen.height() * scale),
                   frames, c.colourBits);
    };
    for (const Case& c : cases) {
        for (const int scale : {1, kScale}) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << scale);
            const QSize canvas = c.canvas * scale;
            // The canvas, and as much again for a frame that restores what was before it.
            const bool over =
                std::int64_t(canvas.width()) * canvas.height() * 8 > Foundry::OutsidePicture::kMaxDecodeBytes;
            corvane::test::LogCapture log;
            const QImage image = Foundry::OutsidePicture::Decode(scaled(c, scale), "PictureTest");
            EXPECT_EQ(image.size(), over || canvas.isEmpty() ? QSize(0, 0) : canvas);
            EXPECT_EQ(log.Contains("is not decoded: it takes more than 201326592 bytes."), over) << log.Text();
        }
    }
}

// Only JPEG, PNG, BMP and GIF are decoded, as their signatures tell, and
// each within what its own header says its decoding takes; whatever a name
// says, the rest is refused before any reader sees it.
TEST(OutsidePictureTest, OnlyTheFormatsReadFromOutsideAreDecodedFromBytesAndFilesWithinTheirCaps)
{
    QTemporaryDir folder;
    for (const corvane::test::OutsidePicture& c : corvane::test::OutsidePictures()) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.bytes.size(), 64 * 1024);
        const QString path = folder.filePath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
        file.close();
        for (const bool fromFile : {false, true}) {
            SCOPED_TRACE(fromFile ? "read from its file" : "decoded from its bytes");
            corvane::test::LogCapture log;
            const QImage image = fromFile ? Foundry::OutsidePicture::ReadFile(path, "PictureTest", QSize())
                                          : Foundry::OutsidePicture::Decode(c.bytes, "PictureTest");
            EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.decoded);
            EXPECT_EQ(log.Contains(" is not decoded"), !c.decoded.isValid()) << log.Text();
        }
    }
}

// The PNG reader inflates every compressed text chunk, up to 8 MB each, and
// keeps them all with the picture, though no page reads a picture's text:
// what is decoded, from the bytes or by a reader the bound has passed, is
// the picture alone, wherever its text stands and however it is stored.
TEST(OutsidePictureTest, APngIsDecodedWithoutItsText)
{
    const QByteArray png = PictureBytes(64, 48, "PNG");
    const QByteArray words(300, 'w');
    QByteArray manyCompressed;
    for (int i = 0; i < 20; ++i)
        manyCompressed +=
            PngTextChunk(i % 2 ? "zTXt" : "iTXt", "Comment" + QByteArray::number(i), QByteArray(1 << 20, 'a'));
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a tEXt chunk", WithPngChunks(png, PngTextChunk("tEXt", "Title", words))},
        {"a zTXt chunk", WithPngChunks(png, PngTextChunk("zTXt", "Title", words))},
        {"a compressed iTXt chunk", WithPngChunks(png, PngTextChunk("iTXt", "Title", words))},
        {"an iTXt chunk not compressed", WithPngChunks(png, PngTextChunk("iTXt", "Title", words, false))},
        {"text chunks after the picture data",
         WithPngChunks(png, PngTextChunk("zTXt", "Title", words) + PngTextChunk("tEXt", "Author", words), true)},
        {"twenty compressed chunks of a megabyte each", WithPngChunks(png, manyCompressed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.bytes.size(), 64 * 1024);
        const QImage decoded = Foundry::OutsidePicture::Decode(c.bytes, "PictureTest");
        QBuffer buffer;
        buffer.setData(c.bytes);
        QImageReader reader(&buffer);
        ASSERT_FALSE(Foundry::OutsidePicture::OverTheCap(reader, buffer, "PictureTest"));
        const QImage read = reader.read();
        for (const QImage& image : {decoded, read}) {
            EXPECT_EQ(image.size(), QSize(64, 48));
            EXPECT_EQ(image.textKeys(), QStringList());
        }
    }
}

// The PNG reader allocates the bytes a chunk states before it reads them,
// whatever there are: a few bytes may state 2 GB. A chunk that states more
// than there are is not handed to the reader, nor what follows it, but for
// the picture data, which the reader takes a piece at a time.
TEST(OutsidePictureTest, APngIsHandedToItsReaderUpToAChunkStatingMoreBytesThanThereAre)
{
    const QByteArray png = PictureBytes(64, 48, "PNG");
    // The chunk's data cut to a few bytes while its length states 2 GB.
    const auto stating = [](QByteArray chunk) {
        qToBigEndian<quint32>(0x7DA40019, chunk.data());
        return chunk.left(20);
    };
    const QByteArray text = PngTextChunk("iTXt", "Title", QByteArray(300, 'w'));
    const QByteArray palette = corvane::test::PngChunk("sPLT", QByteArray("Palette\0\x08", 9) + QByteArray(60, '\1'));
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QByteArray handed;
    };
    const int end = png.size() - 12;
    const Case cases[] = {
        {"a text chunk", WithPngChunks(png, stating(text)), png.left(33)},
        {"a suggested palette", WithPngChunks(png, stating(palette)), png.left(33)},
        {"a text chunk after a whole one", WithPngChunks(png, text + stating(text)), png.left(33)},
        {"a text chunk after the picture data", png.left(end) + stating(text), png.left(end)},
        {"the picture data", png.left(png.indexOf("IDAT") - 4) + stating(png.mid(png.indexOf("IDAT") - 4)),
         png.left(png.indexOf("IDAT") - 4) + stating(png.mid(png.indexOf("IDAT") - 4))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer buffer;
        buffer.setData(c.bytes);
        QImageReader reader(&buffer);
        ASSERT_FALSE(Foundry::OutsidePicture::OverTheCap(reader, buffer, "PictureTest"));
        EXPECT_EQ(buffer.data().toHex(), c.handed.toHex());
        EXPECT_TRUE(reader.read().isNull());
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
    corvane::test::LogCapture log;
    EXPECT_TRUE(Foundry::OutsidePicture::Decode(QByteArray(), "PictureTest").isNull());
    EXPECT_FALSE(log.Contains("ERROR")) << "no picture at all is nothing refused: " << log.Text();
}

}  // namespace outside_picture_test
