#include "ui/Public/PublicWidget/DrawButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/Public/PublicWidget/PaintedTextFlags.h"

// The hover glow is compiled into this library; a static library's resources
// are registered only when something refers to them.
static void InitDrawButtonResources()
{
    Q_INIT_RESOURCE(DrawButton);
}

namespace Corvane {

namespace {

const QString kDrawButtonHoverPicture = QStringLiteral(":/Corvane/Button/Images/Public/Control/Button/ButtonHover.png");
constexpr int kGlowReach = 10;
constexpr int kIconTop = 24;
constexpr int kCaptionTop = 64;
constexpr qreal kFrameWidth = 0.5;

}  // namespace

CDrawButton::CDrawButton(QWidget* parent) : CorvaGUIToolkit::CPushButton(parent)
{
    InitDrawButtonResources();
}

void CDrawButton::SetItemPixmap(const QPixmap& pixmap)
{
    m_pixItem = pixmap;
}

void CDrawButton::SetItemText(const QString& text)
{
    m_strItemText = text;
}

void CDrawButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    if (option.state & QStyle::State_MouseOver) {
        painter.drawPixmap(QRect(-kGlowReach, -kGlowReach, width() + 2 * kGlowReach, height() + 2 * kGlowReach),
                           QPixmap(kDrawButtonHoverPicture));
        painter.setPen(QPen(QColor(229, 134, 134), kFrameWidth));
    } else {
        painter.setPen(QPen(QColor(201, 202, 202), kFrameWidth));
    }
    painter.drawRect(1, 1, width() - 2, height() - 2);

    const int flags = PaintedTextFlags(m_strItemText) | Qt::AlignHCenter;
    if (!m_pixItem.isNull()) {
        const QRect iconRect((width() - m_pixItem.width()) / 2, kIconTop, m_pixItem.width(), m_pixItem.height());
        style()->drawItemPixmap(&painter, iconRect, flags, m_pixItem);
    }
    if (!m_strItemText.isEmpty()) {
        QFont captionFont = font();
        captionFont.setWeight(QFont::Normal);
        painter.setFont(captionFont);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(captionFont);
        const int textWidth = metrics.horizontalAdvance(m_strItemText);
        QPalette black = palette();
        black.setColor(QPalette::ButtonText, Qt::black);
        style()->drawItemText(&painter, QRect((width() - textWidth) / 2, kCaptionTop, textWidth, metrics.height()),
                              flags | Qt::TextSingleLine, black, true, m_strItemText, QPalette::NoRole);
    }
}

}  // namespace Corvane
