#include "ui/Public/PublicWidget/DrawLabel.h"

#include <QPainter>
#include <QStyle>

#include "ui/Public/PublicWidget/PaintedTextFlags.h"

namespace Corvane {

namespace {

constexpr int kInnerMargin = 2;
constexpr int kBandsGap = 19;
constexpr int kTitlePixelSize = 25;
constexpr int kDescriptionPixelSize = 20;
const QColor kDrawLabelDescriptionColor(143, 143, 143);

QFont BoldFont(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    return font;
}

void DrawLabelText(QWidget& widget, QPainter& painter, const QRect& rect, int flags, const QFont& font,
                   const QColor& color, const QString& text)
{
    painter.setFont(font);
    painter.setPen(color);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.style()->drawItemText(&painter, rect, flags, palette, true, text, QPalette::NoRole);
}

}  // namespace

CDrawLabel::CDrawLabel(QWidget* parent) : CorvaGUIToolkit::CLabel(parent) {}

void CDrawLabel::SetItemText(const QString& text)
{
    m_strItemText = text;
}

void CDrawLabel::SetItemDescription(const QString& description)
{
    m_strItemDescription = description;
}

QColor CDrawLabel::GetColor() const
{
    return m_qColor;
}

void CDrawLabel::SetColor(const QColor& color)
{
    m_qColor = color;
}

CDrawLabel::TextLayout CDrawLabel::GetTextLayout() const
{
    const QRect inner = contentsRect().adjusted(kInnerMargin, kInnerMargin, -kInnerMargin, -kInnerMargin);
    // The title's direction holds for the description too.
    const int flags = PaintedTextFlags(m_strItemText);
    TextLayout layout;
    if (!m_strItemText.isEmpty() && !m_strItemDescription.isEmpty()) {
        const int bands = inner.height() - 20;
        const int titleHeight = 3 * bands / 7;
        layout.rcTitle = QRect(inner.left(), inner.top(), inner.width(), titleHeight);
        layout.rcDescription = QRect(inner.left(), inner.top() + titleHeight + kBandsGap, inner.width(), 4 * bands / 7);
        layout.nTitleFlags = flags | Qt::AlignBottom | Qt::TextSingleLine;
        layout.nDescriptionFlags = flags | Qt::AlignTop;
    } else if (!m_strItemText.isEmpty()) {
        layout.rcTitle = inner;
        layout.nTitleFlags = flags | Qt::AlignVCenter | Qt::TextSingleLine;
    } else if (!m_strItemDescription.isEmpty()) {
        layout.rcDescription = inner;
        layout.nDescriptionFlags = flags | Qt::AlignVCenter;
    }
    return layout;
}

void CDrawLabel::paintEvent(QPaintEvent* event)
{
    {
        const TextLayout layout = GetTextLayout();
        QPainter painter(this);
        if (!m_strItemText.isEmpty())
            DrawLabelText(*this, painter, layout.rcTitle, layout.nTitleFlags, BoldFont(font(), kTitlePixelSize),
                          m_qColor, m_strItemText);
        if (!m_strItemDescription.isEmpty())
            DrawLabelText(*this, painter, layout.rcDescription, layout.nDescriptionFlags,
                          BoldFont(font(), kDescriptionPixelSize), kDrawLabelDescriptionColor, m_strItemDescription);
    }
    CorvaGUIToolkit::CLabel::paintEvent(event);
}

}  // namespace Corvane
