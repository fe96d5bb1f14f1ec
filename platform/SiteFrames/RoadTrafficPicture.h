#pragma once

#include <cstdint>

class QByteArray;
class QImage;

// The JPEG files of the site's vehicle captures, made when asked for: the
// same capture and picture always give the same bytes, at the size the
// device reported for them.
namespace simsite {

struct RoadTrafficCapture;

// The picture as a JPEG file of exactly size bytes: the quality is lowered
// until it fits, and comment segments fill the rest. Empty when it cannot be
// made that small (or the picture is null). Any thread.
QByteArray JpegOfSize(const QImage& picture, std::uint32_t size);

// Picture `picture` (from 0) of the capture, size bytes long; empty, logged,
// when it cannot be made. Any thread.
QByteArray RoadTrafficPictureFile(const RoadTrafficCapture& capture, std::uint32_t channel, int picture,
                                  std::uint32_t size);

}  // namespace simsite
