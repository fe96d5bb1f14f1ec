#pragma once

#include <QComboBox>
#include <QImage>
#include <QRect>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace corvane::test {

// Where a grab of a window shows anything in the text field of one of its
// combo boxes: the pixels of the field that differ from the field's own
// background (its first pixel column), in the box's coordinates; null when
// the field is blank.
inline QRect InkInComboField(const QComboBox& combo, QWidget& window)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // The grab lays the window out first: the box's place is known after it.
    const QImage shown = window.grab().toImage();
    const QImage painted =
        shown.copy(QRect(combo.mapTo(&window, QPoint()), combo.size())).convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = field.top() + 1; y < field.bottom(); ++y) {
        const QRgb background = painted.pixel(field.left() + 1, y);
        for (int x = field.left() + 1; x < field.right(); ++x) {
            if (painted.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

}  // namespace corvane::test
