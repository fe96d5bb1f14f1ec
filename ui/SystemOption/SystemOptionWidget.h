#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"
#include "ui/SystemOption/SystemOptionType.h"

// The client's options dialog, opened on one of its pages; run modally.
class CSystemOptionWidget : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    CSystemOptionWidget(QWidget* parent, SystemOptionType::Type type);

    SystemOptionType::Type GetOptionType() const { return m_eType; }

private:
    const SystemOptionType::Type m_eType;
};
