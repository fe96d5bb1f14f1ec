#pragma once

#include "ui/CorvaApplication/SystemStatus/StateLabel.h"

// The status label of the computer's CPU usage.
class CCPULabel : public CStateLabel
{
    Q_OBJECT

public:
    explicit CCPULabel(QWidget* parent = nullptr);
};
