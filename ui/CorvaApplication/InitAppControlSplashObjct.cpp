#include "ui/CorvaApplication/InitAppControlSplashObjct.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"

namespace Corvane {

void CInitAppControlSplashObjct::PauseSplash()
{
    if (!m_pSplashScreen)
        return;
    m_pSplashScreen->hide();
    QGuiApplication::restoreOverrideCursor();
}

void CInitAppControlSplashObjct::RestoreSplash()
{
    if (!m_pSplashScreen)
        return;
    m_pSplashScreen->show();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

int CInitAppControlSplashObjct::ExecWithoutSplash(QDialog& dialog)
{
    PauseSplash();
    const int result = dialog.exec();
    RestoreSplash();
    return result;
}

bool CInitAppControlSplashObjct::ExecPortDialog(QDialog& dialog, const QString& conflictNotice)
{
    if (ExecWithoutSplash(dialog) == QDialog::Accepted)
        return true;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        conflictNotice, nullptr, false, false, false);
    return false;
}

}  // namespace Corvane
