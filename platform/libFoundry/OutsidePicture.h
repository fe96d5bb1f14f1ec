#pragma once

#include <cstddef>
#include <cstdint>

class QByteArray;
class QImage;
class QImageReader;
class QSize;

// Pictures from outside (devices, alarms, files) are decoded with a bound on
// what is really decoded: a few bytes may claim a picture of gigabytes, and an
// icon or cursor reports its directory's size while a PNG inside it decodes at
// its own, and a GIF reports its first frame's size while it decodes onto a
// canvas of its screen's, or where a side of the screen is 0, of as far as
// that frame reaches. Every size is read from headers before anything is
// decoded.
namespace Foundry::OutsidePicture {

// Far more than any camera takes.
constexpr std::int64_t kMaxPixels = 64 * 1024 * 1024;

// Whether the picture the reader is set on would decode to more than
// kMaxPixels; bytes are what the reader reads. A refusal is logged as an
// error under the logger.
bool OverTheCap(QImageReader& reader, const QByteArray& bytes, const char* logger);

// The size of the canvas the GIF decoder makes of the bytes, whatever their
// signature says: the logical screen, where a side of it is 0 the first
// frame's offset and extent on that side. None when the decoder reaches no
// frame. Frames past the first are drawn onto the same canvas.
QSize GifCanvasSize(const QByteArray& bytes);

// The picture the bytes hold, in the format (detected from the bytes when
// null); a null image when they do not decode or are over the cap.
QImage Decode(const QByteArray& bytes, const char* logger, const char* format = nullptr);
QImage Decode(const unsigned char* bytes, std::size_t length, const char* logger, const char* format = nullptr);

}  // namespace Foundry::OutsidePicture
