#include "SiteFrames/FramePainter.h"

#include "SimulatedSite/ChannelMedia.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace simsite {

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

QColor ColourOf(std::uint32_t rgb)
{
    return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A backdrop of the camera's own hue that drifts slowly with the time of day,
// with a horizon and a few blocks, so that cameras tell apart at a glance.
void PaintBackdrop(QPainter& painter, const QSize& size, const FrameInfo& frame)
{
    const std::size_t seed = std::hash<std::string>()(frame.cameraName);
    const int minuteOfDay = static_cast<int>((frame.deviceTimeMs / 60000) % (24 * 60));
    const int hue = static_cast<int>((seed % 360 + minuteOfDay / 4) % 360);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv(hue, 90, 150));
    sky.setColorAt(1, QColor::fromHsv(hue, 140, 60));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
    // A PTZ camera's view: the scene is a ring that the pan turns and the
    // tilt raises, seen larger around the picture's centre with the zoom; at
    // 0, 0, 1 it stands as a fixed camera's.
    const bool turned = frame.pan != 0 || frame.tilt != 0 || frame.zoom != 1;
    const double zoom = std::clamp(frame.zoom, 1.0, 32.0);
    const int horizon = turned ? static_cast<int>(std::lround(size.height() * (0.5 + zoom / 6.0) +
                                                              frame.tilt / 90.0 * size.height() / 2 * zoom))
                               : size.height() * 2 / 3;
    painter.fillRect(0, horizon, size.width(), size.height() - horizon, QColor::fromHsv(hue, 60, 45));
    const int blocks = 3 + static_cast<int>(seed % 4);
    const double span = size.width() * zoom;
    const double viewStart = (span - size.width()) / 2 + frame.pan / 360.0 * span;
    for (int i = 0; i < blocks; ++i) {
        const int width = static_cast<int>(size.width() / (blocks * 2) * zoom);
        const int height =
            static_cast<int>(size.height() * (20 + static_cast<int>((seed >> (i * 3)) % 30)) / 100 * zoom);
        const int centre = size.width() * (2 * i + 1) / (blocks * 2);
        const int left = turned ? static_cast<int>(std::fmod(std::fmod(centre * zoom - viewStart, span) + span, span)) -
                                      width / 2
                                : centre - width / 2;
        painter.fillRect(left, horizon - height, width, height,
                         QColor::fromHsv((hue + 180) % 360, 50, 90 + (20 * i) % 80));
    }
}

// A round mark on a looping path, one step every frame, and a sweep that
// goes once round each second of device time.
void PaintMotion(QPainter& painter, const QSize& size, const FrameInfo& frame)
{
    // Each camera's mark starts at a place of its own on the path.
    const double step = static_cast<double>((frame.frameNumber + std::hash<std::string>()(frame.cameraName)) % 100000);
    const double x = 0.5 + 0.4 * std::sin(step * 0.071);
    const double y = 0.5 + 0.35 * std::sin(step * 0.113 + 1.0);
    const double radius = std::max(3.0, std::min(size.width(), size.height()) / 18.0);
    painter.setPen(QPen(Qt::black, std::max(1.0, radius / 6)));
    painter.setBrush(QColor(255, 200, 40));
    painter.drawEllipse(QPointF(x * size.width(), y * size.height()), radius, radius);
    const int sweep = static_cast<int>(size.width() * (frame.deviceTimeMs % 1000) / 1000);
    painter.fillRect(sweep, size.height() - std::max(2, size.height() / 60), std::max(2, size.width() / 50),
                     std::max(2, size.height() / 60), QColor(240, 240, 240));
}

// Text on a dark box, so it reads on any backdrop.
int LabelPadding(const QFontMetrics& metrics)
{
    return std::max(2, metrics.height() / 6);
}

int LabelWidth(const QFontMetrics& metrics, const QString& text)
{
    return text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 2 * LabelPadding(metrics);
}

// The text in a dark box at the corner, cut short with an ellipsis when it
// is wider than maxWidth.
void PaintLabel(QPainter& painter, const QString& text, const QPoint& corner, Qt::Alignment alignment, int maxWidth)
{
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    const int padding = LabelPadding(metrics);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, maxWidth - 2 * padding));
    QRect box(0, 0, metrics.horizontalAdvance(shown) + 2 * padding, metrics.height() + padding);
    if (alignment & Qt::AlignRight)
        box.moveTopRight(corner);
    else
        box.moveTopLeft(corner);
    painter.fillRect(box, QColor(0, 0, 0, 150));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, shown);
}

// Name at the top left, device time at the top right, caption under the
// time, frame number at the bottom left. A picture too narrow for the name
// and the time side by side puts the time on the line under the name.
void PaintTexts(QPainter& painter, const QSize& size, const FrameInfo& frame)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(8, size.height() / 20));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int margin = std::max(2, size.height() / 60);
    const int line = metrics.height() + margin * 2;
    const int usable = size.width() - 2 * margin;
    const QString name = QString::fromStdString(frame.cameraName);
    const QString time =
        QDateTime::fromMSecsSinceEpoch(frame.deviceTimeMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    const bool sideBySide = LabelWidth(metrics, name) + margin + LabelWidth(metrics, time) <= usable;
    const int timeTop = sideBySide || name.isEmpty() ? margin : margin + line;
    PaintLabel(painter, name, QPoint(margin, margin), Qt::AlignLeft, usable);
    PaintLabel(painter, time, QPoint(size.width() - margin, timeTop), Qt::AlignRight, usable);
    PaintLabel(painter, QString::fromStdString(frame.caption), QPoint(size.width() - margin, timeTop + line),
               Qt::AlignRight, usable);
    PaintLabel(painter, QStringLiteral("#%1").arg(frame.frameNumber), QPoint(margin, size.height() - margin - line),
               Qt::AlignLeft, usable);
}

QPointF Scaled(const std::pair<int, int>& point, double scaleX, double scaleY)
{
    return QPointF(point.first * scaleX, point.second * scaleY);
}

void PaintGrid(QPainter& painter, const FrameShape& shape, const QRectF& area)
{
    const double cellWidth = area.width() / shape.gridColumns;
    const double cellHeight = area.height() / shape.gridRows;
    const QColor colour = ColourOf(shape.colour);
    QColor fill = colour;
    fill.setAlpha(70);
    for (int row = 0; row < shape.gridRows; ++row) {
        for (int column = 0; column < shape.gridColumns; ++column) {
            const std::size_t index = static_cast<std::size_t>(row) * shape.gridColumns + column;
            if (index < shape.cells.size() && shape.cells[index] != 0)
                painter.fillRect(
                    QRectF(area.left() + column * cellWidth, area.top() + row * cellHeight, cellWidth, cellHeight),
                    fill);
        }
    }
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

// A line with a small arrow across its middle for each direction that
// raises the alarm.
void PaintCrossingLine(QPainter& painter, const FrameShape& shape, const QPointF& start, const QPointF& end)
{
    painter.drawLine(start, end);
    const QPointF middle = (start + end) / 2;
    const QPointF along = end - start;
    const double length = std::hypot(along.x(), along.y());
    if (length < 1)
        return;
    const QPointF normal(-along.y() / length * 12, along.x() / length * 12);
    if (shape.kind == 4 || shape.kind == 6)
        painter.drawLine(middle, middle + normal);
    if (shape.kind == 5 || shape.kind == 6)
        painter.drawLine(middle, middle - normal);
}

void PaintShape(QPainter& painter, const QSize& size, const FrameShape& shape)
{
    if (shape.points.empty() || shape.spaceWidth <= 0 || shape.spaceHeight <= 0)
        return;
    const double scaleX = static_cast<double>(size.width()) / shape.spaceWidth;
    const double scaleY = static_cast<double>(size.height()) / shape.spaceHeight;
    QPolygonF points;
    for (const auto& point : shape.points)
        points << Scaled(point, scaleX, scaleY);
    painter.setPen(
        QPen(ColourOf(shape.colour), shape.flag != 0 ? 1 : 2, shape.flag != 0 ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    const QRectF box = points.size() >= 2 ? QRectF(points[0], points[1]).normalized() : QRectF();
    switch (shape.kind) {
        case 1:
            if (shape.gridRows > 0 && shape.gridColumns > 0 && !shape.cells.empty())
                PaintGrid(painter, shape, box);
            else
                painter.drawRect(box);
            break;
        case 2:
            painter.drawPolygon(points);
            break;
        case 3:
        case 9:
            // A single point shows as a small box around it.
            painter.drawRect(points.size() >= 2 ? box : QRectF(points[0] - QPointF(4, 4), QSizeF(8, 8)));
            break;
        case 7: {
            painter.drawEllipse(points[0], 3, 3);
            const QString text = QString::fromStdString(shape.text);
            if (text.isEmpty())
                break;
            // Light letters on a dark band, readable over any picture.
            const QPointF at = points[0] + QPointF(5, -5);
            const QRectF band = QRectF(painter.fontMetrics().boundingRect(text)).translated(at).adjusted(-2, -1, 2, 1);
            painter.fillRect(band, QColor(0, 0, 0, 150));
            painter.setPen(QColor(255, 255, 255));
            painter.drawText(at, text);
            break;
        }
        case 0:
        case 4:
        case 5:
        case 6:
            if (points.size() >= 2)
                PaintCrossingLine(painter, shape, points[0], points[1]);
            break;
        default:
            painter.drawPolyline(points);
            break;
    }
}

QSize BoundedSize(int width, int height)
{
    return QSize(std::clamp(width, kSmallestSide, kLargestSide), std::clamp(height, kSmallestSide, kLargestSide));
}

}  // namespace

void PaintFrame(QImage& image, const FrameInfo& frame)
{
    const QSize size = BoundedSize(frame.width, frame.height);
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintBackdrop(painter, size, frame);
    PaintMotion(painter, size, frame);
    for (const FrameShape& shape : frame.shapes)
        PaintShape(painter, size, shape);
    PaintTexts(painter, size, frame);
}

}  // namespace simsite
