// The device page of the site plug-ins: adding a device by login, deleting
// devices, the rights asked when the operator acts, the device-type node and
// the channel captures.
#include "TestSite.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "support/FileMode.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SiteCapture.h"
#include "DevicePlugins/SiteDeviceView.h"
#include "DevicePlugins/SiteManagerPlugin.h"
#include "DevicePlugins/SkyletManager.h"
#include "DevicePlugins/TransportThirdPartyDeviceManager.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "SimulatedSite/StateStore.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"
#include "logical/PublicInterface/IDeviceLogTools.h"
#include "logical/PublicInterface/IDeviceSettingsTools.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/PublicInterface/IUserConfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <sstream>

namespace SiteDeviceViewTest {

using DevicePlugins::CSiteDeviceView;
using simsite::DeviceFamily;

constexpr const char* kSiteText = R"({
  "persistConfig": true,
  "devices": [
    { "guid": "REC-1", "name": "Lobby Recorder", "address": "192.0.2.10", "port": 8000, "loginID": 1,
      "userName": "admin", "password": "lobby-pass", "model": "NVR-08",
      "channels": [ { "number": 1, "name": "Door" } ] },
    { "guid": "NEW-1", "name": "Yard Camera", "address": "192.0.2.20", "port": 8000, "added": false,
      "userName": "admin", "password": "yard-pass", "model": "IPC-2",
      "channels": [ { "number": 1, "name": "Yard" } ] }
  ],
  "thirdPartyDevices": [
    { "guid": "TP-1", "name": "Bay Camera", "address": "192.0.2.30", "port": 80, "added": false }
  ]
})";

class CUsers : public corvane::IUserConfig
{
public:
    bool VerifyCurrentUserPermission(corvane::Permission::Type type, std::int32_t, std::int32_t, const std::string&,
                                     const std::string&) const override
    {
        asked.push_back(type);
        return granted;
    }
    bool GetCurrenUserInfo(std::uint32_t&, std::string&, corvane::UserRole::Type&) const override { return true; }

    bool granted = true;
    mutable std::vector<int> asked;
};

class CSystem : public corvane::ISystemManager
{
public:
    corvane::ISystemConfig* GetSystemConfig() const override { return nullptr; }
    corvane::IEmailConfig* GetEmailConfig() const override { return nullptr; }
    corvane::IJoystickConfig* GetJoystickConfig() const override { return nullptr; }
    corvane::IKeyboardConfig* GetKeyboardConfig() const override { return nullptr; }
    corvane::IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return nullptr; }
    corvane::IUserConfig* GetUserConfig() const override { return &users; }
    corvane::IUserConfigStornix* GetUserConfigStornix() const override { return nullptr; }
    corvane::IToolbarConfig* GetToolbarConfig() const override { return nullptr; }

    mutable CUsers users;
};

struct Login
{
    QString address;
    QString port;
    QString user;
    QString password;
};

class SiteDeviceViewTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_site->Reset();
        m_strSiteFile = DataPath(QStringLiteral("Site.json"));
        std::ofstream(m_strSiteFile) << kSiteText;
        ASSERT_TRUE(simsite::CSiteFile::Load(*m_site, m_strSiteFile, KeptDir()));
        m_view = std::make_unique<CSiteDeviceView>(*m_site, DeviceFamily::Marb);
        m_view->SetSystemManager(&m_system);
        Page()->show();
        CorvaGUIToolkit::CDialogScript::Clear();
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CDialogScript::Clear();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
                delete widget;
        }
        m_view.reset();
        m_site->SetCallDelay({});
        m_site->Reset();
        DataDirTest::TearDown();
    }

    QWidget* Page() { return m_view->GetViewWidget(); }
    QTableView* Table() { return Page()->findChild<QTableView*>(QStringLiteral("m_pDeviceTable")); }
    QAbstractItemModel* Rows() { return Table()->model(); }
    QPushButton* Button(const char* name) { return Page()->findChild<QPushButton*>(QLatin1String(name)); }

    QStringList Names()
    {
        QStringList names;
        for (int row = 0; row < Rows()->rowCount(); ++row)
            names << Rows()->index(row, CSiteDeviceView::kNameColumn).data().toString();
        return names;
    }

    std::vector<std::string> ManagerGUIDs()
    {
        DevicePlugins::CMarbDeviceManager manager(*m_site);
        std::vector<corvane::AbstractMarbDeviceStruct> devices;
        EXPECT_TRUE(manager.GetAllAbstractDeviceStructs(devices));
        std::vector<std::string> guids;
        for (const corvane::AbstractMarbDeviceStruct& device : devices)
            guids.push_back(device.DeviceGUID);
        return guids;
    }

    // Where the site keeps its devices' state, as the client's plug-ins load it.
    std::string KeptDir() const { return DataDir().toStdString(); }

    // Whether the next start in the data directory has the device added.
    bool AddedAtNextStart(const std::string& guid)
    {
        simsite::CSite reread;
        EXPECT_TRUE(simsite::CSiteFile::Load(reread, m_strSiteFile, KeptDir()));
        const std::optional<simsite::DeviceInfo> device = reread.FindDeviceByGUID(guid);
        return device && device->added;
    }

    std::string KeptText()
    {
        std::ifstream file(DataPath(QString::fromLatin1(simsite::CStateStore::kFileName)));
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Clicks Add and fills the dialog with the login; a refusal's message
    // box, when one comes, is read into refusal and closed.
    void AddThroughDialog(const Login& login, QString* refusal = nullptr)
    {
        ChangeThroughDialog("m_pAddBtn", login, refusal);
    }

    // Clicks the button and fills the dialog it opens as AddThroughDialog
    // does; a field the dialog keeps fixed (disabled) is left as it stands, and
    // what the fields showed when the dialog opened goes into shown.
    void ChangeThroughDialog(const char* button, const Login& login, QString* refusal = nullptr,
                             QStringList* shown = nullptr)
    {
        using CorvaGUIToolkit::CDialogScript;
        CDialogScript::Push(
            {QStringLiteral("CAddSiteDeviceDlg"), std::nullopt, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                 const auto type = [&dialog, shown](const char* name, const QString& text) {
                     auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name));
                     ASSERT_NE(edit, nullptr) << name;
                     if (shown)
                         *shown << edit->text() + (edit->isEnabled() ? QString() : QStringLiteral(" (fixed)"));
                     if (!edit->isEnabled())
                         return;
                     edit->clear();
                     QTest::keyClicks(edit, text);
                 };
                 type("m_pAddressEdit", login.address);
                 type("m_pPortEdit", login.port);
                 type("m_pUserEdit", login.user);
                 type("m_pPasswordEdit", login.password);
                 QTest::mouseClick(static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn(),
                                   Qt::LeftButton);
             }});
        CDialogScript::Push(
            {QStringLiteral("CorvaGUIToolkit::CWarningDlg"), 1, [refusal](CorvaGUIToolkit::CBaseDialog& box) {
                 if (refusal)
                     *refusal = static_cast<CorvaGUIToolkit::CWarningDlg&>(box).GetText();
             }});
        QTest::mouseClick(Button(button), Qt::LeftButton);
    }

    void SelectRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect rect = Table()->visualRect(Rows()->index(row, CSiteDeviceView::kNameColumn));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    simsite::CSite* m_site = simsite::CSite::Instance();
    std::string m_strSiteFile;
    CSystem m_system;
    std::unique_ptr<CSiteDeviceView> m_view;
};

TEST_F(SiteDeviceViewTest, ThePageListsTheAddedDevicesOfItsFamily)
{
    ASSERT_EQ(Rows()->columnCount(), CSiteDeviceView::kColumnCount);
    ASSERT_EQ(Names(), QStringList{QStringLiteral("Lobby Recorder")});
    const auto cell = [this](int column) { return Rows()->index(0, column).data().toString(); };
    EXPECT_EQ(cell(CSiteDeviceView::kAddressColumn), QStringLiteral("192.0.2.10"));
    EXPECT_EQ(cell(CSiteDeviceView::kPortColumn), QStringLiteral("8000"));
    EXPECT_EQ(cell(CSiteDeviceView::kTypeColumn), QStringLiteral("NVR-08"));
    EXPECT_EQ(cell(CSiteDeviceView::kOnlineColumn), QStringLiteral("Online"));
    EXPECT_EQ(ManagerGUIDs(), std::vector<std::string>{"REC-1"}) << "a device only on the network is no manager's";
    EXPECT_EQ(m_view->GetViewWidget(), Page()) << "the same page on every call";
}

TEST_F(SiteDeviceViewTest, AnAcceptedLoginAddsTheDeviceEverywhereAndKeepsThePasswordSecret)
{
    corvane::test::LogCapture log;
    AddThroughDialog(
        {QStringLiteral("192.0.2.20"), QStringLiteral("8000"), QStringLiteral("admin"), QStringLiteral("yard-pass")});

    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Lobby Recorder"), QStringLiteral("Yard Camera")}));
    EXPECT_EQ(Rows()->index(1, CSiteDeviceView::kOnlineColumn).data().toString(), QStringLiteral("Online"));
    EXPECT_EQ(ManagerGUIDs(), (std::vector<std::string>{"REC-1", "NEW-1"}));
    EXPECT_TRUE(AddedAtNextStart("NEW-1")) << "the next start finds the device";
    EXPECT_GE(m_site->FindDeviceByGUID("NEW-1")->loginID, 0);
    EXPECT_EQ(m_system.users.asked, std::vector<int>{corvane::Permission::DeviceManage});
    const std::vector<simsite::SdkCall> logins = m_site->GetCalls("NVX_Login_V30");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].arguments[3], "hidden");
    EXPECT_FALSE(log.Contains("yard-pass"));
}

TEST_F(SiteDeviceViewTest, ARefusedAddShowsTheReasonAndAddsNothing)
{
    struct Case
    {
        const char* what;
        Login login;
        const char* reason;
    };
    const Case cases[] = {
        {"wrong password", {"192.0.2.20", "8000", "admin", "guess"}, "Incorrect user name or password."},
        {"nothing at the address", {"192.0.2.99", "8000", "admin", "yard-pass"}, "Connecting to the device failed."},
        {"another family's device",
         {"192.0.2.30", "80", "admin", "x"},
         "The device at this address is not of this kind."},
        {"a device added already", {"192.0.2.10", "8000", "admin", "lobby-pass"}, "The device is added already."},
    };
    for (const Case& c : cases) {
        const std::string keptBefore = KeptText();
        QString refusal;
        AddThroughDialog(c.login, &refusal);
        EXPECT_TRUE(refusal.contains(QLatin1String(c.reason))) << c.what << ": " << refusal.toStdString();
        EXPECT_EQ(Names(), QStringList{QStringLiteral("Lobby Recorder")}) << c.what;
        EXPECT_EQ(ManagerGUIDs(), std::vector<std::string>{"REC-1"}) << c.what;
        EXPECT_EQ(KeptText(), keptBefore) << c.what;
        EXPECT_EQ(m_site->FindDeviceByGUID("NEW-1")->loginID, -1) << c.what << ": no login left behind";
        EXPECT_EQ(m_site->FindDeviceByGUID("TP-1")->loginID, -1) << c.what;
        EXPECT_GE(m_site->FindDeviceByGUID("REC-1")->loginID, 0) << c.what << ": the added device keeps its login";
    }
}

TEST_F(SiteDeviceViewTest, AnAddThatCannotBeKeptIsNotMade)
{
    // The temporary the state is written through cannot be made.
    const std::string temporary = DataPath(QString::fromLatin1(simsite::CStateStore::kFileName) + ".new");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(temporary)));
    std::ofstream(temporary + "/x") << "x";
    QString refusal;
    AddThroughDialog(
        {QStringLiteral("192.0.2.20"), QStringLiteral("8000"), QStringLiteral("admin"), QStringLiteral("yard-pass")},
        &refusal);
    EXPECT_TRUE(refusal.contains(QLatin1String("could not be saved"))) << refusal.toStdString();
    EXPECT_EQ(ManagerGUIDs(), std::vector<std::string>{"REC-1"});
    EXPECT_EQ(m_site->FindDeviceByGUID("NEW-1")->loginID, -1);
}

TEST_F(SiteDeviceViewTest, ADeviceThatDoesNotAnswerIsRefusedWithinTheBoundAndItsLateLoginEnded)
{
    std::promise<void> gate;
    const std::shared_future<void> open = gate.get_future().share();
    m_site->SetCallDelay([open](const std::string& function) {
        if (function == "NVX_Login_V30")
            open.wait();
    });
    m_view->SetLoginBound(std::chrono::milliseconds(20));
    QString refusal;
    AddThroughDialog(
        {QStringLiteral("192.0.2.20"), QStringLiteral("8000"), QStringLiteral("admin"), QStringLiteral("yard-pass")},
        &refusal);
    EXPECT_TRUE(refusal.contains(QLatin1String("The device did not answer."))) << refusal.toStdString();
    EXPECT_EQ(ManagerGUIDs(), std::vector<std::string>{"REC-1"});
    EXPECT_FALSE(AddedAtNextStart("NEW-1"));

    gate.set_value();
    m_view.reset();  // waits for the late login
    m_site->SetCallDelay({});
    EXPECT_EQ(m_site->FindDeviceByGUID("NEW-1")->loginID, -1) << "the late login is ended";
    EXPECT_EQ(m_site->GetCalls("NVX_Logout_V30").size(), 1u);
}

// The data directory keeps that the operator added a device, not its login: at the
// next start the page logs the device in again and shows what it answered.
TEST_F(SiteDeviceViewTest, AfterARestartAnAddedDeviceShowsTheStateOfItsNewLogin)
{
    struct Case
    {
        const char* what;
        std::optional<simsite::Outcome> login;
        const char* shown;
    };
    const Case cases[] = {
        {"the device takes the login", std::nullopt, "Online"},
        {"the device refuses it", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED), "Offline"},
    };
    // A start of the client: the site as the file describes it, a new page.
    const auto start = [this] {
        m_view.reset();
        m_site->Reset();
        ASSERT_TRUE(simsite::CSiteFile::Load(*m_site, m_strSiteFile, KeptDir()));
        m_view = std::make_unique<CSiteDeviceView>(*m_site, DeviceFamily::Marb);
        m_view->SetSystemManager(&m_system);
        Page()->show();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(QString::fromStdString(DataPath(QString::fromLatin1(simsite::CStateStore::kFileName))));
        start();
        AddThroughDialog({QStringLiteral("192.0.2.20"), QStringLiteral("8000"), QStringLiteral("admin"),
                          QStringLiteral("yard-pass")});
        ASSERT_TRUE(AddedAtNextStart("NEW-1"));

        start();
        ASSERT_LT(m_site->FindDeviceByGUID("NEW-1")->loginID, 0) << "no login is kept";
        m_site->ClearJournal();
        if (c.login)
            m_site->ScriptOutcome("NVX_Login_V30", *c.login);
        QSignalSpy shown(Rows(), &QAbstractItemModel::rowsInserted);
        m_view->LogInAddedDevices();
        ASSERT_TRUE(shown.wait(30000)) << "the page shows the answer";

        ASSERT_EQ(Names(), (QStringList{QStringLiteral("Lobby Recorder"), QStringLiteral("Yard Camera")}));
        EXPECT_EQ(Rows()->index(1, CSiteDeviceView::kOnlineColumn).data().toString(), QLatin1String(c.shown));
        EXPECT_EQ(m_site->FindDeviceByGUID("NEW-1")->loginID >= 0, !c.login);
        const std::vector<simsite::SdkCall> logins = m_site->GetCalls("NVX_Login_V30");
        ASSERT_EQ(logins.size(), 1u) << "the logged-in device is left alone";
        EXPECT_EQ(logins[0].arguments[0], "192.0.2.20");
        EXPECT_EQ(logins[0].arguments[3], "hidden");
    }
}

// The shipped site file is the world the devices live in, for every user of
// the installation, and the client only reads it: which devices an operator
// added or deleted is kept in that operator's data directory, which starts
// from the file's "added".
TEST_F(SiteDeviceViewTest, EachDataDirectoryKeepsWhichDevicesItsOperatorAdded)
{
    QTemporaryDir program;
    QTemporaryDir first;
    QTemporaryDir second;
    const QString shipped = program.filePath(QStringLiteral("DemoSite.json"));
    ASSERT_TRUE(QFile::copy(corvane::test::SourcePath("resources/DemoSite.json"), shipped));
    const QFileDevice::Permissions mode =
        corvane::test::kOwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(shipped, mode));
    const auto bytes = [&shipped] {
        QFile file(shipped);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray shippedBytes = bytes();
    const auto start = [&](const QTemporaryDir& data) {
        m_view.reset();
        m_site->Reset();
        ASSERT_TRUE(simsite::CSiteFile::Load(*m_site, shipped.toStdString(), data.path().toStdString()));
        m_view = std::make_unique<CSiteDeviceView>(*m_site, DeviceFamily::Marb);
        m_view->SetSystemManager(&m_system);
        Page()->show();
    };
    const QString name = QStringLiteral("Warehouse Recorder");
    const Login warehouse{QStringLiteral("192.0.2.12"), QStringLiteral("8000"), QStringLiteral("admin"), QString()};

    start(first);
    QString refusal;
    AddThroughDialog(warehouse, &refusal);
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_TRUE(Names().contains(name));

    start(second);
    EXPECT_FALSE(Names().contains(name)) << "a new data directory starts from the shipped file";
    AddThroughDialog(warehouse, &refusal);
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    ASSERT_TRUE(Names().contains(name));
    SelectRow(Names().indexOf(name));
    CorvaGUIToolkit::CDialogScript::Push(1, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    QTest::mouseClick(Button("m_pDeleteBtn"), Qt::LeftButton);
    EXPECT_FALSE(Names().contains(name));

    start(first);
    EXPECT_TRUE(Names().contains(name)) << "a delete in another data directory leaves this one's add";
    start(second);
    EXPECT_FALSE(Names().contains(name)) << "the delete is kept";
    EXPECT_EQ(bytes(), shippedBytes);
    EXPECT_EQ(corvane::test::FileMode(shipped), mode) << "every user of the installation can still read it";
}

TEST_F(SiteDeviceViewTest, DeleteTakesTheSelectedDevicesOutOnlyWhenConfirmed)
{
    for (const int answer : {0, 1}) {
        SelectRow(0);
        CorvaGUIToolkit::CDialogScript::Push(answer, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
        QTest::mouseClick(Button("m_pDeleteBtn"), Qt::LeftButton);
        EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0) << "the operator was asked";
        const bool deleted = answer == 1;
        EXPECT_EQ(Names().isEmpty(), deleted) << answer;
        EXPECT_EQ(ManagerGUIDs().empty(), deleted) << answer;
        EXPECT_EQ(AddedAtNextStart("REC-1"), !deleted) << answer;
        EXPECT_EQ(m_site->FindDeviceByGUID("REC-1")->loginID < 0, deleted) << answer << ": logged out once deleted";
    }
}

TEST_F(SiteDeviceViewTest, WithoutTheDeviceManagementRightNothingOpensOrChanges)
{
    m_system.users.granted = false;
    QTest::mouseClick(Button("m_pAddBtn"), Qt::LeftButton);
    SelectRow(0);
    QTest::mouseClick(Button("m_pDeleteBtn"), Qt::LeftButton);
    EXPECT_TRUE(CorvaGUIToolkit::CDialogScript::Journal().empty()) << "neither the dialog nor the question opens";
    EXPECT_EQ(m_system.users.asked,
              (std::vector<int>{corvane::Permission::DeviceManage, corvane::Permission::DeviceManage}));
    EXPECT_EQ(ManagerGUIDs(), std::vector<std::string>{"REC-1"});
    EXPECT_TRUE(m_site->GetCalls("NVX_Login_V30").empty());
    int notices = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* notice = qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
            notices += notice->GetText().contains(QLatin1String("no permission")) ? 1 : 0;
    }
    EXPECT_EQ(notices, 2);
}

// An offline device is brought online by modifying its login: a wrong
// account is refused with the device's reason and changes nothing.
TEST_F(SiteDeviceViewTest, ModifyLogsTheSelectedDeviceInAgainWithTheAccountGiven)
{
    ASSERT_TRUE(NVX_Logout_V30(m_site->FindDeviceByGUID("REC-1")->loginID));
    m_view->UpdateView();
    ASSERT_EQ(Rows()->index(0, CSiteDeviceView::kOnlineColumn).data().toString(), QStringLiteral("Offline"));
    EXPECT_FALSE(Button("m_pModifyBtn")->isEnabled()) << "nothing selected";
    SelectRow(0);
    ASSERT_TRUE(Button("m_pModifyBtn")->isEnabled());

    QString refusal;
    QStringList shown;
    ChangeThroughDialog("m_pModifyBtn", {QString(), QString(), QStringLiteral("admin"), QStringLiteral("guess")},
                        &refusal, &shown);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("192.0.2.10 (fixed)"), QStringLiteral("8000 (fixed)"),
                                  QStringLiteral("admin"), QString()}))
        << "the device stays where it is; its password is asked for again";
    EXPECT_TRUE(refusal.contains(QLatin1String("Incorrect user name or password."))) << refusal.toStdString();
    EXPECT_EQ(Rows()->index(0, CSiteDeviceView::kOnlineColumn).data().toString(), QStringLiteral("Offline"));

    refusal.clear();
    ChangeThroughDialog("m_pModifyBtn", {QString(), QString(), QStringLiteral("admin"), QStringLiteral("lobby-pass")},
                        &refusal);
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_EQ(Rows()->index(0, CSiteDeviceView::kOnlineColumn).data().toString(), QStringLiteral("Online"));
    EXPECT_GE(m_site->FindDeviceByGUID("REC-1")->loginID, 0);
    EXPECT_EQ(ManagerGUIDs(), std::vector<std::string>{"REC-1"}) << "still the one device";
    EXPECT_EQ(m_system.users.asked,
              (std::vector<int>{corvane::Permission::DeviceManage, corvane::Permission::DeviceManage}));
}

// The page the record schedule embeds: the storage servers only, with the
// same actions as the whole page.
TEST_F(SiteDeviceViewTest, APageOfStorageServersListsAndAddsStorageServersOnly)
{
    constexpr const char* kServersText = R"({
  "persistConfig": true,
  "devices": [
    { "guid": "REC-1", "name": "Lobby Recorder", "address": "192.0.2.10", "port": 8000, "loginID": 1,
      "userName": "admin", "password": "lobby-pass", "model": "NVR-08" },
    { "guid": "SRV-1", "name": "Archive Server", "category": 2, "address": "192.0.2.40", "port": 8000,
      "loginID": 40, "userName": "admin", "password": "srv-pass", "model": "CVR-16" },
    { "guid": "SRV-2", "name": "Spare Server", "category": 2, "address": "192.0.2.41", "port": 8000,
      "added": false, "userName": "admin", "password": "spare-pass", "model": "CVR-8" },
    { "guid": "NEW-1", "name": "Yard Camera", "address": "192.0.2.20", "port": 8000, "added": false,
      "userName": "admin", "password": "yard-pass", "model": "IPC-2" }
  ]
})";
    m_view.reset();
    m_site->Reset();
    std::ofstream(m_strSiteFile) << kServersText;
    ASSERT_TRUE(simsite::CSiteFile::Load(*m_site, m_strSiteFile, KeptDir()));
    m_view = std::make_unique<CSiteDeviceView>(*m_site, DeviceFamily::Marb,
                                               std::vector<int>{corvane::Device::StorageServer});
    m_view->SetSystemManager(&m_system);
    Page()->show();
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Archive Server")});
    EXPECT_EQ(Rows()->index(0, CSiteDeviceView::kOnlineColumn).data().toString(), QStringLiteral("Online"));

    QString refusal;
    AddThroughDialog(
        {QStringLiteral("192.0.2.20"), QStringLiteral("8000"), QStringLiteral("admin"), QStringLiteral("yard-pass")},
        &refusal);
    EXPECT_TRUE(refusal.contains(QLatin1String("not of this kind"))) << refusal.toStdString();
    EXPECT_FALSE(AddedAtNextStart("NEW-1"));
    EXPECT_EQ(m_site->FindDeviceByGUID("NEW-1")->loginID, -1) << "no login left behind";

    refusal.clear();
    AddThroughDialog(
        {QStringLiteral("192.0.2.41"), QStringLiteral("8000"), QStringLiteral("admin"), QStringLiteral("spare-pass")},
        &refusal);
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Archive Server"), QStringLiteral("Spare Server")}));
    EXPECT_TRUE(AddedAtNextStart("SRV-2"));

    SelectRow(0);
    CorvaGUIToolkit::CDialogScript::Push(1, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    QTest::mouseClick(Button("m_pDeleteBtn"), Qt::LeftButton);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Spare Server")});
    EXPECT_FALSE(AddedAtNextStart("SRV-1"));
    EXPECT_TRUE(AddedAtNextStart("REC-1")) << "the recorder is no business of this page";
}

// The pages the maker-device manager hands out are the plug-in's own kind
// of page, with the tools the client gave the plug-in's page.
TEST_F(SiteDeviceViewTest, ThePluginsManagerHandsOutPagesOfItsDevicesWithTheClientsTools)
{
    struct CTools : corvane::IDeviceSettingsTools
    {
        void OpenDeviceSettings(int loginHandle, const std::string& deviceGUID, QWidget*) override
        {
            opened.emplace_back(loginHandle, deviceGUID);
        }
        std::vector<std::pair<int, std::string>> opened;
    } tools;
    DevicePlugins::CSiteManagerPlugin plugin(corvane::DeviceManager::MarbDevice, std::string());
    plugin.SetSystemManager(&m_system);
    ASSERT_TRUE(plugin.Initialize());
    auto* manager = dynamic_cast<corvane::IAbstractMarbDeviceManager*>(plugin.GetDeviceManager());
    ASSERT_NE(manager, nullptr);
    plugin.GetDeviceView()->SetDeviceSettingsTools(&tools);
    const std::unique_ptr<corvane::IDeviceView> page = manager->CreateDeviceView({corvane::Device::EncodeDevice});
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page.get(), plugin.GetDeviceView()) << "a page of its own";
    QWidget* widget = page->GetViewWidget();
    widget->show();
    auto* table = widget->findChild<QTableView*>(QStringLiteral("m_pDeviceTable"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, CSiteDeviceView::kNameColumn).data().toString(), "Lobby Recorder");
    table->selectRow(0);
    auto* settings = widget->findChild<QPushButton*>(QStringLiteral("m_pSettingsBtn"));
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->isEnabled()) << "the settings button is no dead button";
    settings->click();
    EXPECT_EQ(tools.opened, (std::vector<std::pair<int, std::string>>{{1, "REC-1"}}));
    plugin.Finalize();
}

TEST_F(SiteDeviceViewTest, TheSelectedDeviceGUIDNeedsExactlyOneRow)
{
    m_site->SetDeviceAdded(DeviceFamily::Marb, m_site->FindDeviceByGUID("NEW-1")->id, true);
    m_view->UpdateView();
    std::string guid;
    int reason = 0;
    EXPECT_FALSE(m_view->GetSelectDevGUIID(guid, reason));
    EXPECT_EQ(reason, 1);
    SelectRow(1);
    reason = 0;
    ASSERT_TRUE(m_view->GetSelectDevGUIID(guid, reason));
    EXPECT_EQ(guid, "NEW-1");
    SelectRow(0, Qt::ControlModifier);
    EXPECT_FALSE(m_view->GetSelectDevGUIID(guid, reason));
    EXPECT_EQ(reason, 1);
    m_view->UpdateView();
    EXPECT_EQ(Table()->selectionModel()->selectedRows().size(), 2) << "a refresh keeps the selection";
}

// A PC-based recorder edition device offers its log search and its saved log
// files through the client's tools, on the page; other devices, and a page
// the client gave no tools, offer no menu.
TEST_F(SiteDeviceViewTest, ARecorderEditionDeviceOffersItsLogSearchAndLogFiles)
{
    struct CTools : corvane::IDeviceLogTools
    {
        void OpenLogSearch(int loginHandle, QWidget* parent) override
        {
            calls.push_back("search " + std::to_string(loginHandle));
            parents.push_back(parent);
        }
        void OpenLogFile(QWidget* parent) override
        {
            calls.push_back("file");
            parents.push_back(parent);
        }
        std::vector<std::string> calls;
        std::vector<QWidget*> parents;
    } tools;
    simsite::DeviceInfo recorder;
    recorder.guid = "PCR-1";
    recorder.name = "Office PC Recorder";
    recorder.loginID = 9;
    recorder.deviceType = 2301;
    ASSERT_TRUE(m_site->AddDevice(recorder));
    m_view->UpdateView();
    const int row = Names().indexOf("Office PC Recorder");
    ASSERT_GE(row, 0);
    EXPECT_EQ(std::unique_ptr<QMenu>(m_view->DeviceMenu(row)), nullptr) << "no tools, no menu";

    m_view->SetDeviceLogTools(&tools);
    EXPECT_EQ(std::unique_ptr<QMenu>(m_view->DeviceMenu(Names().indexOf("Lobby Recorder"))), nullptr);
    EXPECT_EQ(std::unique_ptr<QMenu>(m_view->DeviceMenu(Rows()->rowCount())), nullptr) << "no such row";
    std::unique_ptr<QMenu> menu(m_view->DeviceMenu(row));
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    ASSERT_EQ(texts, QStringList({"Log Search", "Open Log File"}));
    for (QAction* action : menu->actions())
        action->trigger();
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"search 9", "file"}));
    EXPECT_EQ(tools.parents, (std::vector<QWidget*>{Page(), Page()}));

    if (!qEnvironmentVariableIsEmpty("CORVANE_SCREENSHOT_DIR")) {
        Page()->resize(640, 300);
        const QRect cell = Table()->visualRect(Rows()->index(row, CSiteDeviceView::kNameColumn));
        QTimer::singleShot(200, Page(), [this, cell] {
            emit Table()->customContextMenuRequested(cell.center());
        });
        QTimer::singleShot(900, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        corvane::test::Screenshot("device-page-recorder-edition-menu", Page());
    }
}

TEST(SiteDeviceTypeModelTest, EachFamilyHasOneNodeOfItsKind)
{
    struct Case
    {
        DeviceFamily family;
        const char* text;
        int kind;
    };
    const Case cases[] = {
        {DeviceFamily::Marb, "Marb Device", 1},
        {DeviceFamily::Cloud, "Cloud Device", 2},
        {DeviceFamily::ThirdParty, "Transport Third Party Device", 4},
        {DeviceFamily::AlarmPanel, "Ferrant Control Panel", 5},
    };
    for (const Case& c : cases) {
        CSiteDeviceView view(*simsite::CSite::Instance(), c.family);
        QAbstractItemModel* model = view.GetDeviceTypeModel();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(view.GetDeviceTypeModel(), model) << c.text << ": the same model on every call";
        ASSERT_EQ(model->rowCount(), 1) << c.text;
        const QModelIndex node = model->index(0, 0);
        EXPECT_EQ(node.data().toString(), QLatin1String(c.text));
        EXPECT_EQ(node.data(Qt::UserRole + 1), QVariant(c.kind)) << c.text << ": never the tree's own add node (0)";
        EXPECT_FALSE(model->flags(node) & Qt::ItemIsEditable) << c.text;
    }
}

TEST(SiteAddedDevicesTest, EveryManagerListsOnlyTheAddedDevices)
{
    simsite::CSite site;
    DevicePlugins::test::BuildTestSite(site);
    DevicePlugins::CMarbDeviceManager marb(site);
    DevicePlugins::CSkyletManager cloud(site);
    DevicePlugins::CTransportThirdPartyDeviceManager thirdParty(site);
    DevicePlugins::CFerrantDeviceManager panels(site);
    struct Case
    {
        DeviceFamily family;
        std::function<std::size_t()> listed;
    };
    const Case cases[] = {
        {DeviceFamily::Marb,
         [&] {
             std::vector<corvane::AbstractMarbDeviceStruct> devices;
             return marb.GetAllAbstractDeviceStructs(devices) ? devices.size() : std::size_t(99);
         }},
        {DeviceFamily::Cloud,
         [&] {
             std::vector<corvane::AbstractSkyletStruct> devices;
             return cloud.GetAllSkyletStructs(devices) ? devices.size() : std::size_t(99);
         }},
        {DeviceFamily::ThirdParty,
         [&] {
             std::vector<corvane::AbstractDeviceStruct> devices;
             return thirdParty.GetAllAbstractDeviceStructs(devices) ? devices.size() : std::size_t(99);
         }},
        {DeviceFamily::AlarmPanel,
         [&] {
             std::vector<corvane::AbstractDeviceStruct> devices;
             return panels.GetAllAbstractDeviceStructs(devices) ? devices.size() : std::size_t(99);
         }},
    };
    for (const Case& c : cases) {
        const std::vector<simsite::DeviceInfo> devices = site.GetDevices(c.family);
        ASSERT_FALSE(devices.empty());
        EXPECT_EQ(c.listed(), devices.size());
        ASSERT_TRUE(site.SetDeviceAdded(c.family, devices.front().id, false));
        EXPECT_EQ(c.listed(), devices.size() - 1) << "a device only on the network is listed by no manager";
        EXPECT_EQ(site.GetDevices(c.family).size(), devices.size()) << "it stays on the network";
    }
}

// Devices of the other families have an ID and may lack a GUID.
TEST(SiteDeviceViewFamilyTest, ADeviceWithoutGUIDIsDeletedByItsIDAndGivesNoGUID)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    DevicePlugins::test::BuildTestSite(site);
    CSystem system;
    CSiteDeviceView view(site, DeviceFamily::Cloud);
    view.SetSystemManager(&system);
    auto* table = view.GetViewWidget()->findChild<QTableView*>(QStringLiteral("m_pDeviceTable"));
    ASSERT_EQ(table->model()->rowCount(), 1);
    table->selectRow(0);
    std::string guid;
    int reason = 0;
    EXPECT_FALSE(view.GetSelectDevGUIID(guid, reason));
    EXPECT_EQ(reason, 1);

    CorvaGUIToolkit::CDialogScript::Push(1, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    QTest::mouseClick(view.GetViewWidget()->findChild<QPushButton*>(QStringLiteral("m_pDeleteBtn")), Qt::LeftButton);
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_TRUE(site.GetAddedDevices(DeviceFamily::Cloud).empty());
    EXPECT_EQ(system.users.asked, std::vector<int>{corvane::Permission::CloudDeviceManage});
    CorvaGUIToolkit::CDialogScript::Clear();
    site.Reset();
}

class SiteCaptureTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        simsite::CSite::Instance()->Reset();
        DevicePlugins::test::BuildTestSite(*simsite::CSite::Instance());
    }
    void TearDown() override
    {
        simsite::CSite::Instance()->Reset();
        DataDirTest::TearDown();
    }
};

TEST_F(SiteCaptureTest, ACaptureIsTheChannelsPictureWrittenAtItsPathAndTold)
{
    DevicePlugins::CMarbDeviceManager manager;
    std::vector<corvane::IAbstractChannel*> channels;
    ASSERT_TRUE(manager.CreateAbstractChannelCopys(channels, DevicePlugins::test::kRecorderGUID));
    ASSERT_FALSE(channels.empty());
    corvane::IAbstractChannel* channel = channels.front();
    DevicePlugins::test::CChannelRecorder recorder;
    channel->RegisterObserver(&recorder);
    const QString path = QString::fromStdString(channel->GetCapturePath());
    EXPECT_TRUE(path.startsWith(DataDir() + QStringLiteral("ChannelCapture/"))) << path.toStdString();
    EXPECT_TRUE(DevicePlugins::CaptureOf(channel->GetChannelGUID()).isNull()) << "none before the first capture";

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(channel->AsynCapture()) << round;
        EXPECT_EQ(recorder.TakeKinds(), std::vector<int>{corvane::IAbstractChannelObserver::kCaptureFinished});
        const QImage picture = DevicePlugins::CaptureOf(channel->GetChannelGUID());
        EXPECT_EQ(picture.size(), QSize(640, 360)) << round << ": taken again over the last one";
        EXPECT_EQ(picture, QImage(path));
    }

    ASSERT_TRUE(simsite::CSite::Instance()->SetElementOnline(channel->GetChannelGUID(), false));
    const QImage kept = QImage(path);
    EXPECT_FALSE(channel->AsynCapture()) << "an offline channel gives no picture";
    EXPECT_EQ(QImage(path), kept) << "the last capture stays";
    channel->UnregisterObserver(&recorder);
    for (corvane::IAbstractChannel* copy : channels)
        manager.DestroyAbstractChannelCopy(copy);
}

// A cloud device is reached through its account, with no login of its own:
// the demo site's cloud camera gives its picture as any online channel does.
TEST_F(SiteCaptureTest, TheDemoSitesCloudCameraGivesAPicture)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    const std::optional<simsite::DeviceInfo> device = site.FindDeviceByGUIDOrName("Reception Cloud Camera");
    ASSERT_TRUE(device);
    DevicePlugins::CSkyletManager manager;
    std::vector<corvane::IAbstractSkyletChannel*> channels;
    ASSERT_TRUE(manager.CreateAbstractSkyletChannelCopys(channels, static_cast<unsigned int>(device->id)));
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_TRUE(channels.front()->AsynCapture());
    EXPECT_EQ(DevicePlugins::CaptureOf(channels.front()->GetChannelGUID()).size(), QSize(640, 360));
    for (corvane::IAbstractSkyletChannel* copy : channels)
        manager.DestroyAbstractSkyletChannelCopy(copy);
}

TEST_F(SiteDeviceViewTest, DeviceSettingsOpenForTheOneOnlineDeviceSelected)
{
    struct CTools : corvane::IDeviceSettingsTools
    {
        void OpenDeviceSettings(int loginHandle, const std::string& deviceGUID, QWidget* parent) override
        {
            opened.emplace_back(loginHandle, deviceGUID);
            EXPECT_NE(parent, nullptr);
        }
        std::vector<std::pair<int, std::string>> opened;
    } tools;
    const auto select = [this](const QStringList& names) {
        Table()->clearSelection();
        for (const QString& name : names)
            Table()->selectionModel()->select(Rows()->index(Names().indexOf(name), 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    QPushButton* settings = Button("m_pSettingsBtn");
    ASSERT_NE(settings, nullptr);
    select({QStringLiteral("Lobby Recorder")});
    EXPECT_FALSE(settings->isEnabled()) << "the client gave no settings";
    m_view->SetDeviceSettingsTools(&tools);
    EXPECT_TRUE(settings->isEnabled());
    settings->click();
    ASSERT_EQ(tools.opened.size(), 1u);
    EXPECT_EQ(tools.opened.front(), std::make_pair(1, std::string("REC-1")));
    select({});
    EXPECT_FALSE(settings->isEnabled()) << "nothing selected";
    ASSERT_TRUE(m_site->LogOut(1));
    m_view->UpdateView();
    select({QStringLiteral("Lobby Recorder")});
    EXPECT_FALSE(settings->isEnabled()) << "an offline device";
    settings->click();
    EXPECT_EQ(tools.opened.size(), 1u);
}

}  // namespace SiteDeviceViewTest
