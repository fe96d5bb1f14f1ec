#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace CorvaGUIToolkit {

// An on/off switch drawn as one of two pictures, with an optional text over
// it. A click turns it over and reports the new state; setting the state from
// code is no click and reports nothing.
class CSwitchButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CSwitchButton(QWidget* parent = nullptr);

    // The pictures and texts of the two states; scaled, the picture fills the
    // button, otherwise it is drawn at its own size in the middle.
    void SetPixmapAndText(const QString& onPixmap, const QString& onText, const QString& offPixmap,
                          const QString& offText, bool scaled);
    bool GetOnorOff() const { return isChecked(); }
    void SetInitOnorOff(bool on) { setChecked(on); }

    QSize sizeHint() const override;

signals:
    void SignalClicked(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixOn;
    QPixmap m_pixOff;
    QString m_strOnText;
    QString m_strOffText;
    bool m_bScaled = false;
};

}  // namespace CorvaGUIToolkit
