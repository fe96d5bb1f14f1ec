#include "ui/SystemOption/SystemOptionWidget.h"

CSystemOptionWidget::CSystemOptionWidget(QWidget* parent, SystemOptionType::Type type)
    : CUnavailableToolDialog(tr("System Option"), parent), m_eType(type)
{
}
