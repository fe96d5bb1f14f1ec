#pragma once

namespace Corvane::IntelligentType {

// The period of a report; any other value is no report type.
enum IntelligentReportType
{
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Yearly = 4,
};

}  // namespace Corvane::IntelligentType
