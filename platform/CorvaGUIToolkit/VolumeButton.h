#pragma once

#include <QIcon>
#include <QToolButton>

class QFrame;
class QSlider;
class QMouseEvent;

namespace CorvaGUIToolkit {

// The sound button of a player bar: a press asks to turn the sound on or off,
// and once it is on a volume slider pops up above the button. It asks only:
// the owner turns the sound and then sets the look with OpenSound() or
// CloseSound(), so a refused sound never looks on.
class CVolumeButton : public QToolButton
{
    Q_OBJECT
    // The two looks, which a style sheet may replace (qproperty-m_iconOpen).
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenIcon WRITE SetOpenIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseIcon WRITE SetCloseIcon)

public:
    static constexpr int kMaxVolume = 100;

    explicit CVolumeButton(QWidget* parent = nullptr);

    // The look only; no signal.
    void OpenSound();
    void CloseSound();
    bool IsSoundOpen() const { return m_bSoundOpen; }

    // Moves the slider without a signal.
    void SetVolumeValue(int value);
    int GetVolumeValue() const;
    // The slider's range; the value is kept inside it without a signal.
    void SetVolumnRange(int minimum, int maximum);
    int GetVolumeMinimum() const;
    int GetVolumeMaximum() const;

    QIcon GetOpenIcon() const { return m_iconOpen; }
    void SetOpenIcon(const QIcon& icon);
    QIcon GetCloseIcon() const { return m_iconClose; }
    void SetCloseIcon(const QIcon& icon);

    void PopupSlider();
    void HideSlider();
    bool IsSliderShown() const;

signals:
    void SignalVolumeValueChanged(int iValue);
    // The sound asked for: true to open, false to close.
    void SignalSoundOpened(bool bOpen);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void UpdateLook();

    QFrame* m_pPopup = nullptr;
    QSlider* m_pSlider = nullptr;
    bool m_bSoundOpen = false;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

}  // namespace CorvaGUIToolkit
