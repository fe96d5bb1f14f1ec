// Decoding, cutting and scaling run once per handed picture, at the size the
// widget has then; the copy of the bytes is freed as soon as it is shown.

#include "ui/Public/PublicWidget/PictureWidget/PictureWidget.h"

#include <limits>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include "logical/Common/Loggers.h"
#include "platform/libFoundry/Log.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

namespace Corvane {

namespace {

// Products of a fraction and a pixel count, in single precision, cut toward zero.
int PictureWidgetScaled(int pixels, float fraction)
{
    return static_cast<int>(static_cast<float>(pixels) * fraction);
}

bool PictureWidgetIsWhole(const corvane::AlarmPictureRect& rect)
{
    return rect.fLeft == 0.0f && rect.fTop == 0.0f && rect.fWidth == 1.0f && rect.fHeight == 1.0f;
}

QImage PictureWidgetCut(const QImage& image, const corvane::AlarmPictureRect& rect)
{
    const QRect cut =
        QRect(PictureWidgetScaled(image.width(), rect.fLeft), PictureWidgetScaled(image.height(), rect.fTop),
              PictureWidgetScaled(image.width(), rect.fWidth), PictureWidgetScaled(image.height(), rect.fHeight))
            .intersected(image.rect());
    if (cut.width() <= 0 || cut.height() <= 0)
        return image;
    return image.copy(cut);
}

// An invalid size when the proportions cannot be kept.
QSize PictureWidgetDisplaySize(PictureWidgetScaleType type, const QSize& picture, const QSize& target)
{
    if (type == 0)
        return target;
    if (type != 1)
        return QSize();
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    const qint64 tw = target.width();
    const qint64 th = target.height();
    if (w <= 0 || h <= 0 || tw <= 0 || th <= 0)
        return QSize();
    const float pictureRatio = static_cast<float>(static_cast<double>(h) / static_cast<double>(w));
    const float targetRatio = static_cast<float>(static_cast<double>(th) / static_cast<double>(tw));
    if (pictureRatio > targetRatio)
        return QSize(static_cast<int>(w * th / h), static_cast<int>(th));
    return QSize(static_cast<int>(tw), static_cast<int>(h * tw / w));
}

}  // namespace

CPictureWidget::CPictureWidget(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

CPictureWidget::~CPictureWidget() = default;

void CPictureWidget::ShowPictureByBuffer(const unsigned char* data, unsigned int length,
                                         const corvane::AlarmPictureRect& rect, bool mark)
{
    if (!data || length == 0 || length > static_cast<unsigned int>(std::numeric_limits<int>::max()))
        return;
    m_baPending = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(length));
    m_struRect = rect;
    m_bMarking = mark;
    m_bBorder = true;
    if (!m_bShowOnResize)
        showImg(size());
}

void CPictureWidget::showImg(QSize size)
{
    if (m_baPending.isEmpty())
        return;
    const QImage image = DecodePictureBytes(
        reinterpret_cast<const unsigned char*>(m_baPending.constData()), static_cast<std::size_t>(m_baPending.size()));
    if (image.isNull()) {
        FOUNDRY_LOG_ERROR(corvane::loggers::kClient,
                          "CPictureWidget::ShowPictureByBuffer: Load Image data failed.dwLength: %d",
                          m_baPending.size());
    } else {
        const QImage picture =
            (m_bMarking || PictureWidgetIsWhole(m_struRect)) ? image : PictureWidgetCut(image, m_struRect);
        const QSize display = PictureWidgetDisplaySize(m_nScaleType, picture.size(), size);
        const QImage scaled =
            display.isValid() ? picture.scaled(display, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : QImage();
        setPixmap(QPixmap::fromImage(scaled));
    }
    m_baPending.clear();
}

void CPictureWidget::ClearImg()
{
    m_baPending.clear();
    clear();
}

void CPictureWidget::ShowBorder(bool on, QColor /*colour*/)
{
    m_bBorder = on;
}

void CPictureWidget::SetPictureScaleType(PictureWidgetScaleType type)
{
    m_nScaleType = type;
}

void CPictureWidget::SetShowImgOnResize(bool onResize)
{
    m_bShowOnResize = onResize;
}

void CPictureWidget::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_bShowOnResize && !m_baPending.isEmpty())
        showImg(event->size());
}

void CPictureWidget::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_bBorder)
        return;
    QPainter painter(this);
    QPen pen = painter.pen();
    pen.setColor(QColor(0xAA, 0xAA, 0xAA));
    pen.setWidth(1);
    painter.setPen(pen);
    const int w = width();
    const int h = height();
    painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
    if (!m_bMarking)
        return;
    painter.setPen(QPen(QBrush(Qt::green), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int left = PictureWidgetScaled(w, m_struRect.fLeft);
    const int top = PictureWidgetScaled(h, m_struRect.fTop);
    painter.drawRect(QRect(QPoint(left, top), QPoint(left + PictureWidgetScaled(w, m_struRect.fWidth) - 1,
                                                     top + PictureWidgetScaled(h, m_struRect.fHeight) - 1)));
}

}  // namespace Corvane
