#pragma once

#include <QSpinBox>

namespace CorvaGUIToolkit {

// A spin box of the toolkit's look.
class CSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CSpinBox(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
