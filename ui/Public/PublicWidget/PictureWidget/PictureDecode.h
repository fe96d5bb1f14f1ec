#pragma once

#include <cstddef>

class QImage;

namespace Corvane {

// The one decoding of pictures that devices and alarms hand over: a null
// image when the bytes do not decode or claim a picture too large to decode.
// Unlogged: each caller reports in its own words.
QImage DecodePictureBytes(const unsigned char* bytes, std::size_t length);

}  // namespace Corvane
