#pragma once

#include <QRadioButton>

namespace CorvaGUIToolkit {

// A radio button of the toolkit's look.
class CRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CRadioButton(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
