#pragma once

#include <QToolButton>

class CSliderFrame;

// The speed button of a player bar: a press pops the speed slider up above
// it, or hides it when shown. The button shows the speed chosen and passes
// the slider's steps on.
class CPlayButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CPlayButton(QWidget* parent = nullptr);

    void HideSliderFrame();
    void PopupSliderFrame();
    // Slider and text back to normal ("1x"), without a step signal: the
    // owner calls it when the playback is at normal speed already.
    void ReSetToNomarlStatus();
    CSliderFrame* SliderFrame() const { return m_pSliderFrame; }

public slots:
    void OnSlow(int iValue, int iPos);
    void OnFast(int iValue, int iPos);
    void OnNormal();

signals:
    void SignalSlow(int iPos);
    void SignalFast(int iPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CSliderFrame* m_pSliderFrame = nullptr;
};
