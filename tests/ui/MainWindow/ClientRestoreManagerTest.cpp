#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "support/DataDirTest.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientRestoreManager.h"

namespace {

using Corvane::CClientReaderProperty;
using Corvane::CClientRestoreManager;

class ClientRestoreManagerTest : public corvane::test::DataDirTest
{
protected:
    void TearDown() override
    {
        CClientRestoreManager::ReleaseInstance();
        DataDirTest::TearDown();
    }

    void WriteRestoreFile(const QByteArray& content)
    {
        QFile file(DataDir() + QStringLiteral("ClientRestore.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
};

TEST_F(ClientRestoreManagerTest, NothingSavedGivesNoWindow)
{
    CClientRestoreManager* manager = CClientRestoreManager::Instance();
    EXPECT_FALSE(manager->IsLoadSuccess());
    EXPECT_EQ(manager->GetReaderCount(), 0);
    EXPECT_EQ(manager->GetAvailableReaderProperty(0), nullptr);
    EXPECT_EQ(manager->GetAvailableReaderProperty(-1), nullptr);
}

TEST_F(ClientRestoreManagerTest, FilesThatDoNotCountAsASavedLayout)
{
    const struct
    {
        const char* name;
        QByteArray content;
        int windows;
    } cases[] = {
        {"not XML", "<ClientRestoreConfig><Views", 0},
        {"another root", "<Other><Views><View FrameID=\"ControlPanel\"/></Views></Other>", 0},
        {"a window without tabs", "<ClientRestoreConfig><Views Screen=\"0\"/></ClientRestoreConfig>", 1},
        {"a tab without frame ID",
         "<ClientRestoreConfig><Views><View FrameID=\"ControlPanel\"/></Views>"
         "<Views><View FrameID=\"Playback\" PluginPID=\"P\"/><View PluginPID=\"Q\"/></Views></ClientRestoreConfig>",
         2},
    };
    for (const auto& c : cases) {
        WriteRestoreFile(c.content);
        CClientRestoreManager::ReleaseInstance();
        CClientRestoreManager* manager = CClientRestoreManager::Instance();
        EXPECT_FALSE(manager->IsLoadSuccess()) << c.name;
        EXPECT_EQ(manager->GetReaderCount(), c.windows) << c.name;
    }
    // The windows read before the bad entry stay, with the tabs read so far.
    const CClientReaderProperty* second = CClientRestoreManager::Instance()->GetReaderProperty(1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->GetPages().size(), 1);
    EXPECT_TRUE(second->IsHasValue(QStringLiteral("Playback"), QStringLiteral("P")));
}

TEST_F(ClientRestoreManagerTest, SavedWindowIsReadAndKeptOnItsScreen)
{
    WriteRestoreFile(
        "<ClientRestoreConfig><Views Screen=\"0\" CurrentIndex=\"1\" WindowFullScreen=\"0\" X=\"10\" Y=\"20\" "
        "Width=\"300\" Height=\"200\"><View FrameID=\"ControlPanel\" PluginPID=\"\"/>"
        "<View FrameID=\"Playback\" PluginPID=\"RewindPlugin\"/></Views></ClientRestoreConfig>");
    CClientRestoreManager* manager = CClientRestoreManager::Instance();
    ASSERT_TRUE(manager->IsLoadSuccess());
    const CClientReaderProperty* window = manager->GetAvailableReaderProperty(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetScreenNumber(), 0);
    EXPECT_EQ(window->GetXPos(), 10);
    EXPECT_EQ(window->GetYPos(), 20);
    EXPECT_EQ(window->GetWidth(), 300);
    EXPECT_EQ(window->GetHeight(), 200);
    EXPECT_FALSE(window->IsWindowFullScreen());
    EXPECT_EQ(window->GetCurrentIndex(), 1u);
    EXPECT_TRUE(window->IsHasValue(QStringLiteral("Playback"), QStringLiteral("RewindPlugin")));
}

TEST_F(ClientRestoreManagerTest, WindowOffItsScreenComesBackToTheFirstScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WriteRestoreFile(QStringLiteral("<ClientRestoreConfig><Views Screen=\"3\" X=\"%1\" Y=\"5\" Width=\"300\" "
                                    "Height=\"200\"><View FrameID=\"ControlPanel\"/></Views>"
                                    "<Views X=\"4\" Y=\"5\"><View FrameID=\"Playback\"/></Views></ClientRestoreConfig>")
                         .arg(screen.right() + 1000)
                         .toUtf8());
    CClientRestoreManager* manager = CClientRestoreManager::Instance();
    const CClientReaderProperty* offScreen = manager->GetAvailableReaderProperty(0);
    ASSERT_NE(offScreen, nullptr);
    EXPECT_EQ(offScreen->GetScreenNumber(), 0);
    EXPECT_EQ(offScreen->GetXPos(), 0);
    EXPECT_EQ(offScreen->GetYPos(), 0);
    EXPECT_EQ(offScreen->GetWidth(), 300);
    // Missing values: full screen, and no size, which meets no screen either.
    const CClientReaderProperty* sizeless = manager->GetAvailableReaderProperty(1);
    ASSERT_NE(sizeless, nullptr);
    EXPECT_TRUE(sizeless->IsWindowFullScreen());
    EXPECT_EQ(sizeless->GetCurrentIndex(), 4294967295u);
    EXPECT_EQ(sizeless->GetXPos(), 0);
    EXPECT_EQ(sizeless->GetWidth(), 0);
}

}  // namespace
