#include "ui/MainWindow/Title/Intelligent/Chart/MultiBarChartData.h"

namespace Ravador {

void CMultiBarChartData::Reset()
{
    m_vecBarItems.clear();
    CXYChartData::Reset();
}

}  // namespace Ravador
