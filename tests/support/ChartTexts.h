#pragma once

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

#include "ChartDirector/QChartViewer.h"

namespace corvane::test {

// The texts a chart viewer's scene shows (titles, axis labels), as drawn.
inline QStringList ShownChartTexts(const QChartViewer& viewer)
{
    QStringList texts;
    for (const QGraphicsItem* item : viewer.scene()->items()) {
        if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
            texts << text->toPlainText();
    }
    return texts;
}

// The shown texts, joined by spaces, that the chart cut to their room ("...").
inline std::string CutChartTexts(const QChartViewer& viewer)
{
    QStringList cut;
    for (const QString& text : ShownChartTexts(viewer)) {
        if (text.endsWith(QStringLiteral("...")))
            cut << text;
    }
    return cut.join(QLatin1Char(' ')).toStdString();
}

// Of the labels, in their order, those the viewer shows whole.
inline QStringList ShownChartLabels(const QChartViewer& viewer, const QStringList& labels)
{
    const QStringList shown = ShownChartTexts(viewer);
    QStringList whole;
    for (const QString& label : labels) {
        if (shown.contains(label))
            whole << label;
    }
    return whole;
}

// The step at which the shown labels follow each other back from the last
// label, 0 when they are not every n-th label counted back from the last.
inline int LabelStep(const QStringList& labels, const QStringList& shown)
{
    if (shown.isEmpty() || shown.back() != labels.back())
        return 0;
    const int step =
        shown.size() > 1 ? labels.indexOf(shown.back()) - labels.indexOf(shown[shown.size() - 2]) : labels.size();
    for (int i = 0; i < shown.size(); ++i) {
        if (labels.indexOf(shown[shown.size() - 1 - i]) != labels.size() - 1 - i * step)
            return 0;
    }
    return (labels.size() + step - 1) / step == shown.size() ? step : 0;
}

}  // namespace corvane::test
