#include "ui/LocalLog/LocalLogAlarmPictureDialog.h"

#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace Corvane {

CLocalLogAlarmPictureDialog::CLocalLogAlarmPictureDialog(QWidget* parent) : CorvaGUIToolkit::CBaseDialog(parent)
{
    m_pAlarmPictureWnd = new CAlarmPictureWnd(GetSetUpUiWidget());
    m_pAlarmPictureWnd->SetPictureScaleOrigin(true);
    SetContentWnd(m_pAlarmPictureWnd);
    SetCloseBtnVisible(true);
    SetTitle(tr("Alarm Picture"));
    setFixedSize(800, 600);
}

void CLocalLogAlarmPictureDialog::SetAlarmParameter(int iUserID, const std::string& strUrl, unsigned int uiChannel)
{
    m_pAlarmPictureWnd->SetAlarmParameter(iUserID, strUrl, uiChannel);
}

}  // namespace Corvane
