#pragma once

#include <cstddef>
#include <cstdint>

class QByteArray;
class QImage;
class QImageReader;

// Pictures from outside (devices, alarms, files) are decoded with a bound on
// what is really decoded: a few bytes may claim a picture of gigabytes, and an
// icon or cursor reports its directory's size while a PNG inside it decodes at
// its own, and a GIF reports its first frame's size while it decodes at its
// screen's. Every size is read from headers before anything is decoded.
namespace Foundry::OutsidePicture {

// Far more than any camera takes.
constexpr std::int64_t kMaxPixels = 64 * 1024 * 1024;

// Whether the picture the reader is set on would decode to more than
// kMaxPixels; bytes are what the reader reads. A refusal is logged as an
// error under the logger.
bool OverTheCap(QImageReader& reader, const QByteArray& bytes, const char* logger);

// The picture the bytes hold, in the format (detected from the bytes when
// null); a null image when they do not decode or are over the cap.
QImage Decode(const QByteArray& bytes, const char* logger, const char* format = nullptr);
QImage Decode(const unsigned char* bytes, std::size_t length, const char* logger, const char* format = nullptr);

}  // namespace Foundry::OutsidePicture
