#pragma once

#include <vector>

#include <QColor>
#include <QModelIndexList>
#include <QPointer>
#include <QWidget>

class QAbstractItemModel;

namespace CorvaGUIToolkit {

// A pie chart over cells of a model: each cell given to ReDrawChart is one
// slice, sized by its display value and filled with the colour it carries
// under ColourRole. Cells without a positive number or a colour are left out.
class CPieChartView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ColourRole = Qt::UserRole + 1;

    struct Slice
    {
        double value = 0;
        QColor colour;
    };

    explicit CPieChartView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);
    // The cells of the model to draw; animate is accepted for the callers and has no effect.
    void ReDrawChart(const QModelIndexList& cells, bool animate);
    const std::vector<Slice>& Slices() const { return m_vecSlices; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QAbstractItemModel> m_pModel;
    std::vector<Slice> m_vecSlices;
};

}  // namespace CorvaGUIToolkit
