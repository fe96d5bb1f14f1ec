#pragma once

#include <cstddef>
#include <cstdint>

#include <QSize>

class QByteArray;
class QImage;
class QImageReader;
class QString;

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
// The bytes of a picture file: a plan scanned at 300 dpi up to A2, or a
// 60-megapixel photograph, fits.
constexpr std::int64_t kMaxFileBytes = std::int64_t(32) << 20;

// Whether the picture the reader is set on would decode to more than
// kMaxPixels, or have the reader read what it cannot bound (an icon whose
// directory places a picture past the end); bytes are what the reader
// reads. A refusal is logged as an error under the logger.
bool OverTheCap(QImageReader& reader, const QByteArray& bytes, const char* logger);

// The size of the canvas the GIF decoder makes of the bytes, whatever their
// signature says: the logical screen, where a side of it is 0 the first
// frame's offset and extent on that side. None when the decoder reaches no
// frame. Frames past the first are drawn onto the same canvas.
QSize GifCanvasSize(const QByteArray& bytes);

// The picture the bytes hold, in the format (detected from the bytes when
// null, or when they are not of it); a null image when they do not decode or
// are over the cap. With a valid fit, read scaled to fit it, its shape kept,
// as cheaply as the format allows.
QImage Decode(const QByteArray& bytes, const char* logger, const char* format = nullptr, const QSize& fit = QSize());
QImage Decode(const unsigned char* bytes, std::size_t length, const char* logger, const char* format = nullptr);

// The picture in the file, as Decode finds it in the format its suffix
// names; a null image also when the file cannot be read or has more than
// kMaxFileBytes (logged).
QImage ReadFile(const QString& path, const char* logger, const QSize& fit);

}  // namespace Foundry::OutsidePicture
