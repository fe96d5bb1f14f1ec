#include "ui/MainWindow/Title/Intelligent/Chart/ChartSmallBox.h"

namespace Ravador {

CChartSmallBox::~CChartSmallBox() = default;

}  // namespace Ravador
