#include "ui/CorvaApplication/InitAppControlSplashObjct.h"

#include <QCursor>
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

}  // namespace Corvane
