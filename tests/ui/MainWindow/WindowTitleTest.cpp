#include "ui/MainWindow/WindowTitle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/MenuStyleWidget.h"
#include "CorvaGUIToolkit/WidgetMaximizeManager.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "DragFrameFixture.h"
#include "logical/System/SystemConfig.h"
#include "ui/CorvaApplication/LockDlg.h"
#include "ui/MainWindow/AuxiliaryWindowTitle.h"
#include "ui/MainWindow/FileMenu.h"
#include "ui/MainWindow/HelpMenu.h"
#include "ui/MainWindow/MainWindowTitle.h"
#include "ui/MainWindow/ResolutionMenu.h"
#include "ui/MainWindow/SystemMenu.h"
#include "ui/MainWindow/SystemSwitchingMenu.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"

// The main window's style sheets are resources of the client library.
static void InitWindowTitleTestStyleSheets()
{
    Q_INIT_RESOURCE(MainWindowStyle);
}

namespace corvane::test {
namespace window_title_test {

using ClientConfig = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>;
using CustomConfig = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>;
using CorvaGUIToolkit::CWidgetMaximizeManager;
using Corvane::CMainWindowTitle;
using Corvane::CWindowTitle;

const char kPlainLogo[] = ":/Corvane/Title/Images/System/Title/Eye.png";
const char kBrandedLogo[] = ":/Corvane/Title/Images/System/Title/Sentrymark.png";

bool SamePicture(const QPixmap& shown, const QString& resource)
{
    return !shown.isNull() && shown.toImage() == QPixmap(resource).toImage();
}

// The style sheets the main window sets on itself.
QString MainWindowStyleSheet()
{
    InitWindowTitleTestStyleSheets();
    return CorvaGUIToolkit::CFile::ReadAll({"Corvane.qss", "ControlPanel.qss"}, ":/Corvane/Qss/Qss/Corvane/");
}

const char kTitlePictures[] = ":/Corvane/Title/Images/System/Title/";

// A window with its title on top, the way the drag frames place their titles.
class WindowTitleTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        m_nPreviousMode = CWidgetMaximizeManager::GetWidgetMaximizeMode();
        CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::ReleaseInstance();
        m_window.setObjectName("MainWindow");
        m_window.setGeometry(100, 100, 1024, 768);
    }

    void TearDown() override
    {
        delete m_pTitle;
        CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::ReleaseInstance();
        ClientConfig::ReleaseInstance();
        CustomConfig::ReleaseInstance();
        CWidgetMaximizeManager::SetWidgetMaximizeMode(m_nPreviousMode);
        LoggedInUsersTest::TearDown();
    }

    template <class Title>
    Title* MakeTitle()
    {
        auto* title = new Title(&m_window);
        m_pTitle = title;
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(title);
        layout->addStretch();
        m_window.show();
        return title;
    }

    // The client configuration with only these values.
    void LoadClientConfig(const QMap<Dataloom::CClientConfigManager::ConfigKey, QString>& values)
    {
        QByteArray xml = "<Setup Version=\"1\">";
        for (auto value = values.begin(); value != values.end(); ++value) {
            const QByteArray name = Dataloom::CClientConfigManager::GetKeyName(value.key()).toUtf8();
            xml += "<" + name + "><Value>" + value.value().toUtf8() + "</Value></" + name + ">";
        }
        xml += "</Setup>";
        const QString path = DataDir() + "Setup.xml";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        ASSERT_TRUE(ClientConfig::Instance()->LoadConfigXml(path));
    }

    static QStringList MenuBarTitles()
    {
        QStringList titles;
        auto* menuBar =
            qobject_cast<QMenuBar*>(CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::Instance()->GetMenuBar());
        for (const QAction* action : menuBar->actions())
            titles.append(action->text());
        return titles;
    }

    int m_nPreviousMode = 0;
    CMainWindowStandIn m_window;
    QWidget* m_pTitle = nullptr;
};

const QStringList kAllMenus{"&System Switching", "&File", "&System", "&View", "&Tools", "&Help"};

TEST_F(WindowTitleTest, TheMainTitleMenusStandInTheMenuBarSystemSwitchingOnlyWithTheAccessControlClient)
{
    for (const bool loaded : {false, true}) {
        Controller()->SetPortalisLibLoaded(loaded);
        CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::ReleaseInstance();
        CMainWindowTitle title(nullptr);
        EXPECT_EQ(MenuBarTitles(), loaded ? kAllMenus : QStringList(kAllMenus.mid(1))) << loaded;
        EXPECT_EQ(title.GetSystemSwitchingMenu() != nullptr, loaded);
        EXPECT_EQ(title.GetFileMenu()->actions().last(), title.GetExitAction());
        EXPECT_EQ(title.GetExitAction()->text(), "Exit");
        EXPECT_EQ(title.GetSystemMenu()->actions().first(), title.GetLockAction());
        EXPECT_EQ(title.GetLockAction()->text(), "Lock");
    }
}

TEST_F(WindowTitleTest, SwitchingToTheAccessControlSystemAndBackChangesTitleAndMenus)
{
    Controller()->SetPortalisLibLoaded(true);
    auto* title = MakeTitle<CMainWindowTitle>();
    QLabel* label = title->GetTitleLabel();
    ASSERT_TRUE(SamePicture(label->pixmap(Qt::ReturnByValue), kPlainLogo));

    title->ChangeToSystem(Corvane::IClientMainWindowAPI::PortalisSystem);
    EXPECT_EQ(label->text(), title->GetWindowTitle() + "  Access Control System");
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(MenuBarTitles(), QStringList{"&System Switching"});

    title->ChangeToSystem(static_cast<Corvane::IClientMainWindowAPI::SystemType>(7));
    EXPECT_EQ(MenuBarTitles(), QStringList{"&System Switching"}) << "an unknown system changes nothing";

    title->ChangeToSystem(Corvane::IClientMainWindowAPI::ClientPages);
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(SamePicture(label->pixmap(Qt::ReturnByValue), kPlainLogo));
    EXPECT_EQ(MenuBarTitles(), kAllMenus);
}

TEST_F(WindowTitleTest, TheSystemSwitchingMenuReportsOnlyAChangeOfSystem)
{
    Controller()->SetPortalisLibLoaded(true);
    auto* title = MakeTitle<CMainWindowTitle>();
    Corvane::CSystemSwitchingMenu* menu = title->GetSystemSwitchingMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->GetVideoSystemAction()->isChecked());
    QSignalSpy reported(title, &CWindowTitle::SignalChangeSystem);

    menu->GetVideoSystemAction()->trigger();
    menu->GetAccessControlSystemAction()->trigger();
    menu->GetAccessControlSystemAction()->trigger();
    menu->GetVideoSystemAction()->trigger();

    ASSERT_EQ(reported.count(), 2);
    EXPECT_EQ(reported.at(0).at(0).toInt(), 1);
    EXPECT_EQ(reported.at(1).at(0).toInt(), 0);
    EXPECT_EQ(menu->GetCurrentSystem(), 0);
    EXPECT_TRUE(menu->GetVideoSystemAction()->isChecked());
    EXPECT_FALSE(menu->GetAccessControlSystemAction()->isChecked());
}

TEST_F(WindowTitleTest, AfterTheGuideATipPointsAtTheSystemSwitchingEntry)
{
    Controller()->SetPortalisLibLoaded(true);
    auto* title = MakeTitle<CMainWindowTitle>();
    auto* menuBar =
        qobject_cast<QMenuBar*>(CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::Instance()->GetMenuBar());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    Corvane::CSystemSwitchingMenu* menu = title->GetSystemSwitchingMenu();
    EXPECT_EQ(menu->GetGuideTip(), nullptr);

    Controller()->StartWorkAfterGuide();
    CorvaGUIToolkit::CMenuStyleWidget* tip = menu->GetGuideTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->objectName(), "m_pGuideTip");
    EXPECT_EQ(tip->size(), QPixmap(":/Corvane/TvwallSence/Images/TvwallSence/TipLeft.png").size());
    EXPECT_EQ(tip->pos(), menuBar->mapToGlobal(menuBar->actionGeometry(menu->menuAction()).bottomLeft()));
    auto* text = qobject_cast<QLabel*>(tip->GetContentWidget());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Click here to switch system.");

    tip->hide();
    Controller()->StartWorkAfterGuide();
    EXPECT_EQ(menu->GetGuideTip(), tip) << "one tip, shown again";
    EXPECT_TRUE(tip->isVisible());
}

// The Help menu's timed guide prompt opens the menu from the menu bar with a
// tip over it, but only on the client's first login.
TEST_F(WindowTitleTest, OnTheFirstLoginTheHelpMenuOpensWithATipOverIt)
{
    MakeTitle<CMainWindowTitle>();
    auto* menuBar =
        qobject_cast<QMenuBar*>(CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::Instance()->GetMenuBar());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    Corvane::CHelpMenu* help = nullptr;
    for (QAction* entry : menuBar->actions()) {
        if (auto* menu = qobject_cast<Corvane::CHelpMenu*>(entry->menu()))
            help = menu;
    }
    ASSERT_NE(help, nullptr);
    const auto tip = [this] { return m_window.findChild<CorvaGUIToolkit::CMenuStyleWidget*>("m_pGuideTip"); };

    ASSERT_TRUE(QMetaObject::invokeMethod(help, "OnTimeOutOpenGuide"));
    EXPECT_EQ(tip(), nullptr) << "the users were there before";
    EXPECT_FALSE(help->isVisible());

    std::vector<CUser*> users;
    Users()->GetAllUsers(users);
    for (const CUser* user : users)
        ASSERT_TRUE(Users()->DeleteUser(user->GetID()));
    ASSERT_TRUE(QMetaObject::invokeMethod(help, "OnTimeOutOpenGuide"));
    ASSERT_NE(tip(), nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(menuBar->activeAction(), help->menuAction());
    EXPECT_EQ(help->activeAction(), nullptr);
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_EQ(tip()->pos(), help->mapToGlobal(QPoint(0, 0)));
    const QPixmap picture(":/Corvane/TvwallSence/Images/TvwallSence/Tip.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(tip()->size(), picture.size());
    auto* text = qobject_cast<QLabel*>(tip()->GetContentWidget());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "You can open the wizard here.");
    EXPECT_LE(text->sizeHint().width(), picture.width() - 30) << "the line fits inside the border";

    CorvaGUIToolkit::CMenuStyleWidget* first = tip();
    first->hide();
    help->hide();
    ASSERT_TRUE(QMetaObject::invokeMethod(help, "OnTimeOutOpenGuide"));
    EXPECT_EQ(m_window.findChildren<CorvaGUIToolkit::CMenuStyleWidget*>("m_pGuideTip").size(), 1);
    EXPECT_TRUE(first->isVisible()) << "one tip, shown again";
}

TEST_F(WindowTitleTest, TheLogoFollowsTheBranding)
{
    QImage custom(12, 34, QImage::Format_ARGB32);
    custom.fill(Qt::red);
    ASSERT_TRUE(custom.save(DataDir() + "logo.png"));
    QFile branding(DataDir() + "CustomConfig.xml");
    ASSERT_TRUE(branding.open(QIODevice::WriteOnly));
    branding.write("<Custom><Item Key=\"2\" File=\"logo.png\"/></Custom>");
    branding.close();

    const struct
    {
        const char* what;
        bool customLogo;
        const char* versionType;
        QString expected;
    } cases[] = {
        {"plain", false, "0", kPlainLogo},
        {"branded build", false, "1", kBrandedLogo},
        {"the installation's own logo", true, "1", QString()},
    };
    for (const auto& test : cases) {
        LoadClientConfig({{Dataloom::CClientConfigManager::VersionType, test.versionType}});
        ASSERT_TRUE(CustomConfig::Instance()->LoadCustomConfig(test.customLogo ? DataDir() + "CustomConfig.xml"
                                                                               : DataDir() + "missing.xml"));
        CWindowTitle title(nullptr);
        const QPixmap shown = title.GetTitleLabel()->pixmap(Qt::ReturnByValue);
        if (test.customLogo)
            EXPECT_EQ(shown.size(), QSize(12, 34)) << test.what;
        else
            EXPECT_TRUE(SamePicture(shown, test.expected)) << test.what;
    }
}

TEST_F(WindowTitleTest, TheTitleNameIsWhiteOnlyOnTheBlackRedSkin)
{
    const struct
    {
        const char* skin;
        QColor colour;
    } cases[] = {{"BlackRedSkin", Qt::white}, {"GreyRedSkin", Qt::black}, {"OtherSkin", Qt::black}};
    for (const auto& test : cases) {
        LoadClientConfig({{Dataloom::CClientConfigManager::SkinName, test.skin}});
        CWindowTitle title(nullptr);
        title.SetTitleName("Site");
        const QLabel* label = title.GetTitleLabel();
        EXPECT_EQ(label->text(), "Site");
        EXPECT_EQ(label->palette().color(QPalette::Inactive, QPalette::WindowText), test.colour) << test.skin;
        EXPECT_EQ(label->font().family(), "Microsoft YaHei");
        EXPECT_EQ(label->font().pointSizeF(), 10.0);
        EXPECT_EQ(label->font().weight(), QFont::Bold);
    }

    LoadClientConfig({});
    CWindowTitle title(nullptr);
    const QColor before = title.GetTitleLabel()->palette().color(QPalette::WindowText);
    title.SetTitleName("Site");
    EXPECT_EQ(title.GetTitleLabel()->palette().color(QPalette::WindowText), before) << "no skin: the palette stays";
}

TEST_F(WindowTitleTest, TheResolutionButtonFollowsTheWindowsSizeState)
{
    auto* title = MakeTitle<CMainWindowTitle>();
    QToolButton* button = title->GetResolutionButton();
    EXPECT_EQ(button->objectName(), CWindowTitle::kFullSizeButton);

    CWidgetMaximizeManager::SetWidgetMaximizeMode(CWidgetMaximizeManager::Maximized);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(m_window.isMaximized());
    // The button follows through a queued call: it is done once the queue is.
    QCoreApplication::processEvents();
    EXPECT_EQ(button->objectName(), CWindowTitle::kNormalSizeButton);

    m_window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(button->objectName(), CWindowTitle::kFullSizeButton);
}

TEST_F(WindowTitleTest, TheMainTitlesButtonsShowTheirPicturesOnTheMainWindowsStyleSheet)
{
    m_window.setStyleSheet(MainWindowStyleSheet());
    auto* title = MakeTitle<CMainWindowTitle>();
    const QString titlePictures = kTitlePictures;
    const auto shows = [](QToolButton* button, const QString& picture) {
        return SamePicture(button->icon().pixmap(QSize(16, 16)), picture);
    };
    EXPECT_TRUE(shows(title->GetMinimizeButton(), titlePictures + "Minimize.png"));
    EXPECT_TRUE(shows(title->GetResolutionButton(), titlePictures + "Maximize.png"));
    EXPECT_TRUE(shows(title->GetLockButton(), ":/Corvane/Menu/Images/System/Menu/LockUser.png"));
    EXPECT_TRUE(shows(title->GetCloseButton(), ":/Corvane/Menu/Images/System/Menu/Exit.png"));

    m_window.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_EQ(title->GetResolutionButton()->objectName(), CWindowTitle::kNormalSizeButton);
    EXPECT_TRUE(shows(title->GetResolutionButton(), titlePictures + "Restore.png"));
    m_window.showNormal();
    QCoreApplication::processEvents();
    ASSERT_EQ(title->GetResolutionButton()->objectName(), CWindowTitle::kFullSizeButton);
    EXPECT_TRUE(shows(title->GetResolutionButton(), titlePictures + "Maximize.png"));
}

TEST_F(WindowTitleTest, EveryPictureTheMainWindowsStyleSheetsNameShips)
{
    const QRegularExpression url(R"(url\(([^)]+)\))");
    QStringList named;
    for (auto match = url.globalMatch(MainWindowStyleSheet()); match.hasNext();)
        named.append(match.next().captured(1).trimmed());
    EXPECT_TRUE(named.contains(QString(kTitlePictures) + "Minimize.png")) << named.join(' ').toStdString();
    for (const QString& picture : named)
        EXPECT_FALSE(QPixmap(picture).isNull()) << picture.toStdString();
}

TEST_F(WindowTitleTest, TheLogosStandOutFromTheTitle)
{
    // The main window's background, behind the title.
    const QColor background(0xf0, 0xf0, 0xf0);
    for (const char* logo : {kPlainLogo, kBrandedLogo}) {
        const QImage picture = QImage(logo).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull()) << logo;
        EXPECT_GE(picture.height(), 16) << logo;
        int visible = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                const int contrast = qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green()) +
                                     qAbs(pixel.blue() - background.blue());
                visible += pixel.alpha() > 128 && contrast > 60;
            }
        }
        EXPECT_GE(visible * 4, picture.width() * picture.height()) << logo << ": a quarter of it at least";
    }
}

TEST_F(WindowTitleTest, TheMainTitleTakesTheMaximiseModeFromTheSystemOptions)
{
    CSystemConfig* config = Manager()->GetSystemConfig();
    ASSERT_NE(config, nullptr);
    for (const auto& [type, mode] :
         {std::pair{ISystemConfig::kApplicationFullScreen, CWidgetMaximizeManager::FullScreen},
          std::pair{ISystemConfig::kApplicationMaximization, CWidgetMaximizeManager::Maximized}}) {
        config->SetApplicationMaximizationType(type);
        CWidgetMaximizeManager::SetWidgetMaximizeMode(1 - mode);
        CMainWindowTitle title(nullptr);
        EXPECT_EQ(CWidgetMaximizeManager::GetWidgetMaximizeMode(), mode) << type;
    }
}

TEST_F(WindowTitleTest, TheLockDialogOpensFlushWithTheTitlesRightEnd)
{
    ASSERT_TRUE(Login("admin"));
    auto* title = MakeTitle<CMainWindowTitle>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    QRect shownAt;
    QWidget* shownOn = nullptr;
    QTimer::singleShot(0, [&] {
        auto* lock = qobject_cast<CLockDlg*>(QApplication::activeModalWidget());
        if (!lock)
            return;
        shownAt = lock->geometry();
        shownOn = lock->parentWidget();
        lock->accept();
    });

    title->GetLockButton()->click();

    ASSERT_TRUE(shownAt.isValid()) << "the lock dialog did not open";
    EXPECT_EQ(shownAt.topLeft(), title->mapToGlobal(QPoint(title->width() - shownAt.width() - 1, 1)));
    EXPECT_EQ(shownOn, &m_window);
    EXPECT_EQ(SystemLogKinds(), std::vector<std::int32_t>{SystemLogStruct::Lock});
}

TEST_F(WindowTitleTest, AltF4ClosesTheWindowThroughTheCloseButton)
{
    auto* title = MakeTitle<CMainWindowTitle>();
    QSignalSpy closing(title, &CWindowTitle::SignalCloseApp);
    QApplication::setActiveWindow(&m_window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));

    QTest::keyClick(m_window.windowHandle(), Qt::Key_F4, Qt::AltModifier);
    // A shortcut clicks its button the way a user would, with a short delay.
    for (int waited = 0; m_window.m_nCloseRequests == 0 && waited < 2000; waited += 20)
        QTest::qWait(20);

    EXPECT_EQ(m_window.m_nCloseRequests, 1);
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(title->GetCloseButton()->defaultAction(), title->GetExitAction());
}

TEST_F(WindowTitleTest, TheButtonsActOnTheTitlesWindowAndNothingWithoutOne)
{
    auto* title = MakeTitle<CMainWindowTitle>();
    QSignalSpy minimised(title, &CWindowTitle::SignalShowMinSize);
    QSignalSpy closing(title, &CWindowTitle::SignalCloseApp);

    title->OnShowActiveStatus();
    EXPECT_EQ(m_window.m_listCustomEvents, QList<int>{Corvane::CCustomEvent::ShowActiveStatus});
    QTest::mouseClick(title->GetMinimizeButton(), Qt::LeftButton);
    EXPECT_TRUE(m_window.isMinimized());
    EXPECT_EQ(minimised.count(), 1);

    CWindowTitle alone(nullptr);
    QSignalSpy aloneSignals(&alone, &CWindowTitle::SignalShowMinSize);
    QSignalSpy aloneClosing(&alone, &CWindowTitle::SignalCloseApp);
    alone.show();
    alone.OnShowSmall();
    alone.OnCloseWindow();
    alone.OnShowActiveStatus();
    alone.OnUpdateResolutionBtn();
    EXPECT_TRUE(alone.isVisible());
    EXPECT_FALSE(alone.isMinimized());
    EXPECT_EQ(aloneSignals.count() + aloneClosing.count(), 0);
    EXPECT_EQ(closing.count(), 0);
}

TEST_F(WindowTitleTest, MovingOverTheLogoDoesNotDragTheWindow)
{
    auto* title = MakeTitle<CMainWindowTitle>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    QLabel* logo = title->GetTitleLabel();
    const QPoint start = m_window.pos();
    auto send = [](QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, widget->mapToGlobal(pos),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(logo, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    send(logo, QEvent::MouseMove, QPoint(60, 40), Qt::LeftButton);
    EXPECT_EQ(m_window.pos(), start);
    send(title, QEvent::MouseMove, logo->mapTo(title, QPoint(60, 40)), Qt::LeftButton);
    EXPECT_NE(m_window.pos(), start) << "the title itself drags";
    send(title, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::NoButton);
}

TEST_F(WindowTitleTest, ThePlayerIsMadeOnceAndShownOnEveryRequest)
{
    auto* title = MakeTitle<CMainWindowTitle>();
    title->OnOpenPlayer();
    const QList<CBasePlayWnd*> players = m_window.findChildren<CBasePlayWnd*>();
    ASSERT_EQ(players.size(), 1);
    EXPECT_TRUE(players.first()->isVisible());
    EXPECT_TRUE(players.first()->CanOpenFile());
    players.first()->hide();
    title->OnOpenPlayer();
    EXPECT_EQ(m_window.findChildren<CBasePlayWnd*>(), players);
    EXPECT_TRUE(players.first()->isVisible());
}

TEST_F(WindowTitleTest, TheAuxiliaryTitleOpensTheSizeMenuFromItsResolutionButton)
{
    auto* title = MakeTitle<Corvane::CAuxiliaryWindowTitle>();
    QToolButton* resolution = title->GetResolutionButton();
    EXPECT_EQ(resolution->menu(), title->GetResolutionMenu());
    EXPECT_EQ(resolution->popupMode(), QToolButton::InstantPopup);
    EXPECT_TRUE(title->GetMinimizeButton()->isHidden());
    for (QToolButton* button : {title->GetCloseButton(), title->GetLockButton(), resolution})
        EXPECT_EQ(button->iconSize(), QSize(23, 21)) << button->objectName().toStdString();
    EXPECT_TRUE(title->GetCloseButton()->styleSheet().contains("TitleRightBtn.png"));

    // The strip: lock, room, minimise, resolution, close.
    QWidget* strip = title->GetLockButton()->parentWidget();
    ASSERT_NE(strip, title);
    QLayout* layout = strip->layout();
    ASSERT_EQ(layout->count(), 5);
    EXPECT_EQ(layout->itemAt(0)->widget(), title->GetLockButton());
    EXPECT_NE(layout->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(2)->widget(), title->GetMinimizeButton());
    EXPECT_EQ(layout->itemAt(3)->widget(), resolution);
    EXPECT_EQ(layout->itemAt(4)->widget(), title->GetCloseButton());
    EXPECT_EQ(strip->parentWidget(), title) << "placed by the title-bar layout";
    EXPECT_EQ(title->GetTitleLabel()->parentWidget(), title);
}

}  // namespace window_title_test
}  // namespace corvane::test
