#pragma once

// Mixed-target records as the console gets them, for the card tests: test
// pictures, and the alarm layer's bytes freed right after the record made
// its own copy.
#include <functional>
#include <memory>
#include <vector>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmInfo.h"

namespace capture_card_test {

using corvane::AlarmPictureBufferInfo;
using corvane::AlarmPictureRect;
using corvane::IntelAlarmInfoStruct;
using Corvane::MixedTargetDetectionAlarmInfo;

inline QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray Plain(const QColor& colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    return Png(image);
}

// Left half in one colour, right half in another.
inline QByteArray Halves(const QColor& left, const QColor& right)
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(left);
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixelColor(x, y, right);
    return Png(image);
}

// The alarm layer's bytes: the records point into them until the test frees
// them, right after the mixed-target record has been made.
class AlarmBytes
{
public:
    void Point(AlarmPictureBufferInfo& picture, const QByteArray& bytes, std::vector<AlarmPictureRect> rects = {})
    {
        m_buffers.push_back(std::make_unique<std::vector<char>>(bytes.begin(), bytes.end()));
        picture.pPicBuffer = m_buffers.back()->data();
        picture.nPicLen = static_cast<std::uint32_t>(bytes.size());
        picture.vecRects = std::move(rects);
    }
    void Free() { m_buffers.clear(); }

private:
    std::vector<std::unique_ptr<std::vector<char>>> m_buffers;
};

inline MixedTargetDetectionAlarmInfo Record(const std::function<void(IntelAlarmInfoStruct&, AlarmBytes&)>& fill)
{
    AlarmBytes bytes;
    IntelAlarmInfoStruct info;
    info.bValid = true;
    fill(info, bytes);
    MixedTargetDetectionAlarmInfo record(7, "Gate", info);
    bytes.Free();
    return record;
}

}  // namespace capture_card_test
