#pragma once

// Face pictures for the face-comparison tests: real JPEGs of a given size and
// colour, so that a test can tell which picture a window shows.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace face_alarm_test {

inline QByteArray FaceJpeg(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

}  // namespace face_alarm_test
