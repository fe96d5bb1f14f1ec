#pragma once

#include <QApplication>
#include <QLabel>
#include <QPoint>
#include <QRect>

namespace corvane::test {

// The tooltip on screen, if any; Qt shows it as a label window of its own.
inline QLabel* ShownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "qtooltip_label" && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    }
    return nullptr;
}

// A widget's place on screen.
inline QRect GlobalRect(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

}  // namespace corvane::test
