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

signals:
    // The value the operator settled on: the handle let go, or a click or
    // key that moved it by a step; never while the handle is dragged.
    void SignalValueChangedReleased(int value);

private:
    void OnSliderMoved(int value);
    void OnActionTriggered(int action);

    bool m_bToolTipVisible = false;
};

}  // namespace CorvaGUIToolkit
