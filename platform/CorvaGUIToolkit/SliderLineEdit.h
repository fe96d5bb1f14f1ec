#pragma once

#include <QWidget>

namespace CorvaGUIToolkit {

class CLineEdit;
class CSlider;

// A slider with a number field beside it, the two kept in step within one
// range. A number typed outside the range is taken as the nearest end when
// editing ends.
class CSliderLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSliderLineEdit(QWidget* parent = nullptr);

    // Bounds given the wrong way round are swapped; the value is kept inside.
    void SetRange(int minimum, int maximum);
    void SetValue(int value);
    int GetValue() const;

signals:
    void SignalValueChanged(int value);

private:
    void OnEditingFinished();

    CSlider* m_pSlider = nullptr;
    CLineEdit* m_pEdit = nullptr;
};

}  // namespace CorvaGUIToolkit
