#pragma once

#include <string>

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace corvane::test {

// The bytes of a small JPEG picture, as devices send them.
inline std::string JpegPicture(int width = 16, int height = 12)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

}  // namespace corvane::test
