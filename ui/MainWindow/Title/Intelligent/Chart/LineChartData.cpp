#include "ui/MainWindow/Title/Intelligent/Chart/LineChartData.h"

namespace Ravador {

void CLineChartData::Reset()
{
    m_vecLines.clear();
    CXYChartData::Reset();
}

}  // namespace Ravador
