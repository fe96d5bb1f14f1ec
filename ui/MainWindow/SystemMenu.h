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
    void OnImportDataFromPortalis();
    void OnExportDataToVideoWallClient();
    void OnDoorControl(uint nEntity, int nType, bool bOpen);
    void OnShowError(bool bSucc);
    void OnAutoBackParamsConfig();
    void OnAutoBackupPathInvalid(QString strInfo);

public:
    // The synchronisation with the access-control client, run on the global
    // thread pool behind the wait dialog; there is nothing to fetch yet.
    void OnSynTask();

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
