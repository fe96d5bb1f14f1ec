#include "ui/CorvaApplication/SetAsideDatabaseNotice.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "libFoundry/SetAsideDatabases.h"

namespace corvane::test {
namespace set_aside_database_notice_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CSetAsideDatabaseNotice;
using Foundry::CSetAsideDatabases;

const QString kBox = QStringLiteral("CorvaGUIToolkit::CWarningDlg");

class SetAsideDatabaseNoticeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDialogScript::Clear();
        CSetAsideDatabases::Take();
    }

    void TearDown() override
    {
        CDialogScript::Clear();
        CSetAsideDatabases::Take();
    }

    // Answers the next box with OK and keeps its title and text.
    void AnswerNextBox()
    {
        CDialogScript::Push({kBox, 1, [this](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 auto* box = qobject_cast<CorvaGUIToolkit::CWarningDlg*>(&dialog);
                                 ASSERT_NE(box, nullptr);
                                 m_shown.push_back(box->GetTitle() + QStringLiteral(": ") + box->GetText());
                             }});
    }

    std::vector<QString> m_shown;
};

TEST_F(SetAsideDatabaseNoticeTest, EverythingSetAsideIsToldOnceInOneBox)
{
    CSetAsideDatabaseNotice notice(QStringLiteral("Corvane"));
    AnswerNextBox();
    CSetAsideDatabases::Add({"System", "/data/System.damaged-20240301-120000"});
    CSetAsideDatabases::Add({"Local", "/data/Local.damaged-20240301-120000"});

    notice.ShowPending();
    notice.ShowPending();
    QCoreApplication::processEvents();  // the listener's calls find nothing more to tell

    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0],
              "Corvane: The System database, with the settings and the user accounts, was damaged. It was kept as\n"
              "/data/System.damaged-20240301-120000\n"
              "and a new, empty database took its place.\n\n"
              "The Local database, with the local logs and the records of pictures and videos, was damaged. It was "
              "kept as\n/data/Local.damaged-20240301-120000\nand a new, empty database took its place.");
    EXPECT_EQ(CDialogScript::Journal().size(), 1u);
}

TEST_F(SetAsideDatabaseNoticeTest, ADamagedFileOfTheDevicesIsToldAsAFileWhoseDevicesStartFromTheirDefaults)
{
    CSetAsideDatabaseNotice notice(QStringLiteral("Corvane"));
    AnswerNextBox();
    CSetAsideDatabases::Add({"SiteDeviceState.json", "/data/SiteDeviceState.json.damaged"});

    notice.ShowPending();

    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0], "Corvane: The devices' file SiteDeviceState.json was damaged. It was kept as\n"
                          "/data/SiteDeviceState.json.damaged\nand the devices start from their defaults.");
}

TEST_F(SetAsideDatabaseNoticeTest, NothingSetAsideShowsNothing)
{
    CSetAsideDatabaseNotice notice(QStringLiteral("Corvane"));
    notice.ShowPending();
    notice.ShowKeptEncryptionSettings(QString());
    EXPECT_TRUE(CDialogScript::Journal().empty());
}

TEST_F(SetAsideDatabaseNoticeTest, DamagedEncryptionSettingsAreToldWithWhereTheyWentAndHowToGetTheAccountsBack)
{
    CSetAsideDatabaseNotice notice(QStringLiteral("Corvane"));
    AnswerNextBox();
    notice.ShowKeptEncryptionSettings(QStringLiteral("/data/DESetup.xml.damaged-20240301-120000-000"));

    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0],
              "Corvane: The encryption settings DESetup.xml, with the keys of the user accounts and of the stored "
              "passwords, were damaged. They were kept as\n/data/DESetup.xml.damaged-20240301-120000-000\nand new "
              "keys took their place: the accounts saved before cannot be read with them, so a new administrator is "
              "asked for.\n\nPutting the kept file back as DESetup.xml while the client is closed restores the "
              "accounts.");
}

// A query of another thread finds the damage while the client runs.
TEST_F(SetAsideDatabaseNoticeTest, ADatabaseSetAsideByAnotherThreadIsToldOnTheGuiThread)
{
    CSetAsideDatabaseNotice notice(QStringLiteral("Corvane"));
    AnswerNextBox();
    std::thread query([] { CSetAsideDatabases::Add({"Entity", "/data/Entity.damaged-20240301-120000"}); });
    query.join();
    EXPECT_TRUE(m_shown.empty()) << "not on the thread that found it";

    QCoreApplication::processEvents();

    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_TRUE(m_shown[0].contains("The Entity database, with the devices, groups and views, was damaged."));
    EXPECT_TRUE(m_shown[0].contains("/data/Entity.damaged-20240301-120000"));
}

TEST_F(SetAsideDatabaseNoticeTest, TheEventLinkageOfTheDevicePlugInsIsToldWithWhatItHeld)
{
    EXPECT_EQ(CSetAsideDatabaseNotice::Text({{"EventLinkage", "/data/EventLinkage.damaged-20240301-120000"}}),
              "The EventLinkage database, with the linkage set for the events of cameras, alarm inputs, doors and "
              "zones, was damaged. It was kept as\n/data/EventLinkage.damaged-20240301-120000\nand a new, empty "
              "database took its place.");
}

TEST_F(SetAsideDatabaseNoticeTest, AGoneNoticeListensNoMore)
{
    {
        CSetAsideDatabaseNotice notice(QStringLiteral("Corvane"));
    }
    CSetAsideDatabases::Add({"Entity", "/data/Entity.damaged-20240301-120000"});
    QCoreApplication::processEvents();

    EXPECT_TRUE(CDialogScript::Journal().empty());
    EXPECT_EQ(CSetAsideDatabases::Take().size(), 1u) << "left for the next notice";
}

}  // namespace set_aside_database_notice_test
}  // namespace corvane::test
