// The decoding of the pictures devices and alarms hand over: any bytes give
// a picture within the decoder's cap, or none; a picture only of a format
// read from outside (JPEG, PNG, BMP, GIF), never of the rest Qt reads (SVG,
// icons, XPM and more); never with the text a PNG carries, which the reader
// would inflate; and a GIF never a picture larger than the canvas its bound
// foretold, even where both are far within the cap.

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
    if (image.isNull())
        return 0;
    if (Foundry::OutsidePicture::FormatOf(bytes).isEmpty())
        corvane_fuzz::Fail(QStringLiteral("decoded a picture of no format read from outside"));
    if (!image.textKeys().isEmpty())
        corvane_fuzz::Fail(QStringLiteral("decoded a picture with its text"));
    if (!bytes.startsWith("GIF8"))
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
