#pragma once

#include <string>

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace corvane::test {

// The object names, joined by spaces, of the shown one-line labels, buttons
// with a text and date or time fields of a form that are narrower than their
// text needs; empty when every text shows whole.
inline std::string CutTexts(const QWidget& form)
{
    QStringList cut;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const bool text = (label && !label->wordWrap()) || (button && !button->text().isEmpty()) ||
                          qobject_cast<const QDateTimeEdit*>(widget);
        if (text && widget->isVisibleTo(&form) && widget->width() < widget->sizeHint().width())
            cut << widget->objectName();
    }
    return cut.join(QLatin1Char(' ')).toStdString();
}

}  // namespace corvane::test
