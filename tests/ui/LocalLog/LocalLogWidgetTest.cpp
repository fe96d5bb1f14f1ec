#include "ui/LocalLog/LocalLogWidget.h"

#include <gtest/gtest.h>

#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "MainWindow/FirstStartPageArea.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/ShownNotices.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

namespace corvane::test {
namespace local_log_widget_test {

using Corvane::CLocalLogWidget;

constexpr std::int32_t kLogSearchCode = 1300;
constexpr std::int32_t kLogBackupCode = 1400;
constexpr int kHangGuardMs = 15000;

// The three accounts of the base and a second administrator, in that order;
// each with one operation-log entry on 2026-03-10, the day the tests search.
class LocalLogWidgetTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_NE(Users()->CreateUser("admin2", Digest("admin2"), UserRole::Administrator), nullptr);
        for (const char* name : {"super", "admin", "guard", "admin2"})
            AddEntry(name, QDateTime(QDate(2026, 3, 10), QTime(10, 0, 0)));
        WaitForLoop(*Foundry::CSingleton<CMessageLoopForLog>::Instance());
    }

    static std::uint32_t IDOf(const std::string& name) { return Users()->FindUserByName(name)->GetID(); }

    static void AddEntry(const std::string& name, const QDateTime& when)
    {
        OperationLogStruct entry;
        entry.LogType = 1800;
        entry.OccurTime = when.toSecsSinceEpoch();
        entry.UserName = name;
        entry.UserID = std::int32_t(IDOf(name));
        LocalData()->GetLocalLog()->AddOperationLog(entry);
    }

    // The page, made for whoever is logged in now.
    CLocalLogWidget& Page()
    {
        if (!m_pPage) {
            m_pPage = std::make_unique<CLocalLogWidget>(nullptr);
            m_pPage->resize(1001, 648);
            m_pPage->show();
        }
        return *m_pPage;
    }

    template <class T>
    T* Child(const char* name)
    {
        T* child = Page().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    void SetRange(const QDateTime& start, const QDateTime& end)
    {
        Child<QDateTimeEdit>("pStartTime")->setDateTime(start);
        Child<QDateTimeEdit>("pEndTime")->setDateTime(end);
    }

    void SetSearchDay()
    {
        SetRange(QDateTime(QDate(2026, 3, 10), QTime(0, 0)), QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59)));
    }

    // Presses "Search" and returns once the page's wait is over; a wait that
    // would hang is ended and reported.
    void Search()
    {
        bool hung = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&hung] {
            if (auto* chase = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget())) {
                hung = true;
                chase->OnImmediatelyStopChase();
            }
        });
        guard.start(kHangGuardMs);
        QTest::mouseClick(Child<QPushButton>("pSearchBtn"), Qt::LeftButton);
        EXPECT_FALSE(hung) << "the search's wait did not end";
        QCoreApplication::processEvents();
    }

    // Column 1 (user name) of every client row.
    QStringList ClientUserNames()
    {
        QStringList names;
        const QAbstractItemModel* rows =
            Child<Corvane::CMutiPageWidgetEx>("pClientLogWidget")->GetTreeView()->GetBackupModel();
        for (int row = 0; row < rows->rowCount(); ++row)
            names << rows->index(row, 1).data().toString();
        names.sort();
        return names;
    }

    // The users the list offers, all checked once it is rebuilt, in list order.
    QStringList ListedUsers() { return Child<Corvane::CComboBoxEx>("m_pComboUser")->GetSelectedStringItems(); }

    int Stack() { return Child<QStackedWidget>("stackedWidget")->currentIndex(); }

    // How many operation-log entries of that kind were written for anybody.
    static int EntriesOfKind(std::int32_t kind)
    {
        WaitForLoop(*Foundry::CSingleton<CMessageLoopForLog>::Instance());
        std::vector<OperationLogStruct> logs;
        std::vector<unsigned> all;
        for (const char* name : {"super", "admin", "guard", "admin2"})
            all.push_back(IDOf(name));
        EXPECT_TRUE(LocalData()->GetLocalLog()->FindOperationLogs(logs, 0, 4102444800, all, 100000));
        return int(std::count_if(logs.begin(), logs.end(),
                                 [kind](const OperationLogStruct& log) { return log.LogType == kind; }));
    }

    void TearDown() override
    {
        m_pPage.reset();
        LoggedInUsersTest::TearDown();
    }

    std::unique_ptr<CLocalLogWidget> m_pPage;
};

TEST_F(LocalLogWidgetTest, EachRoleListsTheUsersBelowItThenItself)
{
    const struct
    {
        const char* login;
        QStringList listed;
        bool listShown;
    } cases[] = {
        {"super", {"admin", "guard", "admin2", "super"}, true},
        {"admin", {"guard", "admin"}, true},
        {"guard", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login);
        ASSERT_TRUE(Login(c.login));
        m_pPage.reset();
        EXPECT_EQ(Child<Corvane::CComboBoxEx>("m_pComboUser")->isVisible(), c.listShown);
        EXPECT_EQ(Child<QLabel>("m_pLabelUser")->isVisible(), c.listShown);
        if (c.listShown) {
            EXPECT_EQ(ListedUsers(), c.listed);
        }
        Page().UpdateAfterSwitchUser();
        EXPECT_EQ(Child<Corvane::CComboBoxEx>("m_pComboUser")->isVisible(), c.listShown) << "after a user switch";
    }
}

TEST_F(LocalLogWidgetTest, TheRangeMustRunForwardsAndSpanAtMostOneCalendarMonth)
{
    ASSERT_TRUE(Login("super"));
    const QString backwards = "The start time should be earlier than  end time.";
    const QString tooLong = "Only support the log query within one month period.";
    const struct
    {
        const char* what;
        QDateTime start;
        QDateTime end;
        QString refusal;
    } cases[] = {
        {"end before start", QDateTime(QDate(2019, 1, 15), QTime(8, 0)),
         QDateTime(QDate(2019, 1, 15), QTime(7, 59, 59)), backwards},
        {"start and end equal", QDateTime(QDate(2019, 1, 15), QTime(8, 0)), QDateTime(QDate(2019, 1, 15), QTime(8, 0)),
         QString()},
        {"exactly one month", QDateTime(QDate(2019, 1, 15), QTime(8, 0)), QDateTime(QDate(2019, 2, 15), QTime(8, 0)),
         QString()},
        {"one second more", QDateTime(QDate(2019, 1, 15), QTime(8, 0)), QDateTime(QDate(2019, 2, 15), QTime(8, 0, 1)),
         tooLong},
        {"a month from the 31st ends on the 28th", QDateTime(QDate(2019, 1, 31), QTime(0, 0)),
         QDateTime(QDate(2019, 2, 28), QTime(0, 0)), QString()},
        {"so the 1st of March is too far", QDateTime(QDate(2019, 1, 31), QTime(0, 0)),
         QDateTime(QDate(2019, 3, 1), QTime(0, 0)), tooLong},
    };
    int searches = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dataloom::CInformationMgr().CloseAllNotices();
        SetRange(c.start, c.end);
        Search();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(ShownNotices().isEmpty()) << ShownNotices().join("|").toStdString();
            ++searches;
        } else {
            EXPECT_EQ(ShownNotices(), QStringList{c.refusal});
        }
        EXPECT_EQ(EntriesOfKind(kLogSearchCode), searches) << "only a search that ran is logged";
    }
}

TEST_F(LocalLogWidgetTest, AClientSearchShowsTheCheckedUsersRowsAndIsLogged)
{
    ASSERT_TRUE(Login("super"));
    Child<Corvane::CComboBoxEx>("m_pComboUser")->SetSelectedStringItems({"admin", "guard"});
    SetSearchDay();
    Search();

    EXPECT_EQ(ClientUserNames(), (QStringList{"admin", "guard"}));
    EXPECT_EQ(Stack(), CLocalLogWidget::ClientPage);
    EXPECT_TRUE(ShownNotices().isEmpty());
    EXPECT_EQ(EntriesOfKind(kLogSearchCode), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the wait is closed";

    Child<Corvane::CComboBoxEx>("m_pComboUser")->SetSelectedStringItems({"super"});
    Search();
    EXPECT_EQ(ClientUserNames(), QStringList{"super"}) << "the next search replaces the rows";
}

TEST_F(LocalLogWidgetTest, RowsShowOldestFirst)
{
    AddEntry("super", QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0)));
    AddEntry("super", QDateTime(QDate(2026, 3, 10), QTime(9, 0, 0)));
    WaitForLoop(*Foundry::CSingleton<CMessageLoopForLog>::Instance());
    ASSERT_TRUE(Login("super"));
    Child<Corvane::CComboBoxEx>("m_pComboUser")->SetSelectedStringItems({"super"});
    SetSearchDay();
    Search();

    const QAbstractItemModel* shown = Child<Corvane::CMutiPageWidgetEx>("pClientLogWidget")->GetTreeView()->model();
    QStringList times;
    for (int row = 0; row < shown->rowCount(); ++row)
        times << shown->index(row, 0).data().toString();
    EXPECT_EQ(times, (QStringList{"2026-03-10 09:00:00", "2026-03-10 10:00:00", "2026-03-10 12:00:00"}));
}

TEST_F(LocalLogWidgetTest, WithoutAnyUserCheckedNothingIsSearchedNorLogged)
{
    ASSERT_TRUE(Login("admin"));
    Child<Corvane::CComboBoxEx>("m_pComboUser")->SetSelectedStringItems({});
    SetSearchDay();
    Search();
    EXPECT_EQ(ShownNotices(), QStringList{"Please choose one user at least."});
    EXPECT_EQ(EntriesOfKind(kLogSearchCode), 0);
}

TEST_F(LocalLogWidgetTest, ASearchWithoutRecordsShowsTheMessagePage)
{
    ASSERT_TRUE(Login("super"));
    SetRange(QDateTime(QDate(2026, 4, 1), QTime(0, 0)), QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
    Search();

    EXPECT_EQ(Stack(), CLocalLogWidget::MessagePage);
    const auto* message = Child<CorvaGUIToolkit::CTableWidget>("m_pMsgView");
    ASSERT_EQ(message->TopLevelItemCount(), 1);
    EXPECT_EQ(message->GetText(0, 0), "There is no available results.");
    EXPECT_FALSE(message->GetData(0, 0, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(EntriesOfKind(kLogSearchCode), 1);

    QTest::mouseClick(Child<QToolButton>("pFilterBtn"), Qt::LeftButton);
    EXPECT_FALSE(Child<Corvane::CMutiPageWidgetEx>("pClientLogWidget")->GetFilterWidget()->isVisibleTo(&Page()))
        << "\"Log Filter\" does nothing on the message page";
}

// Whatever the user list holds: here it is the list built for the super
// user, and the administrator who logged in since searches with it.
TEST_F(LocalLogWidgetTest, NobodySearchesTheLogsOfUsersAboveOrBesideHim)
{
    ASSERT_TRUE(Login("super"));
    Page();
    SetSearchDay();
    ASSERT_TRUE(Login("admin"));
    Search();
    EXPECT_EQ(ClientUserNames(), (QStringList{"admin", "guard"}));

    ASSERT_TRUE(Login("guard"));
    Search();
    EXPECT_EQ(ClientUserNames(), QStringList{"guard"}) << "an operator searches only himself";
}

TEST_F(LocalLogWidgetTest, AUserCreatedOrDeletedEmptiesTheClientTable)
{
    ASSERT_TRUE(Login("admin"));
    SetSearchDay();
    Search();
    ASSERT_EQ(ClientUserNames(), (QStringList{"admin", "guard"}));

    emit Page().SignalUpdateUserConfigState(corvane::CUserConfigObserver::State(3));
    EXPECT_EQ(ClientUserNames().size(), 2) << "a change of another kind leaves the rows";

    ASSERT_NE(Users()->CreateUser("guard2", Digest("guard2"), UserRole::Operator), nullptr);
    WaitForLoop(*CRunningLoops::Notify());
    QCoreApplication::processEvents();
    EXPECT_TRUE(ClientUserNames().isEmpty());
    EXPECT_EQ(ListedUsers(), (QStringList{"guard", "guard2", "admin"})) << "the list follows";
}

TEST_F(LocalLogWidgetTest, BackupsRefuseAnEmptyTableAndUnknownFormats)
{
    ASSERT_TRUE(Login("super"));
    EXPECT_TRUE(Child<QToolButton>("pBackupBtn")->isVisible()) << "\"Export Log\" is reachable";
    QTest::mouseClick(Child<QToolButton>("pBackupBtn"), Qt::LeftButton);
    EXPECT_EQ(ShownNotices(), QStringList{"No log to backup."});

    SetSearchDay();
    Search();
    ASSERT_EQ(ClientUserNames().size(), 4);
    const QString folder = QString::fromStdString(DataPath("backups"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A folder typed as the path is refused like a name without a suffix.
    for (const char* refused : {"log.txt", "log", ""}) {
        SCOPED_TRACE(refused);
        Dataloom::CInformationMgr().CloseAllNotices();
        QMetaObject::invokeMethod(&Page(), "OnBackUp", Q_ARG(QString, folder + "/" + refused));
        EXPECT_EQ(ShownNotices(), QStringList{"The format is not supported. Supported formats: .xml, .csv"});
        EXPECT_TRUE(QDir(folder).isEmpty()) << "nothing is written";
    }
    EXPECT_EQ(EntriesOfKind(kLogBackupCode), 0);

    Dataloom::CInformationMgr().CloseAllNotices();
    QMetaObject::invokeMethod(&Page(), "OnBackUp", Q_ARG(QString, folder + "/log.XML"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownNotices(), QStringList{"Backup successful."});
    EXPECT_TRUE(QFileInfo(folder + "/log.XML").size() > 0);
    EXPECT_EQ(EntriesOfKind(kLogBackupCode), 1);
}

// The page in the room the main window leaves it at 1024x768 and at 1440x900, in
// the client's look: the title "Client Log Lists" shows whole, its
// descenders too, and so do the buttons beside it.
TEST_F(LocalLogWidgetTest, TheTitleAndItsButtonsShowWholeInTheClientsLook)
{
    const ClientLook look;
    for (const QSize& size : {FirstStartPageArea(), LargePageArea()}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        Page().resize(size);
        QCoreApplication::processEvents();
        const auto* title = Child<QLabel>("m_pLblInfo");
        EXPECT_EQ(title->text(), QStringLiteral("Client Log Lists")) << at;
        EXPECT_GE(title->height(), title->sizeHint().height()) << at << ": the title is cut at the bottom";
        EXPECT_EQ(CutTexts(*Child<QWidget>("frame_3")), "") << at;
    }
}

}  // namespace local_log_widget_test
}  // namespace corvane::test
