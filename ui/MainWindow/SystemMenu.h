#pragma once

#include <QPointer>

#include "CorvaGUIToolkit/Menu.h"

class QAction;

namespace Corvane {

class CUnavailableToolDialog;

// The title's "&System" menu: the title's lock action, switching the user and
// the import and export of the client's configuration. It also answers the
// timed backup when the backup path cannot be used. GUI thread.
class CSystemMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    CSystemMenu(QAction* lockAction, QWidget* parent);

signals:
    void SignalError(bool bSucc);

public slots:
    void OnSwitchUser();
    void OnImportConfigFile();
    void OnExportConfigFile();
    // The PC-based recorder edition: the recorder's factory configuration,
    // then a reboot; the client's own databases follow at its next start.
    void OnRestoreDefaultPara();
    void OnDoorControl(uint nEntity, int nType, bool bOpen);
    void OnShowError(bool bSucc);
    void OnAutoBackParamsConfig();
    void OnAutoBackupPathInvalid(QString strInfo);

private:
    QWidget* ParentWindow() const;
    // Asks whether to end the running broadcast and voice talk and ends
    // them; false when the user wants them kept.
    bool StopTalksForSwitch();
    bool HasConfigFileRight() const;
    void RunUnavailable(const QString& title);

    QPointer<CUnavailableToolDialog> m_pAutoBackupDlg;
};

}  // namespace Corvane
