#pragma once

#include <QPointer>

#include "CorvaGUIToolkit/Menu.h"

class CAlarmIOControlDialog;
class CBasePlayWnd;
class CEmailMgrDialog;
class CWiperConfig;

namespace Corvane {

// The title's "&Tools" menu: the management pages, then the device tools
// (arming, alarm outputs, wipers, time synchronisation), the local video
// player, the alarm-log tools and the e-mail queue. The management pages
// are read once, when the menu is made. GUI thread.
class CToolMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CToolMenu(QWidget* parent);
    ~CToolMenu() override;

signals:
    // "Player": the title opens its one local video player.
    void SignalOpenPlayer();
    // The client is closing; a running broadcast dialog lets go.
    void SignalCloseApp();

public slots:
    void OnMenuShowPage();
    void OnMenuDeviceSetalarm();
    void OnMenuIOControl();
    void OnMenuWiper();
    void OnMenuSyic();
    void OnQueueShow();
    void OnMenuLocalLogExportTool();
    void OnMenuLocalLogImportTool();
    // Not in the menu: for callers through the meta-object system.
    void OnBroadCast();
    void OnMenuOpenPlayer();
    void OnAbstractPlayBack();
    void OnMenu1VS1Cmp();
    void OnOpenSoftKeyboard();

private:
    void AddManagementPages();
    QWidget* ParentWindow() const;

    QPointer<CAlarmIOControlDialog> m_pIOControlDialog;
    QPointer<CWiperConfig> m_pWiperDialog;
    QPointer<CEmailMgrDialog> m_pEmailDialog;
    QPointer<CBasePlayWnd> m_pPlayer;
};

}  // namespace Corvane
