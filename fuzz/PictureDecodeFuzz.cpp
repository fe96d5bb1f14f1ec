// The decoding of the pictures devices and alarms hand over (JPEG, PNG, BMP,
// GIF, icons and the rest Qt reads): any bytes give a picture within the
// decoder's cap, or none.

#include <QImage>

#include "FuzzSupport.h"
#include "libFoundry/OutsidePicture.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage image = Corvane::DecodePictureBytes(data, size);
    if (qint64(image.width()) * image.height() > Foundry::OutsidePicture::kMaxPixels)
        corvane_fuzz::Fail(QStringLiteral("decoded a picture of %1 x %2").arg(image.width()).arg(image.height()));
    return 0;
}
