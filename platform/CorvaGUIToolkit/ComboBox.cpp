#include "CorvaGUIToolkit/ComboBox.h"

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

QString CComboBox::ShownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (!option.currentIcon.isNull())
        field.setLeft(field.left() + option.iconSize.width() + 4);
    const QString text = ShowsPlaceholder() ? placeholderText() : option.currentText;
    // The style draws the label one pixel inside the field on either side.
    return fontMetrics().elidedText(text, Qt::ElideRight, field.width() - 2);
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
