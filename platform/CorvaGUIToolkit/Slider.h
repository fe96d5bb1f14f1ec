#pragma once

#include <QSlider>

namespace CorvaGUIToolkit {

// A slider of the toolkit's look; on request it shows its value as a tool
// tip while the operator drags it, since a bare groove tells no number.
class CSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CSlider(QWidget* parent = nullptr);

    void SetToolTipVisible(bool visible);
    bool IsToolTipVisible() const;

private:
    void OnSliderMoved(int value);

    bool m_bToolTipVisible = false;
};

}  // namespace CorvaGUIToolkit
