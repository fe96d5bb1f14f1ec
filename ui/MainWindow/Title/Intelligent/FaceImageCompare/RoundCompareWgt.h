#pragma once

#include <QWidget>

namespace CorvaGUIToolkit {
class CLabel;
}

namespace Corvane {

// The similarity dial: a red circle with "Similarity" and the value the
// comparison page writes into m_labelValue.
class CRoundCompareWgt : public QWidget
{
    Q_OBJECT

public:
    explicit CRoundCompareWgt(QWidget* parent = nullptr);

    CorvaGUIToolkit::CLabel* m_labelTitle;
    CorvaGUIToolkit::CLabel* m_labelValue;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceLabels();

    QColor m_circleColour;
};

}  // namespace Corvane
