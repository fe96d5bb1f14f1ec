#pragma once

#include <functional>

#include <QPointer>

#include "CorvaGUIToolkit/Menu.h"

class QAction;

namespace Corvane {

class CAutoBackupDlg;

// The title's "&System" menu: the title's lock action, switching the user and
// the import and export of the client's configuration, which run on the
// thread pool behind a wait dialog. It also answers the timed backup when the
// backup path cannot be used. GUI thread.
class CSystemMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    // Asks for the configuration file: the dialog's parent, caption and
    // filter; save asks for a name to write. Empty when none is given.
    using FileNameProvider =
        std::function<QString(QWidget* parent, const QString& caption, const QString& filter, bool save)>;

    CSystemMenu(QAction* lockAction, QWidget* parent);

    // The file dialogs by default.
    void SetFileNameProvider(FileNameProvider provider);

signals:
    void SignalError(bool bSucc);

public slots:
    void OnSwitchUser();
    void OnImportConfigFile();
    void OnExportConfigFile();
    // The PC-based recorder edition: the recorder's factory configuration,
    // then a reboot; the client's own databases follow at its next start.
    void OnRestoreDefaultPara();
    void OnImportDataFromPortalis();
    void OnExportDataToVideoWallClient();
    void OnDoorControl(uint nEntity, int nType, bool bOpen);
    void OnShowError(bool bSucc);
    void OnAutoBackParamsConfig();
    void OnAutoBackupPathInvalid(QString strInfo);

public:
    // The synchronisation with the access-control client, run on the global
    // thread pool behind the wait dialog: true when data was imported. No
    // access-control client is connected, so none ever is.
    bool OnSynTask();

private:
    QWidget* ParentWindow() const;
    // Asks whether to end the running broadcast and voice talk and ends
    // them; false when the user wants them kept.
    bool StopTalksForSwitch();
    bool HasConfigFileRight() const;
    // The notice or error box of a finished import or export, and its
    // operation-log entry either way.
    void ReportConfigFileResult(bool succeeded, const QString& successText, const QString& failureText, int logType,
                                const QString& answer = QString());

    QPointer<CAutoBackupDlg> m_pAutoBackupDlg;
    FileNameProvider m_fileNameProvider;
};

}  // namespace Corvane
