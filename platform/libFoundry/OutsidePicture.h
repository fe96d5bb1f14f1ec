#pragma once

#include <cstddef>
#include <cstdint>

#include <QSize>

class QBuffer;
class QByteArray;
class QImage;
class QImageReader;
class QString;

// Pictures from outside (devices, alarms, files) are decoded only in the
// formats the client's pages take, JPEG, PNG, BMP and GIF, told from the
// bytes' own signature whatever a name or suffix says: no other reader (SVG,
// XPM, icons and the rest) is ever reached. What a decoding costs is bound
// before anything is decoded, from the size the format's own header states:
// a few bytes may claim a picture of gigabytes, a progressive JPEG keeps its
// coefficients beside its pixels, a top-down BMP states a negative height,
// a GIF reports its first frame's size while it decodes onto a canvas of
// its screen's, or where a side of the screen is 0, of as far as that frame
// reaches, and an interlaced PNG is read whole before it is scaled. A JPEG
// costs a pass over the picture a scan, and its scans are counted from its
// markers. A PNG's text, which its reader would inflate, is never read.
namespace Foundry::OutsidePicture {

// What decoding one picture may take, the picture and the decoder's own
// buffers together: within the 257 MiB a picture fuzz target may allocate,
// with room for the bytes read and the process itself.
constexpr std::int64_t kMaxDecodeBytes = std::int64_t(192) << 20;
// The most pixels a picture decodes to, at the four bytes a pixel of the
// cheapest decoding: 48 Mi, far more than any camera takes.
constexpr std::int64_t kMaxPixels = kMaxDecodeBytes / 4;
// The bytes of a picture file: a plan scanned at 300 dpi up to A2, or a
// 60-megapixel photograph, fits.
constexpr std::int64_t kMaxFileBytes = std::int64_t(32) << 20;

// The format the bytes' signature names, as the reader names it: "jpeg",
// "png", "bmp" or "gif"; empty for anything else.
QByteArray FormatOf(const QByteArray& bytes);

// Whether the name, a suffix or a reader's format in any case, names the
// format FormatOf tells: "JPG" names "jpeg".
bool IsNameOf(const QByteArray& name, const QByteArray& format);

// Whether the picture must not be decoded from the buffer's bytes: they are
// in none of the formats above, or not in the one the reader is set to, or
// decoding them would take more than kMaxDecodeBytes, with the scaled
// picture the reader is set to. Otherwise the reader, not used yet, is set
// to their format alone and to read the buffer, which then holds what the
// reader is to see of them: a PNG without its text, which no page reads and
// the reader would inflate, and up to a chunk that states more bytes than
// there are. A refusal is logged as an error under the logger.
bool OverTheCap(QImageReader& reader, QBuffer& buffer, const char* logger);

// The size of the canvas the GIF decoder makes of the bytes, whatever their
// signature says: the logical screen, where a side of it is 0 the first
// frame's offset and extent on that side. None when the decoder reaches no
// frame. Frames past the first are drawn onto the same canvas.
QSize GifCanvasSize(const QByteArray& bytes);

// The picture the bytes hold; a null image when they are not of the format
// (where one is given), do not decode or are over the cap. With a valid fit,
// read scaled to fit it, its shape kept, as cheaply as the format allows.
QImage Decode(const QByteArray& bytes, const char* logger, const char* format = nullptr, const QSize& fit = QSize());
QImage Decode(const unsigned char* bytes, std::size_t length, const char* logger, const char* format = nullptr);

// The picture in the file, as Decode finds it from its bytes whatever its
// suffix says; a null image also when the file cannot be read or has more
// than kMaxFileBytes (logged).
QImage ReadFile(const QString& path, const char* logger, const QSize& fit);

}  // namespace Foundry::OutsidePicture
