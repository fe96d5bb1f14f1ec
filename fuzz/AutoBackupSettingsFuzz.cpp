// The automatic backup's stored settings, the one text of the ParamsConfig
// row of type 0, as the client reads them at start: the settings manager
// loads them, the backup service runs its start-up and timed rules over them
// at the moment the settings name, and the settings form shows them. Settings
// that load are stored again as they were read and must read back the same.
// The service writes only into a folder of the scratch folder: a stored
// folder elsewhere is replaced by one there before the rules run.

#include <string>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QTime>

#include "FuzzSupport.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "libFoundry/Singleton.h"
#include "logical/System/AutoBackupManager.h"
#include "logical/System/DatabaseSession/ParamsConfigSession.h"
#include "ui/MainWindow/Title/AutoBackupWidget.h"

namespace {

using corvane::AutoBackupParams;
using corvane::CAutoBackupManager;
using corvane::ParamsConfigSession;
using corvane::StruParamsConfig;

// Replaces the stored settings with content, as a start finds them.
void StoreSettings(const std::string& content)
{
    std::vector<StruParamsConfig> rows;
    ParamsConfigSession::Query(rows, std::string());
    for (const StruParamsConfig& row : rows) {
        if (row.paramsType == 0 && row.deviceGUID.empty()) {
            ParamsConfigSession::Update({0, content, std::string()});
            return;
        }
    }
    ParamsConfigSession::Insert({0, content, std::string()});
}

AutoBackupParams Load()
{
    CAutoBackupManager manager;
    manager.InitManager();
    AutoBackupParams params;
    manager.GetAutoBackupParams(params);
    return params;
}

bool Same(const AutoBackupParams& one, const AutoBackupParams& other)
{
    return one.enable == other.enable && one.weekdayMask == other.weekdayMask && one.time == other.time &&
           one.folder == other.folder && one.lastBackup == other.lastBackup;
}

std::string BackupFolder()
{
    return (corvane_fuzz::ScratchDir() + QStringLiteral("/backup")).toStdString();
}

// Inside the scratch folder, as far as the text tells.
bool InScratch(const std::string& folder)
{
    const std::string prefix = corvane_fuzz::ScratchDir().toStdString() + "/";
    return folder.compare(0, prefix.size(), prefix) == 0 && folder.find("..") == std::string::npos &&
           folder.find('\0') == std::string::npos;
}

// The start-up rule, then the timed rule at the moment the settings name on
// a Monday, then the folder test.
void RunRules(CAutoBackupManager& store, const AutoBackupParams& params)
{
    const QTime chosen = QTime::fromString(QString::fromStdString(params.time), QStringLiteral("hh:mm:ss"));
    const QDateTime now(QDate(2024, 3, 4), chosen.isValid() ? chosen : QTime(0, 0));
    corvane::CDataBaseBackup service;
    service.SetParamsStore(&store);
    service.SetClock([now] { return now; });
    service.SetFreeSpaceProbe([](const QString&) { return qint64(1) << 40; });
    service.CheckNeedBackup();
    service.CheckBackup();
    service.CheckBackupPathValid(true);
    AutoBackupParams after;
    store.GetAutoBackupParams(after);
    if (after.lastBackup != params.lastBackup && after.lastBackup != now.toSecsSinceEpoch())
        corvane_fuzz::Fail(QStringLiteral("the last backup became a time that is neither the stored one nor now"));
}

void ShowForm()
{
    CAutoBackupManager* shared = Foundry::CSingleton<CAutoBackupManager>::Instance();
    shared->UninitManager();
    shared->InitManager();
    Corvane::CAutoBackupWidget form(nullptr);
    if (form.GetWeekday() & ~0x7F)
        corvane_fuzz::Fail(QStringLiteral("the form shows a day past Sunday"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    StoreSettings(content);
    AutoBackupParams params = Load();
    CAutoBackupManager manager;
    manager.InitManager();
    // What a row gives holds no field separator: it is stored whole.
    manager.SetAutoBackupParams(params);
    if (!Same(Load(), params))
        corvane_fuzz::Fail(QStringLiteral("stored settings do not read back as they were read"));
    if (!InScratch(params.folder)) {
        params.folder = BackupFolder();
        manager.SetAutoBackupParams(params);
    }
    RunRules(manager, params);
    ShowForm();
    return 0;
}
