#pragma once

#include <QStringList>

#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"

class QDate;

namespace Corvane {

// Base of the report charts' colour mixins: the X-axis labels of a period.
class CIntelligentTypeChartBase
{
public:
    // hourPoints chooses, for a daily report, labels at the end of each hour
    // ("01:00") over whole-hour ranges ("00:00-01:00"); date gives the month
    // of a monthly report.
    QStringList GetXAxisList(IntelligentType::IntelligentReportType type, const QDate& date, bool hourPoints) const;
};

}  // namespace Corvane
