// Restoring the factory defaults from the System menu on the PC-based
// recorder edition: the recorder is reset and rebooted through the device
// SDK, and only a finished restore asks the next start to revert the
// client's databases.
#include "ui/MainWindow/SystemMenu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include <QAction>
#include <QSettings>
#include <QStandardPaths>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ShownNotices.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace system_menu_restore_test {

using namespace corvane;
using namespace corvane::test;

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using CorvaGUIToolkit::CDialogScript;
using simsite::Outcome;

constexpr std::uint32_t kRecordBlock = 1008;
const char kQuestion[] = "The default parameters will be restored after rebooting. Continue?";

class SystemMenuRestoreTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        // The next start's flag goes to the test's own settings folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, DataDir());
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        CDialogScript::Clear();
        m_window.show();
        m_pMenu = new Corvane::CSystemMenu(new QAction("Lock", &m_window), new QWidget(&m_window));

        // The PC-based recorder edition: the workstation's own recorder is
        // the one device of the maker, logged in.
        Site().ClearDevices();
        simsite::DeviceInfo recorder;
        recorder.guid = m_strRecorder;
        recorder.name = "Workstation Recorder";
        recorder.address = "127.0.0.1";
        recorder.port = 8000;
        simsite::ElementInfo channel;
        channel.number = 1;
        channel.name = "Counter";
        recorder.channels.push_back(channel);
        ASSERT_TRUE(Site().AddDevice(kRecorderLogin, recorder));
        std::vector<AbstractMarbDeviceStruct> devices;
        ASSERT_TRUE(Host().GetIAbstractMarbDeviceManager()->GetAllAbstractDeviceStructs(devices));
        ASSERT_EQ(devices.size(), 1u);
        ASSERT_EQ(devices.front().UserID, kRecorderLogin);
        m_vecFactorySchedule = *Site().Config().Read(m_strRecorder, kRecordBlock, 1);
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    static std::optional<bool> NextStartFlag()
    {
        const QVariant flag = QSettings(QStringLiteral("CorvaneStornix")).value(QStringLiteral("RestoreDefaultPara"));
        return flag.isValid() ? std::optional<bool>(flag.toBool()) : std::nullopt;
    }

    // Whether the recorder still holds the schedule the operator wrote.
    bool KeepsItsSchedule() const { return Site().Config().Read(m_strRecorder, kRecordBlock, 1) == m_vecSchedule; }

    void WriteSchedule()
    {
        m_vecSchedule = m_vecFactorySchedule;
        m_vecSchedule[8] ^= 0x5A;
        ASSERT_TRUE(Site().Config().Write(m_strRecorder, kRecordBlock, 1, m_vecSchedule));
    }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    QWidget m_window;
    Corvane::CSystemMenu* m_pMenu = nullptr;
    static constexpr int kRecorderLogin = 81;
    const std::string m_strRecorder = "NVR-1";
    std::vector<std::uint8_t> m_vecFactorySchedule;
    std::vector<std::uint8_t> m_vecSchedule;
};

TEST_F(SystemMenuRestoreTest, OnlyARestoreAndRebootThatBothSucceedMarkTheNextStart)
{
    const struct
    {
        const char* what;
        bool refused;
        std::optional<int> answer;  // none: no question may come
        std::optional<Outcome> restore, reboot;
        bool restored;
        int reboots;
        QStringList notices;
    } cases[] = {
        {"no right to close the software",
         true,
         std::nullopt,
         {},
         {},
         false,
         0,
         {"You have no permission for this operation."}},
        {"the operator declines", false, 0, {}, {}, false, 0, {}},
        {"the recorder refuses the restore",
         false,
         1,
         Outcome::Failure(23),
         {},
         false,
         0,
         {"Failed to restore the default parameters!"}},
        {"the recorder refuses the reboot",
         false,
         1,
         {},
         Outcome::Failure(23),
         true,
         0,
         {"Failed to restore the default parameters!"}},
        {"both done", false, 1, {}, {}, true, 1, {"Succeeded to restore the default parameters."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSettings(QStringLiteral("CorvaneStornix")).clear();
        m_operator.refused.clear();
        if (c.refused)
            m_operator.refused.insert(Permission::CloseSoftware);
        WriteSchedule();
        const int rebootsBefore = Site().Config().RebootCount(m_strRecorder);
        if (c.restore)
            Site().ScriptOutcome("NVX_RestoreConfig", *c.restore);
        if (c.reboot)
            Site().ScriptOutcome("NVX_RebootDVR", *c.reboot);
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        if (c.answer)
            CDialogScript::Push(*c.answer, "CorvaGUIToolkit::CWarningDlg");

        ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnRestoreDefaultPara"));

        ASSERT_EQ(CDialogScript::Journal().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(CDialogScript::Journal()[0].Title, "Information");
        }
        EXPECT_EQ(KeepsItsSchedule(), !c.restored);
        if (c.restored) {
            EXPECT_EQ(Site().Config().Read(m_strRecorder, kRecordBlock, 1), m_vecFactorySchedule);
        }
        EXPECT_EQ(Site().Config().RebootCount(m_strRecorder) - rebootsBefore, c.reboots);
        EXPECT_EQ(ShownNotices(), c.notices);
        const bool failed = c.notices.value(0).startsWith("Failed");
        EXPECT_EQ(Dataloom::CInformationMgr().GetEventList(), failed ? c.notices : QStringList());
        EXPECT_EQ(NextStartFlag(), c.reboots == 1 ? std::optional<bool>(true) : std::nullopt);
    }
    EXPECT_EQ(Site().GetCalls("NVX_RestoreConfig").size(), 3u) << "asked only once the operator agreed";
}

}  // namespace system_menu_restore_test
