// Pictures the live-view page's PTZ panel for docs/screenshots: its three
// tabs, its preset and patrol-point dialogs and the PTZ dialog of the event
// pages, over the panel tests' site. How to run it: CMakeLists.txt beside.
#include <gtest/gtest.h>

#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaPlayWindow/ui/PTZ/InputPresetInfoDlg.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlDialog.h"
#include "LiveViewPtzSite.h"
#include "support/Screenshot.h"

namespace ptz_panel_pictures {

using PtzPanelPictures = live_view_ptz_site::LiveViewPtzSiteTest;

TEST_F(PtzPanelPictures, TabsAndDialogs)
{
    m_view->move(0, 0);
    PlayDome();
    CorvaGUIToolkit::CTabWidget* tabs = Ui().m_pTabWidget;
    const char* const names[] = {"ptz-panel-preset-tab", "ptz-panel-pattern-tab", "ptz-panel-patrol-tab"};
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        Advance(40);
        corvane::test::Screenshot(QString::fromLatin1(names[tab]), m_view);
    }

    tabs->setCurrentIndex(0);
    Ui().m_pTreeViewPreset->setCurrentIndex(Ui().m_pTreeViewPreset->GetIndex(1, 1));
    CInputPresetInfoDlg preset(m_view->PtzPanel(), false);
    preset.SetTitle(QObject::tr("Modify Preset"));
    preset.SetName(QStringLiteral("Reception"));
    CPTZControlWnd::MoveWndAtSuitedPos(m_view->PtzPanel(), &preset);
    corvane::test::Screenshot(QStringLiteral("ptz-preset-dialog"), &preset);
    preset.hide();

    // The patrol-point dialog as a click on the patrol table's add row opens it.
    tabs->setCurrentIndex(2);
    CorvaGUIToolkit::CDialogScript::Push({QString(), QDialog::Rejected, [](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              corvane::test::Screenshot(QStringLiteral("ptz-patrol-point-dialog"),
                                                                        &dialog);
                                          }});
    CorvaGUIToolkit::CTableWidget* patrol = Ui().m_pTreeViewPatrol;
    emit patrol->SignalClicked(patrol->GetIndex(patrol->TopLevelItemCount() - 1, 0),
                               CorvaGUIToolkit::ActionIconRole);

    CPTZControlDialog dialog(m_view);
    dialog.GetPtzControlWnd()->SetCamera(m_view->PtzPanel()->m_pPTZControl->m_pCamera, std::string());
    dialog.setModal(false);
    dialog.GetPtzControlWnd()->SetEnableControl(true);
    dialog.move(m_view->mapToGlobal(QPoint(m_view->width() + 10, 0)));
    corvane::test::Screenshot(QStringLiteral("ptz-event-page-dialog"), &dialog);
}

}  // namespace ptz_panel_pictures
