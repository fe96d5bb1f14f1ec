#pragma once

#include <QFrame>

class CPlaySlider;

// The pop-up of the speed button: the speed slider in a small frame that
// closes on a press outside it.
class CSliderFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CSliderFrame(QWidget* parent = nullptr);

    CPlaySlider* Slider() const { return m_pSlider; }

    // Slider back to normal; tells the button by SignalNormal only.
    void ReSetToNomarlStatus();

signals:
    void SignalSlow(int iValue, int iPos);
    void SignalFast(int iValue, int iPos);
    void SignalNormal();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CPlaySlider* m_pSlider = nullptr;
};
