// The super user adds an administrator at 10,000 cameras in 500 groups and
// 500 devices. Open: the add dialog made, its trees filled with the
// administrator's defaults; goal within 500 ms. Toggle: a click on the
// "Preview" type, unchecking and checking it in turn (10,000 camera records
// out or in, the camera tree shown again); goal within 100 ms. Save: the account and its about 120,000 records written;
// goal within twice SQLite's own one-transaction insert of the same rows into a table of the same shape, measured in
// the same run (Insert). Wall-clock times of the GUI thread (manual time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <sqlite3.h>

#include "BenchWidgets.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "support/CameraGroupsSite.h"
#include "support/FewPasswordRounds.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui/UserManage/UserConfigDialog/UserConfigDlg.h"

namespace {

const std::uint32_t kGroups = corvane_bench::RealOrSmoke(500u, 20u);
const std::uint32_t kCameras = corvane_bench::RealOrSmoke(10000u, 400u);
const int kDevices = corvane_bench::RealOrSmoke(500, 20);
const char* const kPassword = "Gate2025pass";

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

corvane::CUserConfig* Users()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

// The "Preview" row of the dialog's permission-type tree.
QModelIndex PreviewRow(CUserConfigDlg& dialog)
{
    QAbstractItemModel* types = dialog.findChild<QTreeView*>("m_pLeftTreeView")->model();
    return types
        ->match(types->index(0, 0), Qt::DisplayRole,
                CCorvaneUserCom::PermissionTypeToString(corvane::Permission::LiveView), 1, Qt::MatchExactly)
        .value(0);
}

void BM_OpenAddDialog(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
        state.SetIterationTime(SecondsSince(start));
        if (!PreviewRow(dialog).isValid())
            state.SkipWithError("no Preview row");
    }
}

void BM_PreviewToggle(benchmark::State& state)
{
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    const QModelIndex preview = PreviewRow(dialog);
    QAbstractItemModel* types = const_cast<QAbstractItemModel*>(preview.model());
    bool checked = true;
    for (auto _ : state) {
        checked = !checked;
        const auto start = std::chrono::steady_clock::now();
        types->setData(preview, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
        state.SetIterationTime(SecondsSince(start));
    }
}

std::size_t StoredRecords(const std::string& name)
{
    std::vector<corvane::Permission> permissions;
    const corvane::CUser* user = Users()->FindUserByName(name);
    if (user)
        user->GetAllPermissions(permissions);
    return permissions.size();
}

void BM_Save(benchmark::State& state)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
        dialog.findChild<QLineEdit*>("pUserName")->setText("night");
        dialog.findChild<QLineEdit*>("pPassword")->setText(kPassword);
        dialog.findChild<QLineEdit*>("pVerifyPassword")->setText(kPassword);
        const auto start = std::chrono::steady_clock::now();
        dialog.OnSaveBtnClicked();
        state.SetIterationTime(SecondsSince(start));
        rows = StoredRecords("night");
        const corvane::CUser* night = Users()->FindUserByName("night");
        if (dialog.result() != QDialog::Accepted || !night) {
            state.SkipWithError("the account was not saved");
            break;
        }
        Users()->DeleteUser(night->GetID());
    }
    state.counters["rows"] = double(rows);
}

// The administrator's default records, as the dialog builds them.
std::vector<corvane::Permission> DefaultRecords()
{
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    dialog.findChild<QLineEdit*>("pUserName")->setText("sample");
    dialog.findChild<QLineEdit*>("pPassword")->setText(kPassword);
    dialog.findChild<QLineEdit*>("pVerifyPassword")->setText(kPassword);
    dialog.OnSaveBtnClicked();
    std::vector<corvane::Permission> permissions;
    corvane::CUser* sample = Users()->FindUserByName("sample");
    if (sample) {
        sample->GetAllPermissions(permissions);
        Users()->DeleteUser(sample->GetID());
    }
    return permissions;
}

void BM_Insert(benchmark::State& state)
{
    const std::vector<corvane::Permission> records = DefaultRecords();
    QTemporaryDir folder;
    sqlite3* db = nullptr;
    sqlite3_open((folder.path() + "/insert.db").toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE UserPermission (UserID INTEGER NOT NULL, PermissionType INTEGER NOT NULL,"
                 " IParam INTEGER NOT NULL DEFAULT -1, Reserved INTEGER NOT NULL DEFAULT -1,"
                 " SParam TEXT NOT NULL DEFAULT '', DeviceGUID TEXT NOT NULL DEFAULT '');"
                 "CREATE INDEX UserPermissionUser ON UserPermission (UserID, PermissionType, IParam);"
                 "CREATE INDEX UserPermissionResource ON UserPermission (IParam, PermissionType);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO UserPermission (UserID, PermissionType, IParam, SParam, DeviceGUID)"
                       " VALUES (?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    const int user = 7;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const corvane::Permission& record : records) {
            sqlite3_bind_int(insert, 1, user);
            sqlite3_bind_int(insert, 2, record.type);
            sqlite3_bind_int(insert, 3, record.IParam);
            sqlite3_bind_text(insert, 4, record.SParam.c_str(), int(record.SParam.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 5, record.DeviceGUID.c_str(), int(record.DeviceGUID.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.SetIterationTime(SecondsSince(start));
        // As the save finds it: no rows but those of other accounts.
        sqlite3_exec(db, "DELETE FROM UserPermission", nullptr, nullptr, nullptr);
    }
    state.counters["rows"] = double(records.size());
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

using corvane_bench::RealOrSmoke;
BENCHMARK(BM_OpenAddDialog)->Iterations(RealOrSmoke(5, 1))->UseManualTime()->Unit(benchmark::kMillisecond);
// The smoke run unchecks and checks once.
BENCHMARK(BM_PreviewToggle)->Iterations(RealOrSmoke(10, 2))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Iterations(RealOrSmoke(3, 1))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert)->Iterations(RealOrSmoke(3, 1))->UseManualTime()->Unit(benchmark::kMillisecond);

// The site: 500 recorders of the maker behind the data controller, the cameras in groups, the super user logged in.
class CSite
{
public:
    CSite()
    {
        Foundry::CSingleton<corvane::CCustomConfig>::Instance()->Init(
            kGroups, kCameras, 256, corvane::CCustomConfig::kUnchanged, corvane::CCustomConfig::kUnchanged,
            corvane::CCustomConfig::kUnchanged, nullptr);
        m_notify->Start();
        Foundry::CSingleton<corvane::CSystemManager>::Instance()->InitManager();
        Users()->CreateUser("super", corvane::CUserConfig::PasswordDigest(kPassword), corvane::UserRole::SuperUser);
        Users()->UserLogin("super", corvane::CUserConfig::PasswordDigest(kPassword));
        simsite::CSite::Instance()->Reset();
        for (int device = 1; device <= kDevices; ++device) {
            simsite::DeviceInfo info;
            info.guid = "NVR-" + std::to_string(device);
            info.name = info.guid;
            info.address = "192.0.2." + std::to_string(device % 250 + 1);
            info.port = 8000 + device;
            simsite::CSite::Instance()->AddDevice(device, info);
        }
        Controller()->InitController(&m_system, nullptr, nullptr, nullptr);
        m_pCameras = std::make_unique<corvane::test::CCameraGroupsSite>(kGroups, kCameras);
        Controller()->InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
    }

    ~CSite()
    {
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
        m_pCameras.reset();
        Controller()->UninitController();
        Foundry::CSingleton<corvane::CSystemManager>::Instance()->UninitManager();
        m_notify->Stop();
    }

private:
    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    Foundry::CMessageLoopForNotify* m_notify = Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance();
    corvane::test::CFewPasswordRounds m_rounds;
    corvane::CSystemManagerDelegate m_system;
    DevicePlugins::CMarbDeviceManager m_marb;
    std::unique_ptr<corvane::test::CCameraGroupsSite> m_pCameras;
};

}  // namespace

int main(int argc, char** argv)
{
    corvane_bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    std::unique_ptr<CSite> site;
    return corvane_bench::RunWithScratchData(
        argc, argv, [&] { site = std::make_unique<CSite>(); }, [&] { site.reset(); });
}
