#pragma once

namespace Ravador {

// A small overview box a chart may carry; the chart owns it.
class CChartSmallBox
{
public:
    virtual ~CChartSmallBox();
};

}  // namespace Ravador
