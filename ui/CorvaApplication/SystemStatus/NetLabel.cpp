#include "ui/CorvaApplication/SystemStatus/NetLabel.h"

CNetLabel::CNetLabel(QWidget* parent) : CStateLabel(parent)
{
    m_nKind = KindNetwork;
}
