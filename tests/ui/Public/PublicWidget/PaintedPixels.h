#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace corvane::test {

// What a widget shows, as the screen would get it.
inline QImage Painted(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels of exactly this colour; null when there is none.
inline QRect PixelsOf(const QImage& image, const QColor& color)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

}  // namespace corvane::test
