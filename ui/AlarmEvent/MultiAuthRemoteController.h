#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

namespace Corvane {

// The door-request window as far as this version has it: a dialog that says
// door requests of multi-authentication are not available yet. GUI thread.
class CMultiAuthRemoteController : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CMultiAuthRemoteController(QWidget* parent);
};

}  // namespace Corvane
