#include "ui/CorvaApplication/InitAppControlSplashObjct.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>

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

}  // namespace Corvane
