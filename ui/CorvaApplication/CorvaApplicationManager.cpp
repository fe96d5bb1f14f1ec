#include "ui/CorvaApplication/CorvaApplicationManager.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

// The screen-lock pictures are compiled into this library; a static library's
// resources are registered only when something refers to them. The lock bar
// and the lock dialog reach the manager before they load any of them.
static void InitScreenLockResources()
{
    Q_INIT_RESOURCE(ScreenLock);
}

namespace Corvane {

CCorvaApplicationManager::CCorvaApplicationManager()
{
    InitScreenLockResources();
}

CCorvaApplicationManager::~CCorvaApplicationManager() = default;

void CCorvaApplicationManager::SetLockState(const SoftWare::LockState& state)
{
    if (state == m_eLockState)
        return;
    m_eLockState = state;
    if (state == SoftWare::Locked) {
        QGuiApplication::setOverrideCursor(
            QCursor(QPixmap(QStringLiteral(":/Corvane/Toolbar/Images/Public/Control/Toolbar/LockCursor.png")), 0, 0));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace Corvane
