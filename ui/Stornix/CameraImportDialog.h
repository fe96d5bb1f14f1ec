#pragma once

#include "ui/Stornix/RecorderHostDialog.h"

namespace Corvane {

// The channel management page's host dialog, with a single "Close" button.
class CCameraImportDialog : public CRecorderHostDialog
{
    Q_OBJECT

public:
    explicit CCameraImportDialog(QWidget* parent = nullptr);
};

}  // namespace Corvane
