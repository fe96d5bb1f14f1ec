#include "ui/LocalLog/LogImportAndExportWidget.h"

#include "ui/LocalLog/LocalLogExport.h"

namespace Corvane {

CLogImportAndExportWidget::CLogImportAndExportWidget(QWidget* parent, bool bExport)
    : CorvaGUIToolkit::CBaseDialog(parent)
{
    m_pFrame = new CLocalLogExport(GetSetUpUiWidget(), bExport);
    SetContentWnd(m_pFrame);
    SetTitle(bExport ? tr("Search Alarm Log") : tr("Open Alarm Log"));
    setFixedSize(1024, 768);
    SetCloseBtnVisible(true);
}

bool CLogImportAndExportWidget::IsExport() const
{
    return m_pFrame->IsExport();
}

}  // namespace Corvane
