#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

#include <QImage>

#include "libFoundry/OutsidePicture.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

QImage DecodePictureBytes(const unsigned char* bytes, std::size_t length)
{
    return Foundry::OutsidePicture::Decode(bytes, length, corvane::loggers::kClient);
}

}  // namespace Corvane
