#pragma once

#include <QPointer>

#include "CorvaGUIToolkit/Menu.h"

class QAction;

namespace CorvaGUIToolkit {
class CMenuStyleWidget;
}

namespace Corvane {

// The title's "&System Switching" menu: the main window shows either the
// client's own pages (the video management system, 0) or the embedded
// access-control client (1). Choosing the other system reports it; choosing
// the current one does nothing. After the guide has run, a tip under the
// menu's entry in the menu bar points the operator at it. GUI thread.
class CSystemSwitchingMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CSystemSwitchingMenu(QWidget* parent);

    int GetCurrentSystem() const { return m_nCurrentSystem; }
    QAction* GetVideoSystemAction() const { return m_pVideoSystemAction; }
    QAction* GetAccessControlSystemAction() const { return m_pAccessControlSystemAction; }
    // Null until the tip was first shown.
    CorvaGUIToolkit::CMenuStyleWidget* GetGuideTip() const;

signals:
    void SignalChangeSystem(int iSystemType);

public slots:
    void OnOpenVideoSystem();
    void OnOpenAccessControlSystem();
    void OnShowTipAfterGuide();

private:
    void SwitchTo(int system);

    QAction* m_pVideoSystemAction = nullptr;
    QAction* m_pAccessControlSystemAction = nullptr;
    int m_nCurrentSystem = 0;
    QPointer<CorvaGUIToolkit::CMenuStyleWidget> m_pGuideTip;
};

}  // namespace Corvane
