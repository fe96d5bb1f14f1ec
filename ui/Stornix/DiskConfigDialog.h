#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Corvane {

// The fixed-size dialog that hosts the disk management page; the page is
// built with the dialog, so each opening reads the recorder's disks afresh.
class CDiskConfigDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDiskConfigDialog(QWidget* parent = nullptr);
};

}  // namespace Corvane
