#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Corvane {

// What a tool that this version does not offer yet shows when it is opened:
// a toolkit dialog with the tool's title and a line saying so. Modal tools
// run it with exec(), tool windows show() it; OK closes it either way.
class CUnavailableToolDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CUnavailableToolDialog(const QString& title, QWidget* parent);
};

}  // namespace Corvane
