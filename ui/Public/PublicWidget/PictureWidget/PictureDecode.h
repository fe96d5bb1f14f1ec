#pragma once

#include <cstddef>

class QImage;

namespace Corvane {

// The decoding of pictures that devices and alarms hand over, bounded as
// every outside picture is (Foundry::OutsidePicture): a null image when the
// bytes do not decode or claim a picture too large to decode. Only the
// refusal of a picture too large is logged: each caller reports in its own
// words.
QImage DecodePictureBytes(const unsigned char* bytes, std::size_t length);

}  // namespace Corvane
