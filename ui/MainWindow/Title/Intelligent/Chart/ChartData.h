#pragma once

#include <cstdint>
#include <string>

namespace Ravador {

// What every chart keeps besides its series: attribute flags, title, unit name.
class CChartData
{
public:
    // Bit n of the flags stands for attribute n; the reports use those named here.
    enum ChartAttribute : unsigned
    {
        Attribute1 = 1,
        Attribute2 = 2,
        Attribute3 = 3,
        Attribute4 = 4,  // set by range labels and by the pages' period labels
        Attribute5 = 5,  // a title is set
        Attribute7 = 7,  // a unit name is set
        AttributeCount = 32
    };

    virtual ~CChartData();
    // Empties the title; flags and unit name stay.
    virtual void Reset();

    uint32_t m_uAttributes = 0;
    std::string m_strTitle;
    std::string m_strUnitName;
};

}  // namespace Ravador
