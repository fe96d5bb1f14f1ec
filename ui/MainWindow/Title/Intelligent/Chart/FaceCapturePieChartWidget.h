#pragma once

#include <QColor>
#include <QPointF>
#include <QVector>
#include <QWidget>

class QRectF;

namespace Corvane {

// One slice: its colour and its amount, in the unit of the pie's total.
struct ColorAndValue
{
    QColor color;
    double value = 0;
};

// The face-capture page's shares as a pie painted by hand: slices clockwise
// from twelve o'clock, a percentage inside each slice of at least 1 %.
class CFaceCapturePieChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFaceCapturePieChartWidget(QWidget* parent);

    // Angle in degrees as Qt's arcs count it: 0 at three o'clock, counter-clockwise positive.
    QPointF FindEllipseCoords(const QRectF& rect, double angle) const;
    QPointF FindTextPosition(const QRectF& rect, double angle) const;

public slots:
    // Repaints at once; the page passes the sum of the values as the total.
    void SetMaxValue(double dMaxValue, const QVector<Corvane::ColorAndValue>& vsValue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateFreeSize();

    double m_dCurrentValue = 0;
    double m_dMaxValue = 100;
    int m_iFreeWidth = 0;
    int m_iFreeHeight = 0;
    QColor m_colorCurrent = Qt::red;
    QVector<ColorAndValue> m_vecValues;
};

}  // namespace Corvane
