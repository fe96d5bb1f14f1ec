#include "ui/MainWindow/Title/Intelligent/Chart/ChartData.h"

namespace Ravador {

CChartData::~CChartData() = default;

void CChartData::Reset()
{
    m_strTitle.clear();
}

}  // namespace Ravador
