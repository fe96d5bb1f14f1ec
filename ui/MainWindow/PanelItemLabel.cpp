#include "ui/MainWindow/PanelItemLabel.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyleOption>

#include "ui/CorvaApplication/CustomEvent.h"

namespace Corvane {

namespace {

const char kPanelItemLabelHoverPicture[] = ":/Corvane/ControlPanel/Images/ControlPanel/BackgroundHover.png";
const QColor kTitleColor(114, 147, 164);
const QColor kPanelItemLabelDescriptionColor(130, 130, 130);
// Between the icon and the texts.
constexpr int kIconGap = 5;
constexpr int kContentInset = 2;

void DrawPanelText(QPainter& painter, const QStyle* style, const QRect& rect, int flags, const QColor& color,
                   const QString& text)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, color);
    painter.setPen(color);
    style->drawItemText(&painter, rect, flags, palette, true, text, QPalette::WindowText);
}

}  // namespace

CPanelItemLabel::CPanelItemLabel(QWidget* parent) : QLabel(parent)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    setStyleSheet(
        QStringLiteral("QLabel::hover{background-image: url(%1);}").arg(QLatin1String(kPanelItemLabelHoverPicture)));
    setFixedSize(kWidth, kHeight);
    // Entering and leaving repaint the tile.
    setAttribute(Qt::WA_Hover);
}

void CPanelItemLabel::SetItemDescription(const QString& description)
{
    m_strItemDescription = description;
    setToolTip(description);
}

void CPanelItemLabel::SetSelect(bool selected)
{
    m_bSelected = selected;
    update();
}

QString CPanelItemLabel::GetFrameID() const
{
    return GetPairData(CCustomEvent::FrameID).toString();
}

QString CPanelItemLabel::GetPluginPID() const
{
    return GetPairData(CCustomEvent::PluginID).toString();
}

void CPanelItemLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit SignalItemClicked(this);
}

void CPanelItemLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    emit SignalItemEnter(this);
}

void CPanelItemLabel::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);

    QColor titleColor = kTitleColor;
    QColor descriptionColor = kPanelItemLabelDescriptionColor;
    if (m_bSelected || (option.state & QStyle::State_MouseOver)) {
        titleColor = descriptionColor = Qt::white;
        const QPixmap hover(QString::fromLatin1(kPanelItemLabelHoverPicture));
        qDrawBorderPixmap(&painter, rect(), QMargins(), hover, hover.rect(), QMargins(), QTileRules(Qt::StretchTile));
    }

    const QRect content = contentsRect().adjusted(kContentInset, kContentInset, -kContentInset, -kContentInset);
    const int direction = m_strItemText.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    const int flags = Qt::AlignLeft | Qt::TextWordWrap | direction;

    QRect textArea = content;
    if (!m_pixItem.isNull()) {
        const int textLeft = content.left() + m_pixItem.width() + kIconGap;
        QRect iconArea = content;
        iconArea.setRight(textLeft);
        style()->drawItemPixmap(&painter, iconArea, Qt::AlignLeft | Qt::AlignVCenter, m_pixItem);
        textArea.setLeft(textLeft);
    }

    const int titleFlags = (flags & ~Qt::TextWordWrap) | Qt::TextSingleLine;
    QFont titleFont = font();
    titleFont.setWeight(QFont::Bold);
    const bool hasTitle = !m_strItemText.isEmpty();
    const bool hasDescription = !m_strItemDescription.isEmpty();
    if (hasTitle && hasDescription) {
        const int top = content.top();
        const int height = content.bottom() - top - 3;
        const int titleBottom = top + 3 * height / 7;
        QRect titleArea = textArea;
        titleArea.setTop(top);
        titleArea.setBottom(titleBottom - 1);
        QRect descriptionArea = textArea;
        descriptionArea.setTop(titleBottom + 3);
        descriptionArea.setBottom(titleBottom + 4 * height / 7 + 2);
        painter.setFont(titleFont);
        DrawPanelText(painter, style(), titleArea, titleFlags | Qt::AlignBottom, titleColor, m_strItemText);
        painter.setFont(font());
        DrawPanelText(painter, style(), descriptionArea, flags | Qt::AlignTop, descriptionColor, m_strItemDescription);
    } else if (hasTitle) {
        painter.setFont(titleFont);
        DrawPanelText(painter, style(), textArea, titleFlags | Qt::AlignVCenter, titleColor, m_strItemText);
    } else if (hasDescription) {
        DrawPanelText(painter, style(), textArea, flags | Qt::AlignVCenter, descriptionColor, m_strItemDescription);
    }
}

}  // namespace Corvane
