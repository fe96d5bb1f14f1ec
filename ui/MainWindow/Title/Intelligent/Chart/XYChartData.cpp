#include "ui/MainWindow/Title/Intelligent/Chart/XYChartData.h"

namespace Ravador {

void CXYChartData::Reset()
{
    m_vecXItems.clear();
    m_strXAxisTitle.clear();
    m_strYAxisTitle.clear();
    CChartData::Reset();
}

}  // namespace Ravador
