// The decoding of the pictures devices and alarms hand over (JPEG, PNG, BMP,
// GIF, icons and the rest Qt reads): any bytes give a picture within the
// decoder's cap, or none; and a GIF never a picture larger than the canvas
// its bound foretold, even where both are far within the cap.

#include <QByteArray>
#include <QImage>

#include "FuzzSupport.h"
#include "libFoundry/OutsidePicture.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage image = Corvane::DecodePictureBytes(data, size);
    if (qint64(image.width()) * image.height() > Foundry::OutsidePicture::kMaxPixels)
        corvane_fuzz::Fail(QStringLiteral("decoded a picture of %1 x %2").arg(image.width()).arg(image.height()));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (image.isNull() || !bytes.startsWith("GIF8"))
        return 0;
    const QSize canvas = Foundry::OutsidePicture::GifCanvasSize(bytes);
    if (image.width() > canvas.width() || image.height() > canvas.height())
        corvane_fuzz::Fail(QStringLiteral("decoded a GIF of %1 x %2 on a canvas foretold as %3 x %4")
                               .arg(image.width())
                               .arg(image.height())
                               .arg(canvas.width())
                               .arg(canvas.height()));
    return 0;
}
