#include "ui/CorvaApplication/SystemStatus/MemLabel.h"

CMemLabel::CMemLabel(QWidget* parent) : CStateLabel(parent)
{
    m_nKind = KindMemory;
}
