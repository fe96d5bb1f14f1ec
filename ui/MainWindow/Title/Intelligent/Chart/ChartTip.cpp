#include "ui/MainWindow/Title/Intelligent/Chart/ChartTip.h"

namespace Ravador {

CChartTip::~CChartTip() = default;

}  // namespace Ravador
