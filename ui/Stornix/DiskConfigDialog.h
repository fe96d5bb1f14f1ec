#pragma once

#include "ui/Stornix/RecorderHostDialog.h"

namespace Corvane {

// The disk management page's host dialog; it keeps the toolkit's confirm button.
class CDiskConfigDialog : public CRecorderHostDialog
{
    Q_OBJECT

public:
    explicit CDiskConfigDialog(QWidget* parent = nullptr);
};

}  // namespace Corvane
