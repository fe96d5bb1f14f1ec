#pragma once

#include "ui/CorvaApplication/SystemStatus/StateLabel.h"

// The status label of the computer's memory usage.
class CMemLabel : public CStateLabel
{
    Q_OBJECT

public:
    explicit CMemLabel(QWidget* parent = nullptr);
};
