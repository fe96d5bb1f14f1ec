#include "SiteFrames/HeatMapPicture.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <random>

#include "SiteFrames/PictureServer.h"

namespace simsite {

namespace {

constexpr int kPatches = 6;

// One warm patch: red at its heart through yellow and green to clear.
void PaintPatch(QPainter& painter, const QPointF& centre, double radius)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0.0, QColor(230, 40, 30, 200));
    gradient.setColorAt(0.35, QColor(250, 200, 40, 170));
    gradient.setColorAt(0.7, QColor(60, 200, 90, 110));
    gradient.setColorAt(1.0, QColor(40, 110, 220, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace

QByteArray HeatMapPicture(const CSite& site, const ChannelRef& channel, std::int64_t seed)
{
    QImage frame = SeededFrame(site, channel, seed);
    if (frame.isNull())
        return QByteArray();
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(frame.rect(), QColor(40, 110, 220, 60));
    for (int i = 0; i < kPatches; ++i) {
        const double x = std::uniform_real_distribution<double>(0.1, 0.9)(random) * frame.width();
        const double y = std::uniform_real_distribution<double>(0.15, 0.85)(random) * frame.height();
        const double radius = std::uniform_real_distribution<double>(0.08, 0.22)(random) * frame.width();
        PaintPatch(painter, QPointF(x, y), radius);
    }
    painter.end();
    return JpegOf(frame);
}

}  // namespace simsite
