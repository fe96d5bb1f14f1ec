#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

namespace Corvane {

// The log page in a dialog of its own, 800 x 600, with a close button.
class CLogSearchWidget : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CLogSearchWidget(QWidget* parent);
};

}  // namespace Corvane
