#pragma once

#include <QPointer>

#include "CorvaGUIToolkit/Menu.h"

namespace Corvane {

class CResolutionMenu;

// The title's "&View" menu: the window sizes of the title's resolution menu
// (the same entries, so both show one check mark), the operation pages that
// the control panel offers, and the plug-ins' own windows. It is rebuilt
// whenever the control panel's choice of pages may have changed. GUI thread.
class CViewMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    // resolutionMenu may be null.
    CViewMenu(CResolutionMenu* resolutionMenu, QWidget* parent);

public slots:
    void OnMenuShowPage();
    void OnShowAuxiliaryScreen();
    void OnControlPanelManagerChanged();

private:
    void AddOperationPages();
    void AddAuxiliaryWindows();

    QPointer<CResolutionMenu> m_pResolutionMenu;
};

}  // namespace Corvane
