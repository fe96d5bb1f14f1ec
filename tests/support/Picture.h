#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

namespace corvane::test {

// A picture of one colour in the format ("JPEG", "PNG"), as an e-map's
// picture file would hold it.
QByteArray PictureBytes(int width, int height, const char* format = "JPEG");

// The JPEG picture with the size its frame header states changed to width x
// height, the pixels left as they are: a picture that only its header makes
// large. The bytes as they were when no frame header is found.
QByteArray WithStatedJpegSize(QByteArray jpeg, int width, int height);

// A progressive JPEG of one colour, read in many scans.
QByteArray ProgressiveJpeg(int width, int height);

// The scans a common encoder writes a progressive JPEG of colour in, and the
// most a picture is decoded in.
inline constexpr int kWrittenScans = 10;
inline constexpr int kMostScans = 32;

// The JPEG with its last scan given again, times more, before the marker
// that ends it: each is one more pass of the decoder over the picture.
QByteArray WithLastScanAgain(QByteArray jpeg, int times);

// A JPEG of one colour whose scans are arithmetic-coded, sequential or
// progressive.
QByteArray ArithmeticJpeg(int width, int height, bool progressive);

// A PNG of one bit a pixel: past the decoders' cap of 48 Mi pixels its file
// stays at a few kilobytes.
QByteArray MonoPng(int width, int height);

// A PNG of 16 bits a channel, which decodes to eight bytes a pixel, whose
// header states width x height over a few pixels of its own: a picture that
// only its header makes large.
QByteArray DeepPng(int width, int height);

// A PNG of 8 bits a channel, all pixels clear, of the colour type (grey 0,
// RGB 2, grey with alpha 4, RGBA 6), interlaced or not: past the cap its
// file stays at some tens of kilobytes a channel.
QByteArray ClearPng(int width, int height, int colourType, bool interlaced);

// A PNG chunk of the type: its length, type, data and checksum.
QByteArray PngChunk(const char* type, const QByteArray& data);

// The PNG with the chunks put after its header chunk, or with after set,
// after its picture data, before the chunk that ends it.
QByteArray WithPngChunks(QByteArray png, const QByteArray& chunks, bool after = false);

// The text chunk of the type ("tEXt", "zTXt" or "iTXt") giving the keyword
// the text, compressed where the type allows it and compressed is set.
QByteArray PngTextChunk(const char* type, const QByteArray& keyword, const QByteArray& text, bool compressed = true);

// An icon (type 1) or cursor (type 2) file of the pictures, whose directory
// gives each the size 256 x 256 (zero in the entry), as a device may send it.
QByteArray IconFile(quint16 type, const QList<QByteArray>& pictures);

// An icon whose directory says 256 x 256 while the PNG inside is just over
// the decoders' cap of 48 Mi pixels: a few kilobytes a device may send.
QByteArray IconOverTheCap();

// A frame of a GIF: its place on the screen and its size, and the blocks
// that stand before it (extensions).
struct GifFrame
{
    quint16 left;
    quint16 top;
    quint16 width;
    quint16 height;
    bool interlaced = false;
    QByteArray before = QByteArray();
};

// A GIF of a screen of the size, with a colour table of 2^colourBits colours
// (none at 0), and of the frames, each holding one pixel (the decoder leaves
// the rest of it empty).
QByteArray Gif(quint16 screenWidth, quint16 screenHeight, const QList<GifFrame>& frames, int colourBits = 0);

// A GIF of one frame of one pixel at the top left of a screen of the size:
// the reader tells the frame's size, and the screen's is what is decoded.
QByteArray OnePixelGif(quint16 screenWidth, quint16 screenHeight);

// Pictures from outside as any path that decodes them meets them: each
// format read from outside, small and over its cap, and what is of none of
// them, under the names a device or an operator may give them.
struct OutsidePicture
{
    const char* what;
    const char* name;
    QByteArray bytes;
    QSize decoded;     // invalid: not decoded
    bool namedAsItIs;  // the suffix names the format the signature names
};
QList<OutsidePicture> OutsidePictures();

}  // namespace corvane::test
