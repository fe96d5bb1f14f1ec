#include "ui/MainWindow/ClientRestoreManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "CorvaGUIToolkit/GenericDS.h"
#include "CorvaGUIToolkit/WidgetSizeFactory.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientWriterProperty.h"

namespace corvane::test {
namespace client_restore_manager_test {

using Corvane::CClientReaderProperty;
using Corvane::CClientRestoreManager;
using PagePair = CClientReaderProperty::PagePair;

// A window whose size state the layout restore asks for.
class CSizedWindow : public QWidget, public CorvaGUIToolkit::CWidgetSizeFactory
{
};

class ClientRestoreManagerTest : public DataDirTest
{
protected:
    void TearDown() override
    {
        CClientRestoreManager::ReleaseInstance();
        DataDirTest::TearDown();
    }

    static CClientRestoreManager& Manager() { return *CClientRestoreManager::Instance(); }

    QString FilePath() const { return DataDir() + QStringLiteral("ClientRestore.xml"); }

    void WriteRestoreFile(const QByteArray& content) const
    {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray ReadRestoreFile() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A fresh manager that reads the file as the next start would.
    static CClientRestoreManager& Restart()
    {
        CClientRestoreManager::ReleaseInstance();
        return Manager();
    }

    static int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }
};

struct SavedWindow
{
    int screen;
    int x;
    int y;
    int width;
    int height;
    bool fullScreen;
    unsigned int currentIndex;
    QVector<PagePair> pages;
};

// The values as read, before the check that puts a window back on a screen.
void ExpectWindow(const CClientReaderProperty* window, const SavedWindow& expected, const char* name)
{
    ASSERT_NE(window, nullptr) << name;
    EXPECT_EQ(window->GetScreenNumber(), expected.screen) << name;
    EXPECT_EQ(window->GetXPos(), expected.x) << name;
    EXPECT_EQ(window->GetYPos(), expected.y) << name;
    EXPECT_EQ(window->GetWidth(), expected.width) << name;
    EXPECT_EQ(window->GetHeight(), expected.height) << name;
    EXPECT_EQ(window->IsWindowFullScreen(), expected.fullScreen) << name;
    EXPECT_EQ(window->GetCurrentIndex(), expected.currentIndex) << name;
    EXPECT_EQ(window->GetPages(), expected.pages) << name;
}

TEST_F(ClientRestoreManagerTest, FilesAreReadAsTheNextStartReadsThem)
{
    const PagePair panel("ControlPanel", "");
    const PagePair playback("Playback", "RewindPlugin");
    const struct
    {
        const char* name;
        QByteArray content;  // empty: no file
        bool loaded;
        QVector<SavedWindow> windows;
    } cases[] = {
        {"no file (first start)", QByteArray(), false, {}},
        {"not XML", "<ClientRestoreConfig><Views", false, {}},
        {"another root", "<Other><Views><View FrameID=\"ControlPanel\"/></Views></Other>", false, {}},
        {"a saved layout",
         "<ClientRestoreConfig><Views Screen=\"0\" CurrentIndex=\"1\" WindowFullScreen=\"0\" X=\"10\" Y=\"20\" "
         "Width=\"300\" Height=\"200\"><View FrameID=\"ControlPanel\" PluginPID=\"\"/>"
         "<View FrameID=\"Playback\" PluginPID=\"RewindPlugin\"/></Views></ClientRestoreConfig>",
         true,
         {{0, 10, 20, 300, 200, false, 1, {panel, playback}}}},
        {"a window without tabs",
         "<ClientRestoreConfig><Views Screen=\"0\"/></ClientRestoreConfig>",
         false,
         {{0, -1, -1, 0, 0, true, 4294967295u, {}}}},
        {"missing values and a tab of any element name",
         "<ClientRestoreConfig><Views><Tab FrameID=\"ControlPanel\"/></Views></ClientRestoreConfig>",
         true,
         {{-1, -1, -1, 0, 0, true, 4294967295u, {panel}}}},
        {"texts that are no numbers",
         "<ClientRestoreConfig><Views Screen=\"x\" X=\"left\" Width=\"wide\" WindowFullScreen=\"no\">"
         "<View FrameID=\"ControlPanel\"/></Views></ClientRestoreConfig>",
         true,
         {{0, 0, -1, 0, 0, false, 4294967295u, {panel}}}},
        {"a Y below the screen starts at the top",
         QStringLiteral("<ClientRestoreConfig><Views Screen=\"0\" Y=\"%1\"><View FrameID=\"ControlPanel\"/></Views>"
                        "<Views Screen=\"0\" Y=\"%2\"><View FrameID=\"Playback\" PluginPID=\"RewindPlugin\"/>"
                        "</Views></ClientRestoreConfig>")
             .arg(ScreenHeight())
             .arg(ScreenHeight() - 1)
             .toUtf8(),
         true,
         {{0, -1, 0, 0, 0, true, 4294967295u, {panel}},
          {0, -1, ScreenHeight() - 1, 0, 0, true, 4294967295u, {playback}}}},
        {"other elements beside the windows are skipped",
         "<ClientRestoreConfig><Note FrameID=\"X\"/><Views CurrentIndex=\"0\"><View FrameID=\"ControlPanel\"/>"
         "</Views></ClientRestoreConfig>",
         true,
         {{-1, -1, -1, 0, 0, true, 0, {panel}}}},
        {"a tab without frame ID stops the reading",
         "<ClientRestoreConfig><Views><View FrameID=\"ControlPanel\"/></Views>"
         "<Views><View FrameID=\"Playback\" PluginPID=\"RewindPlugin\"/><View PluginPID=\"Q\"/>"
         "<View FrameID=\"Later\"/></Views><Views/></ClientRestoreConfig>",
         false,
         {{-1, -1, -1, 0, 0, true, 4294967295u, {panel}}, {-1, -1, -1, 0, 0, true, 4294967295u, {playback}}}},
    };
    for (const auto& c : cases) {
        QFile::remove(FilePath());
        if (!c.content.isEmpty())
            WriteRestoreFile(c.content);
        CClientRestoreManager& manager = Restart();
        EXPECT_EQ(manager.IsLoadSuccess(), c.loaded) << c.name;
        ASSERT_EQ(manager.GetReaderCount(), c.windows.size()) << c.name;
        for (int i = 0; i < c.windows.size(); ++i)
            ExpectWindow(manager.GetReaderProperty(i), c.windows.at(i), c.name);
        EXPECT_EQ(manager.GetReaderProperty(c.windows.size()), nullptr) << c.name;
        EXPECT_EQ(manager.GetReaderProperty(-1), nullptr) << c.name;
    }
    EXPECT_TRUE(Manager().IsHasValue(QStringLiteral("Playback"), QStringLiteral("RewindPlugin")));
    EXPECT_FALSE(Manager().IsHasValue(QStringLiteral("Later"), QString()));
    EXPECT_FALSE(Manager().IsHasValue(QStringLiteral("Playback"), QString()));
}

TEST_F(ClientRestoreManagerTest, WindowsOffTheirScreenComeBackToTheFirstScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WriteRestoreFile(QStringLiteral("<ClientRestoreConfig>"
                                    "<Views Screen=\"0\" X=\"10\" Y=\"20\" Width=\"300\" Height=\"200\"><View "
                                    "FrameID=\"ControlPanel\"/></Views>"
                                    "<Views Screen=\"0\" X=\"%1\" Y=\"5\" Width=\"300\" Height=\"200\"><View "
                                    "FrameID=\"A\"/></Views>"
                                    "<Views Screen=\"3\" X=\"10\" Y=\"5\" Width=\"300\" Height=\"200\"><View "
                                    "FrameID=\"B\"/></Views>"
                                    "<Views X=\"4\" Y=\"5\"><View FrameID=\"C\"/></Views></ClientRestoreConfig>")
                         .arg(screen.right() + 1000)
                         .toUtf8());
    const struct
    {
        const char* name;
        int screen;
        int x;
        int y;
        int width;
    } cases[] = {
        {"on its screen", 0, 10, 20, 300},
        {"beyond the screen's right edge", 0, 0, 0, 300},
        {"on a screen that is gone", 0, 0, 0, 300},
        {"without a size", 0, 0, 0, 0},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        const CClientReaderProperty* window = Manager().GetAvailableReaderProperty(i);
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(window->GetScreenNumber(), c.screen) << c.name;
        EXPECT_EQ(window->GetXPos(), c.x) << c.name;
        EXPECT_EQ(window->GetYPos(), c.y) << c.name;
        EXPECT_EQ(window->GetWidth(), c.width) << c.name;
        // The correction stays in the saved window.
        EXPECT_EQ(Manager().GetReaderProperty(i)->GetXPos(), c.x) << c.name;
    }
    EXPECT_EQ(Manager().GetAvailableReaderProperty(4), nullptr);
    EXPECT_EQ(Manager().GetAvailableReaderProperty(-1), nullptr);
}

TEST_F(ClientRestoreManagerTest, GeometryNearTheIntLimitsIsBoundedToAWindowsAndPutBackOnTheScreen)
{
    WriteRestoreFile("<ClientRestoreConfig>"
                     "<Views Screen=\"0\" X=\"2147483647\" Y=\"2147483000\" Width=\"2147483647\" "
                     "Height=\"2147483647\"><View FrameID=\"A\"/></Views>"
                     "<Views Screen=\"0\" X=\"-2147483648\" Y=\"-2147483648\" Width=\"-2147483648\" "
                     "Height=\"-5\"><View FrameID=\"B\"/></Views></ClientRestoreConfig>");
    const struct
    {
        const char* name;
        int size;
    } cases[] = {{"at the upper limits", QWIDGETSIZE_MAX}, {"at the lower limits", 0}};
    for (int i = 0; i < 2; ++i) {
        const CClientReaderProperty* window = Manager().GetAvailableReaderProperty(i);
        ASSERT_NE(window, nullptr) << cases[i].name;
        EXPECT_EQ(window->GetXPos(), 0) << cases[i].name;
        EXPECT_EQ(window->GetYPos(), 0) << cases[i].name;
        EXPECT_EQ(window->GetWidth(), cases[i].size) << cases[i].name;
        EXPECT_EQ(window->GetHeight(), cases[i].size) << cases[i].name;
    }
}

TEST_F(ClientRestoreManagerTest, ScreenNumbersPlaceSavedPointsOnTheDesktop)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int screens = QGuiApplication::screens().size();
    ASSERT_EQ(screens, 1) << "the offscreen platform has one screen";
    EXPECT_EQ(Manager().GetYByScreenNum(0, screen.height() - 1), screen.height() - 1);
    EXPECT_EQ(Manager().GetYByScreenNum(0, screen.height()), 0);
    EXPECT_EQ(Manager().GetYByScreenNum(5, screen.height()), 0) << "a screen that is gone: the primary one";
    EXPECT_EQ(Manager().GetPointByScreenNum(0, QPoint(30, 40)), QPoint(30, 40));
    EXPECT_EQ(Manager().GetPointByScreenNum(0, QPoint(-30, 40)), QPoint(0, 0));
    // Screens numbered below the saved one stand to its left.
    EXPECT_EQ(Manager().GetPointByScreenNum(2, QPoint(30, 40)), QPoint(30 + screen.width(), 40));
}

TEST_F(ClientRestoreManagerTest, TheFramesKeepTheLiveWindowsCurrent)
{
    QWidget mainWindow;
    QWidget mainFrame(&mainWindow);
    QWidget auxiliary;
    CClientRestoreManager& manager = Manager();
    manager.RecordWnd(&mainFrame, &mainWindow);
    manager.RecordWnd(&auxiliary, &auxiliary);
    const QString a("A"), b("B"), c("C"), pid("Plugin");
    const auto pages = [&](QWidget* frame) {
        const Corvane::CClientWriterProperty* record = manager.GetWriterProperty(frame);
        return record ? record->GetPages() : QList<PagePair>{{"unrecorded", ""}};
    };

    manager.InsertValue(&mainFrame, 0, a, QString());
    manager.InsertValue(&mainFrame, 5, b, pid);
    manager.InsertValue(&mainFrame, -3, c, QString());
    EXPECT_EQ(pages(&mainFrame), (QList<PagePair>{{c, ""}, {a, ""}, {b, pid}})) << "indexes are clamped";

    manager.SetCurrentValue(&mainFrame, a, QString());
    manager.SetCurrentValue(&mainFrame, b, QString());  // not a tab of the frame
    EXPECT_EQ(manager.GetCurrentValue(&mainFrame), 1);
    EXPECT_EQ(manager.GetCurrentValue(&auxiliary), 0);
    EXPECT_EQ(manager.GetCurrentValue(nullptr), -1);

    const struct
    {
        int from;
        int to;
        QList<PagePair> pages;
    } moves[] = {
        {0, 2, {{a, ""}, {b, pid}, {c, ""}}},
        {0, 3, {{a, ""}, {b, pid}, {c, ""}}},
        {-1, 0, {{a, ""}, {b, pid}, {c, ""}}},
        {2, 1, {{a, ""}, {c, ""}, {b, pid}}},
    };
    for (const auto& move : moves) {
        manager.MoveValue(&mainFrame, move.from, move.to);
        EXPECT_EQ(pages(&mainFrame), move.pages) << move.from << " to " << move.to;
    }
    EXPECT_EQ(manager.GetCurrentValue(&mainFrame), 1) << "moving tabs leaves the current index";

    // A tab dragged from the main frame into the auxiliary one lives there only.
    manager.InsertValue(&auxiliary, 0, b, pid);
    manager.RemoveValue(&mainFrame, b, pid);
    EXPECT_EQ(pages(&mainFrame), (QList<PagePair>{{a, ""}, {c, ""}}));
    EXPECT_EQ(pages(&auxiliary), (QList<PagePair>{{b, pid}}));
    EXPECT_EQ(manager.GetWndByValue(b, pid), &auxiliary);
    EXPECT_EQ(manager.FindValue(c, QString()), &mainFrame);
    EXPECT_EQ(manager.GetWndByValue(b, QString()), nullptr);
    // ...and back again, even when the frame it leaves reports it late.
    manager.InsertValue(&mainFrame, 1, b, pid);
    EXPECT_EQ(pages(&auxiliary), QList<PagePair>{});
    EXPECT_EQ(manager.GetWndByValue(b, pid), &mainFrame);

    EXPECT_EQ(manager.GetWndByIndex(-1), nullptr);
    EXPECT_EQ(manager.GetWndByIndex(0), &mainFrame);
    EXPECT_EQ(manager.GetWndByIndex(1), &auxiliary);
    EXPECT_EQ(manager.GetWndByIndex(2), nullptr);
    QVector<QWidget*> windows{&auxiliary};
    manager.GetAllParentWnds(windows);
    EXPECT_EQ(windows, (QVector<QWidget*>{&mainWindow, &auxiliary}));

    manager.RemoveWnd(&auxiliary);
    EXPECT_EQ(manager.GetWndByIndex(1), nullptr);
    EXPECT_EQ(manager.GetWndByValue(b, pid), &mainFrame);
    manager.RemoveWnd(&mainFrame);
    EXPECT_EQ(manager.GetWndCount(), 0);
}

TEST_F(ClientRestoreManagerTest, ClearingTakesAlongOnlyFramesThatStandOnTheirOwn)
{
    QWidget mainWindow;
    QPointer<QWidget> mainFrame = new QWidget(&mainWindow);
    QPointer<QWidget> rebuilt = new QWidget;
    QPointer<QWidget> removed = new QWidget;
    Manager().RecordWnd(mainFrame, &mainWindow);
    Manager().RecordWnd(rebuilt, rebuilt);
    Manager().RecordWnd(removed, removed);

    Manager().RemoveWnd(removed);
    ASSERT_FALSE(removed.isNull()) << "a frame that removes its own record is not deleted";
    delete removed.data();

    CClientRestoreManager::ReleaseInstance();
    EXPECT_TRUE(rebuilt.isNull());
    EXPECT_FALSE(mainFrame.isNull());
}

TEST_F(ClientRestoreManagerTest, SaveWritesEveryLiveWindowWithItsTabs)
{
    CSizedWindow mainWindow;
    mainWindow.setGeometry(40, 50, 640, 480);
    QWidget mainFrame(&mainWindow);
    CSizedWindow auxiliary;
    auxiliary.setGeometry(70, 80, 320, 240);
    CSizedWindow empty;
    CClientRestoreManager& manager = Manager();
    manager.RecordWnd(&mainFrame, &mainWindow);
    manager.RecordWnd(&auxiliary, &auxiliary);
    manager.RecordWnd(&empty, &empty);
    manager.InsertValue(&mainFrame, 0, "ControlPanel", QString());
    manager.InsertValue(&mainFrame, 1, "ResourceManagement", QString());
    manager.SetCurrentValue(&mainFrame, "ResourceManagement", QString());
    manager.InsertValue(&auxiliary, 0, "Map", "MapPlugin");
    mainWindow.ShowMaximized(&mainWindow);

    ASSERT_TRUE(manager.Save());

    CorvaGUIToolkit::CGenericDS root;
    ASSERT_TRUE(root.LoadXML(FilePath()));
    EXPECT_EQ(root.GetName(), QStringLiteral("ClientRestoreConfig"));
    ASSERT_EQ(root.GetChildrenCount(), 3) << "a window without tabs is written too";
    const CorvaGUIToolkit::CGenericDS second = root.GetChild(1);
    EXPECT_EQ(second.GetName(), QStringLiteral("Views"));
    for (const auto& [attribute, value] :
         {std::pair{"Screen", "0"}, std::pair{"CurrentIndex", "0"}, std::pair{"WindowFullScreen", "0"},
          std::pair{"X", "70"}, std::pair{"Y", "80"}, std::pair{"Width", "320"}, std::pair{"Height", "240"}})
        EXPECT_EQ(second.GetAttribute(attribute, "missing"), value) << attribute;
    EXPECT_EQ(root.GetChild(0).GetAttribute("WindowFullScreen"), QStringLiteral("1")) << "maximised";
    EXPECT_EQ(root.GetChild(0).GetAttribute("CurrentIndex"), QStringLiteral("1"));
    EXPECT_EQ(root.GetChild(2).GetChildrenCount(), 0);

    // The next start finds the same windows and tabs. (The frames here are
    // the test's: they leave the records before the manager goes.)
    for (QWidget* frame :
         {static_cast<QWidget*>(&mainFrame), static_cast<QWidget*>(&auxiliary), static_cast<QWidget*>(&empty)})
        manager.RemoveWnd(frame);
    CClientRestoreManager& next = Restart();
    ASSERT_TRUE(next.IsLoadSuccess());
    ASSERT_EQ(next.GetReaderCount(), 3);
    EXPECT_EQ(next.GetReaderProperty(0)->GetPages(),
              (QVector<PagePair>{{"ControlPanel", ""}, {"ResourceManagement", ""}}));
    EXPECT_TRUE(next.GetReaderProperty(0)->IsWindowFullScreen());
    ExpectWindow(next.GetReaderProperty(1), {0, 70, 80, 320, 240, false, 0, {{"Map", "MapPlugin"}}}, "auxiliary");
}

TEST_F(ClientRestoreManagerTest, TheFileIsTheSameAtEverySaveWithTheWindowValuesInTheirOrder)
{
    CSizedWindow mainWindow;
    mainWindow.setGeometry(40, 50, 640, 480);
    QWidget mainFrame(&mainWindow);
    CSizedWindow auxiliary;
    auxiliary.setGeometry(70, 80, 320, 240);
    CClientRestoreManager& manager = Manager();
    manager.RecordWnd(&mainFrame, &mainWindow);
    manager.RecordWnd(&auxiliary, &auxiliary);
    manager.InsertValue(&mainFrame, 0, "ControlPanel", QString());
    manager.InsertValue(&auxiliary, 0, "Map", "MapPlugin");

    ASSERT_TRUE(manager.Save());
    const QByteArray first = ReadRestoreFile();
    ASSERT_TRUE(manager.Save());
    EXPECT_EQ(ReadRestoreFile(), first);
    EXPECT_EQ(first,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<ClientRestoreConfig>\n"
              "    <Views Screen=\"0\" CurrentIndex=\"0\" WindowFullScreen=\"0\" X=\"40\" Y=\"50\" Width=\"640\" "
              "Height=\"480\">\n"
              "        <View FrameID=\"ControlPanel\" PluginPID=\"\"/>\n"
              "    </Views>\n"
              "    <Views Screen=\"0\" CurrentIndex=\"0\" WindowFullScreen=\"0\" X=\"70\" Y=\"80\" Width=\"320\" "
              "Height=\"240\">\n"
              "        <View FrameID=\"Map\" PluginPID=\"MapPlugin\"/>\n"
              "    </Views>\n"
              "</ClientRestoreConfig>\n");
    manager.RemoveWnd(&mainFrame);
    manager.RemoveWnd(&auxiliary);
}

TEST_F(ClientRestoreManagerTest, AWindowOffTheScreenIsSavedWithItsTitleBarOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char* name;
        QRect geometry;
        QRect saved;
    } cases[] = {
        {"on the screen", QRect(screen.topLeft() + QPoint(10, 20), QSize(300, 200)),
         QRect(screen.topLeft() + QPoint(10, 20), QSize(300, 200))},
        {"title bar above the screen", QRect(screen.left() + 10, screen.top() - 84, 300, 200),
         QRect(screen.left() + 10, screen.top(), 300, 200)},
        {"larger than the screen", QRect(screen.topLeft() - QPoint(112, 84), screen.size() + QSize(224, 168)), screen},
    };
    for (const auto& c : cases) {
        CSizedWindow window;
        window.setGeometry(c.geometry);
        CClientRestoreManager& manager = Restart();
        manager.RecordWnd(&window, &window);
        manager.InsertValue(&window, 0, "ControlPanel", QString());
        ASSERT_TRUE(manager.Save()) << c.name;
        EXPECT_EQ(window.geometry(), c.geometry) << c.name << ": saving moves nothing";
        manager.RemoveWnd(&window);

        const CClientReaderProperty* saved = Restart().GetReaderProperty(0);
        ASSERT_NE(saved, nullptr) << c.name;
        EXPECT_EQ(QRect(saved->GetXPos(), saved->GetYPos(), saved->GetWidth(), saved->GetHeight()), c.saved) << c.name;
    }
}

TEST_F(ClientRestoreManagerTest, ACorruptFileGivesTheDefaultLayoutAndStaysUntilTheNextSave)
{
    const QByteArray corrupt = "<ClientRestoreConfig><Views Screen=\"0\"><View FrameID=\"Cont";
    WriteRestoreFile(corrupt);
    LogCapture log;
    CClientRestoreManager& manager = Restart();
    EXPECT_FALSE(manager.IsLoadSuccess());
    EXPECT_EQ(manager.GetReaderCount(), 0);
    EXPECT_TRUE(log.Contains("not well-formed")) << log.Text();
    QWidget mainWindow;
    QWidget mainFrame(&mainWindow);
    manager.RecordWnd(&mainFrame, &mainWindow);
    manager.InsertValue(&mainFrame, 0, "ControlPanel", QString());
    EXPECT_EQ(ReadRestoreFile(), corrupt) << "reading never writes";

    ASSERT_TRUE(manager.Save());
    EXPECT_TRUE(Restart().IsLoadSuccess());
}

TEST_F(ClientRestoreManagerTest, AFailedSaveIsReportedAndLogged)
{
    ASSERT_TRUE(QDir(DataDir()).mkdir(QStringLiteral("ClientRestore.xml")));
    LogCapture log;
    EXPECT_FALSE(Manager().Save());
    EXPECT_TRUE(log.Contains("The window layout could not be saved")) << log.Text();
}

}  // namespace client_restore_manager_test
}  // namespace corvane::test
