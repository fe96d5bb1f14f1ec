#pragma once

#include <QCheckBox>

namespace CorvaGUIToolkit {

// A check box of the toolkit's look.
class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
