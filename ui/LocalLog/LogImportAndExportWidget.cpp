#include "ui/LocalLog/LogImportAndExportWidget.h"

namespace Corvane {

CLogImportAndExportWidget::CLogImportAndExportWidget(QWidget* parent, bool bExport)
    : CUnavailableToolDialog(bExport ? tr("Search Alarm Log") : tr("Open Alarm Log"), parent), m_bExport(bExport)
{
}

}  // namespace Corvane
