#include "ui/MainWindow/Title/Intelligent/ReportPageResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitReportPagesQrc()
{
    Q_INIT_RESOURCE(ReportPages);
}

namespace Corvane {

void InitReportPageResources()
{
    static const bool registered = (InitReportPagesQrc(), true);
    Q_UNUSED(registered);
}

}  // namespace Corvane
