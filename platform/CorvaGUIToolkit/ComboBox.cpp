#include "CorvaGUIToolkit/ComboBox.h"

#include <algorithm>

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace CorvaGUIToolkit {

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) {}

void CComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& data)
{
    addItem(text, data);
    if (!toolTip.isEmpty())
        setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

bool CComboBox::ShowsPlaceholder() const
{
    return !isEditable() && currentIndex() < 0 && !placeholderText().isEmpty();
}

namespace {

// Where the closed box draws its text: the edit field, less the icon.
QRect TextField(const QComboBox& box, const QStyleOptionComboBox& option)
{
    QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    if (!option.currentIcon.isNull())
        field.setLeft(field.left() + option.iconSize.width() + 4);
    // The style draws the label one pixel inside the field on either side.
    return field.adjusted(1, 0, -1, 0);
}

}  // namespace

QString CComboBox::WholeText(const QStyleOptionComboBox& option) const
{
    return ShowsPlaceholder() ? placeholderText() : option.currentText;
}

QString CComboBox::ShownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = WholeText(option);
    const int room = TextField(*this, option).width();
    // Weighed in whole pixels, as the box's size hint and the layouts weigh it.
    return fontMetrics().horizontalAdvance(text) <= room ? text : fontMetrics().elidedText(text, Qt::ElideRight, room);
}

int CComboBox::WholeTextWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Measured on a box wide enough for the style to lay out its parts, which
    // take the same room at every width.
    option.rect.setWidth(std::max(option.rect.width(), 400));
    return option.rect.width() - TextField(*this, option).width() + fontMetrics().horizontalAdvance(WholeText(option));
}

void CComboBox::KeepShownTextWhole(int mostWidth)
{
    if (m_iMostTextWidth == 0)
        connect(this, &QComboBox::currentTextChanged, this, &QWidget::updateGeometry);
    m_iMostTextWidth = mostWidth;
    updateGeometry();
}

QSize CComboBox::minimumSizeHint() const
{
    QSize least = QComboBox::minimumSizeHint();
    if (m_iMostTextWidth > 0)
        least.setWidth(std::max(least.width(), std::min(WholeTextWidth(), m_iMostTextWidth)));
    return least;
}

// Qt's own painting with the text cut to the field, where it would clip it.
// Qt paints a placeholder with the palette's placeholder brush, which this Qt
// leaves without a pattern (nothing shows): it is painted in its colour here.
void CComboBox::paintEvent(QPaintEvent* event)
{
    if (isEditable() || (currentIndex() < 0 && !ShowsPlaceholder())) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (ShowsPlaceholder())
        option.palette.setBrush(QPalette::ButtonText, QBrush(option.palette.placeholderText().color()));
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace CorvaGUIToolkit
