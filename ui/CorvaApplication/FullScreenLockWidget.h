#pragma once

#include <QWidget>

#include "ui/CorvaApplication/CorvaApplicationManager.h"

class QGridLayout;
class QTimer;

namespace CorvaGUIToolkit {
class CToolPushButton;
}

namespace Corvane {

// The bar of buttons across the top of the screen while the main view is
// full screen: lock in place, leave full screen and, while the view cycles,
// page back and forth. Locked, it shows only the button that opens the
// unlock window. It hides itself once the pointer has left it.
class CFullScreenLockWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFullScreenLockWidget(QWidget* parent = nullptr);

    // Switches the buttons and the application's lock state; locking records
    // the screen under the pointer and does nothing without any screen.
    void SetLockState(const SoftWare::LockState& state);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    // Locks when unlocked; otherwise asks for the credentials that unlock.
    void OnFullScreenUnLock();
    void OnExitFullScreen();
    void OnTimeOut();
    void OnChangeCycleState(bool bCycleState);

private:
    CorvaGUIToolkit::CToolPushButton* m_pLockBtn = nullptr;
    CorvaGUIToolkit::CToolPushButton* m_pExitBtn = nullptr;
    QGridLayout* m_pLayout = nullptr;
    CorvaGUIToolkit::CToolPushButton* m_pNextBtn = nullptr;
    CorvaGUIToolkit::CToolPushButton* m_pPrevBtn = nullptr;
    QTimer* m_pTmrHide = nullptr;
    bool m_bCycleState = false;
};

}  // namespace Corvane
