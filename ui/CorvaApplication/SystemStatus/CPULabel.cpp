#include "ui/CorvaApplication/SystemStatus/CPULabel.h"

CCPULabel::CCPULabel(QWidget* parent) : CStateLabel(parent)
{
    m_nKind = KindCpu;
}
