#include "ui/MainWindow/PanelItemLabel.h"

#include <qdrawutil.h>
#include <QCursor>
#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "ui/CorvaApplication/CustomEvent.h"

namespace Corvane {

namespace {

const char kPanelItemLabelHoverPicture[] = ":/Corvane/ControlPanel/Images/ControlPanel/BackgroundHover.png";
const QColor kTitleColor(114, 147, 164);
const QColor kPanelItemLabelDescriptionColor(130, 130, 130);
// Between the icon and the texts.
constexpr int kIconGap = 5;
constexpr int kContentInset = 2;
constexpr int kTextFlags = Qt::AlignLeft | Qt::TextWordWrap;

// The title takes the upper three sevenths of the text area, the
// description the rest, 3 pixels below it.
struct TextAreas
{
    QRect title;
    QRect description;
};

TextAreas SplitTextArea(const QRect& textArea)
{
    const int top = textArea.top();
    const int height = textArea.bottom() - top - 3;
    const int titleBottom = top + 3 * height / 7;
    TextAreas areas{textArea, textArea};
    areas.title.setBottom(titleBottom - 1);
    areas.description.setTop(titleBottom + 3);
    areas.description.setBottom(titleBottom + 4 * height / 7 + 2);
    return areas;
}

// The least text-area height at which a title of titleHeight and a
// description of descriptionHeight fit their parts of the area.
int SplitHeightFor(int titleHeight, int descriptionHeight)
{
    // The split's height H gives the title H * 3 / 7 and the description
    // H * 4 / 7, both truncated; the area is H + 4 high.
    const int forTitle = (7 * titleHeight + 2) / 3;
    const int forDescription = (7 * descriptionHeight + 3) / 4;
    return std::max(forTitle, forDescription) + 4;
}

// The height of the text wrapped to the width; 0 without a text.
int WrappedHeight(const QFontMetrics& metrics, const QString& text, int width)
{
    if (text.isEmpty())
        return 0;
    return metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), kTextFlags, text).height();
}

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

void CPanelItemLabel::SetItemPixmap(const QPixmap& pixmap)
{
    m_pixItem = pixmap;
    FitSizeToTexts();
}

void CPanelItemLabel::SetItemText(const QString& text)
{
    m_strItemText = text;
    FitSizeToTexts();
}

void CPanelItemLabel::SetItemDescription(const QString& description)
{
    m_strItemDescription = description;
    setToolTip(description);
    FitSizeToTexts();
}

QFont CPanelItemLabel::TitleFont() const
{
    QFont titleFont = font();
    titleFont.setWeight(QFont::Bold);
    return titleFont;
}

QRect CPanelItemLabel::TextArea() const
{
    QRect area = contentsRect().adjusted(kContentInset, kContentInset, -kContentInset, -kContentInset);
    if (!m_pixItem.isNull())
        area.setLeft(area.left() + m_pixItem.width() + kIconGap);
    return area;
}

QRect CPanelItemLabel::TitleRect() const
{
    if (m_strItemText.isEmpty())
        return QRect();
    return m_strItemDescription.isEmpty() ? TextArea() : SplitTextArea(TextArea()).title;
}

QRect CPanelItemLabel::DescriptionRect() const
{
    if (m_strItemDescription.isEmpty())
        return QRect();
    return m_strItemText.isEmpty() ? TextArea() : SplitTextArea(TextArea()).description;
}

void CPanelItemLabel::FitSizeToTexts()
{
    setFixedSize(kWidth, kHeight);
    const int width = TextArea().width();
    const int titleHeight = WrappedHeight(QFontMetrics(TitleFont()), m_strItemText, width);
    const int descriptionHeight = WrappedHeight(fontMetrics(), m_strItemDescription, width);
    // Alone, a text has the whole area; together they split it.
    const int areaHeight = titleHeight && descriptionHeight ? SplitHeightFor(titleHeight, descriptionHeight)
                                                            : std::max(titleHeight, descriptionHeight);
    const int heightNeeded = areaHeight - TextArea().height();
    if (heightNeeded > 0)
        setFixedHeight(kHeight + heightNeeded);
}

// Qt tells a widget that the pointer has left only when the pointer moves: a
// tile whose window was placed away from a resting pointer would stay
// hovered until then.
bool CPanelItemLabel::IsHovered()
{
    if (!underMouse())
        return false;
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return true;
    setAttribute(Qt::WA_UnderMouse, false);
    // The style sheet has already drawn the background for the hover.
    update();
    return false;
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
    QPainter painter(this);

    QColor titleColor = kTitleColor;
    QColor descriptionColor = kPanelItemLabelDescriptionColor;
    if (m_bSelected || IsHovered()) {
        titleColor = descriptionColor = Qt::white;
        const QPixmap hover(QString::fromLatin1(kPanelItemLabelHoverPicture));
        qDrawBorderPixmap(&painter, rect(), QMargins(), hover, hover.rect(), QMargins(), QTileRules(Qt::StretchTile));
    }

    const QRect textArea = TextArea();
    const int direction = m_strItemText.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    const int flags = kTextFlags | direction;

    if (!m_pixItem.isNull()) {
        QRect iconArea = textArea;
        iconArea.setLeft(contentsRect().left() + kContentInset);
        iconArea.setRight(textArea.left());
        style()->drawItemPixmap(&painter, iconArea, Qt::AlignLeft | Qt::AlignVCenter, m_pixItem);
    }

    // Alone, either text is centred in the text area; together the title
    // stands on the description.
    const bool both = !m_strItemText.isEmpty() && !m_strItemDescription.isEmpty();
    if (!m_strItemText.isEmpty()) {
        painter.setFont(TitleFont());
        DrawPanelText(painter, style(), TitleRect(), flags | (both ? Qt::AlignBottom : Qt::AlignVCenter),
                      titleColor, m_strItemText);
    }
    if (!m_strItemDescription.isEmpty()) {
        painter.setFont(font());
        DrawPanelText(painter, style(), DescriptionRect(), flags | (both ? Qt::AlignTop : Qt::AlignVCenter),
                      descriptionColor, m_strItemDescription);
    }
}

}  // namespace Corvane
