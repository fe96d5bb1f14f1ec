// The text is drawn first and the image over it, so an opaque icon hides the
// text where they meet.

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/SvgImgBgWid.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The rectangle the SVG fills: the whole widget, or the largest centred one
// of the view box's proportions.
QRect SvgImgBgWidImageRect(const QSize& widget, const QSize& viewBox, bool keepProportions)
{
    const int w = widget.width();
    const int h = widget.height();
    const QRect whole(0, 0, w, h);
    const qint64 vw = viewBox.width();
    const qint64 vh = viewBox.height();
    if (!keepProportions || w <= 0 || h <= 0 || vw <= 0 || vh <= 0)
        return whole;
    const float svgRatio = static_cast<float>(static_cast<double>(vh) / static_cast<double>(vw));
    const float widgetRatio = static_cast<float>(static_cast<double>(h) / static_cast<double>(w));
    if (svgRatio > widgetRatio) {
        const int fitted = static_cast<int>(vw * h / vh);
        return QRect(static_cast<int>((w - fitted) * 0.5), 0, fitted, h);
    }
    const int fitted = static_cast<int>(vh * w / vw);
    return QRect(0, static_cast<int>((h - fitted) * 0.5), w, fitted);
}

}  // namespace

CSvgImgBgWid::CSvgImgBgWid(QWidget* parent) : QWidget(parent) {}

CSvgImgBgWid::~CSvgImgBgWid() = default;

void CSvgImgBgWid::SetIcon(const QString& path)
{
    m_bHasImage = !path.isEmpty();
    if (m_bHasImage)
        m_renderer.load(path);
    update();
}

void CSvgImgBgWid::SetString(const QString& text)
{
    m_strText = text;
    m_bHasText = !text.isEmpty();
    update();
}

void CSvgImgBgWid::SetFont(const QFont& font)
{
    m_font = font;
    update();
}

void CSvgImgBgWid::SetScaleOrigin(bool keepProportions)
{
    m_bKeepProportions = keepProportions;
    update();
}

void CSvgImgBgWid::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_bHasImage && !m_bHasText)
        return;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (m_bHasText) {
        painter.setPen(QColor(0x7B, 0xF6, 0xFE));
        painter.setFont(m_font);
        const QFontMetrics metrics(m_font);
        painter.drawText(QPoint(w / 2 - metrics.horizontalAdvance(m_strText) / 2, h / 2 + metrics.height() / 3),
                         m_strText);
    }
    if (m_bHasImage && m_renderer.isValid())
        m_renderer.render(&painter, SvgImgBgWidImageRect(size(), m_renderer.viewBox().size(), m_bKeepProportions));
}
