#pragma once

#include "ui/CorvaApplication/SystemStatus/StateLabel.h"

// The status label of the computer's network usage.
class CNetLabel : public CStateLabel
{
    Q_OBJECT

public:
    explicit CNetLabel(QWidget* parent = nullptr);
};
