#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QSemaphore>
#include <QSignalSpy>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "ui/LocalLog/FerrantSearchObject.h"
#include "support/LogCapture.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace corvane::test {
namespace ferrant_search_object_test {

using CorvaGUIToolkit::CDialogScript;
using CorvaGUIToolkit::CTreeViewItem;
using Corvane::CFerrantSearchObject;

// A panel of its own beside the resource site's.
constexpr unsigned int kLogPanelID = 18;
const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

qint64 Local(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), kFormat).toSecsSinceEpoch();
}

// The same text on the panel's own clock.
std::int64_t Wall(const char* text)
{
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text), kFormat);
    time.setTimeSpec(Qt::UTC);
    return time.toSecsSinceEpoch();
}

// Counts the log reports the panel delivered, so a test knows when the
// panel's thread is done with a search.
class CReportCounter : public corvane::IAbstractFerrantDeviceObserver
{
public:
    void UpdateFerrantDeviceState(const Param& /*param*/) override { reports.release(); }
    QSemaphore reports;
};

// Takes the rows at each end of a search, as the log page does.
struct Intake
{
    explicit Intake(CFerrantSearchObject& object)
    {
        QObject::connect(&object, &CFerrantSearchObject::SignalOver, &object, [this, &object] {
            QList<CTreeViewItem*> rows;
            object.GetLogSearchData(rows);
            batches.push_back(rows.size());
            for (CTreeViewItem* row : rows)
                taken.emplace_back(row);
        });
    }
    std::vector<int> batches;
    std::vector<std::unique_ptr<CTreeViewItem>> taken;
};

// A panel of the resource site's panel plug-in, reached as the log page
// reaches it: through the data controller's panel model. Its log holds one
// entry a minute from 2026-03-05 10:00:00 on its clock; the site clock is the
// test's. A test changes m_panel, then AddPanel().
class FerrantSearchObjectTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        CDialogScript::Clear();
        Site().Media().SetClock([this] { return m_nNowMs.load(); });
        m_panel.family = simsite::DeviceFamily::AlarmPanel;
        m_panel.id = kLogPanelID;
        m_panel.name = "Log Panel";
        m_panel.loginID = 77;
        for (int i = 0; i < 5; ++i)
            m_panel.panel.log.push_back({Wall("2026-03-05 10:00:00") + 60 * i, "Zone " + std::to_string(i)});
    }
    void TearDown() override
    {
        m_controller.UninitAlarmListener();
        Site().Media().SetClock({});
        CDialogScript::Clear();
        ResourceSiteTest::TearDown();
    }

    corvane::IAbstractFerrantDevice* AddPanel()
    {
        EXPECT_TRUE(Site().AddDevice(m_panel));
        m_controller.InitAlarmListener(nullptr, nullptr, nullptr, nullptr, Host().GetIAbstractFerrantManager(),
                                       nullptr);
        Dataloom::CIFerrantDeviceMgrModel* model = m_controller.GetFerrantModel();
        EXPECT_NE(model, nullptr);
        EXPECT_EQ(model->FindFerrantDeviceByDeviceID(kLogPanelID + 1), nullptr);
        return model ? model->FindFerrantDeviceByDeviceID(kLogPanelID) : nullptr;
    }

    // A log report of the panel, as the panel's thread hands it over.
    static void Report(CFerrantSearchObject& object, const std::string& text)
    {
        corvane::IAbstractFerrantDeviceObserver::Param param;
        param.deviceID = kLogPanelID;
        param.kind = corvane::IAbstractFerrantDeviceObserver::kLogData;
        param.strLog = text;
        object.UpdateFerrantDeviceState(param);
    }

    std::atomic<std::int64_t> m_nNowMs{0};
    simsite::DeviceInfo m_panel;
    CPublicClientController m_controller;
};

TEST_F(FerrantSearchObjectTest, TheControllerHandsOutThePanelWhileItHasThePanelManager)
{
    corvane::IAbstractFerrantDevice* device = AddPanel();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetDeviceID(), kLogPanelID);
    m_controller.UninitAlarmListener();
    EXPECT_EQ(m_controller.GetFerrantModel(), nullptr);
}

struct ParseCase
{
    const char* name;
    std::string text;
    // Rows as "time|description"; an error precedes the end when none.
    std::vector<const char*> rows;
    // What the report logs, if anything in particular.
    const char* logged = nullptr;
};

// A report of one record in range, filled to `size` bytes with text of no record.
std::string ReportOfSize(std::size_t size)
{
    std::string text = "2026-03-05 10:00:00##Door opened@@";
    text.resize(size, 'x');
    return text;
}

TEST_F(FerrantSearchObjectTest, PanelRecordsAreKeptInTheRangeWithTimeAndDescription)
{
    const ParseCase cases[] = {
        {"first in range, second before it, trailing separator",
         "2026-03-05 10:00:00##Door opened@@2026-03-05 09:00:00##Armed@@",
         {"2026-03-05 10:00:00|Door opened"}},
        {"bounds included, one second outside skipped",
         "2026-03-05 09:30:00##Begin@@2026-03-05 11:00:00##End@@2026-03-05 09:29:59##Early@@2026-03-05 11:00:01##Late",
         {"2026-03-05 09:30:00|Begin", "2026-03-05 11:00:00|End"}},
        {"malformed times never shown",
         "2026-03-05 25:00:00##Bad hour@@05.03.2026 10:00:00##Other form@@##No time@@2026-03-05 10:00##Short",
         {}},
        {"one field skipped, a third ignored",
         "2026-03-05 10:00:00@@2026-03-05 10:15:00##Zone 2 alarm##extra##more",
         {"2026-03-05 10:15:00|Zone 2 alarm"}},
        {"empty description kept", "2026-03-05 10:20:00##", {"2026-03-05 10:20:00|"}},
        {"UTF-8 description", "2026-03-05 10:30:00##Büro – Bewegung", {"2026-03-05 10:30:00|Büro – Bewegung"}},
        {"separators only", "@@@@####", {}},
        {"empty report", "", {}},
        {"the text ends at its NUL", std::string("2026-03-05 10:00:00##Door\0 opened@@2026-03-05 10:01:00##Old", 59),
         {"2026-03-05 10:00:00|Door"}},
        {"a report at the bound", ReportOfSize(CFerrantSearchObject::kMaxLogReportBytes),
         {"2026-03-05 10:00:00|Door opened"}},
        {"a report past the bound, dropped", ReportOfSize(CFerrantSearchObject::kMaxLogReportBytes + 1), {},
         "past the bound"},
    };
    m_panel.panel.log.clear();
    corvane::IAbstractFerrantDevice* device = AddPanel();
    for (const ParseCase& test : cases) {
        SCOPED_TRACE(test.name);
        CFerrantSearchObject object(nullptr);
        QSignalSpy over(&object, &CFerrantSearchObject::SignalOver);
        ASSERT_TRUE(object.StartSearchLog(device, Local("2026-03-05 09:30:00"), Local("2026-03-05 11:00:00")));
        ASSERT_TRUE(over.wait(5000)) << "the panel's own (empty) answer";
        QSignalSpy error(&object, &CFerrantSearchObject::SignalSearchError);
        QSignalSpy after(&object, &CFerrantSearchObject::SignalOver);
        QList<CTreeViewItem*> rows;
        object.GetLogSearchData(rows);
        EXPECT_TRUE(rows.isEmpty());

        LogCapture log;
        Report(object, test.text);
        object.GetLogSearchData(rows);
        std::vector<std::string> got;
        for (CTreeViewItem* row : rows) {
            EXPECT_EQ(row->Data(Qt::ToolTipRole, 7), row->Data(Qt::DisplayRole, 7));
            for (int column = 1; column < 7; ++column)
                EXPECT_EQ(row->Data(Qt::DisplayRole, column), QVariant(QString())) << column;
            got.push_back((row->Data(Qt::DisplayRole, 0).toString() + "|" + row->Data(Qt::DisplayRole, 7).toString())
                              .toStdString());
        }
        qDeleteAll(rows);
        EXPECT_EQ(got, std::vector<std::string>(test.rows.begin(), test.rows.end()));
        EXPECT_EQ(error.count(), test.rows.empty() ? 1 : 0);
        EXPECT_EQ(after.count(), 1);
        if (test.logged) {
            EXPECT_TRUE(log.Contains(test.logged)) << log.Text();
        }
        object.StopSearchLog();
    }
}

TEST_F(FerrantSearchObjectTest, EachReportAppendsAndHandsOverOnlyItsNewRows)
{
    m_panel.panel.logChunk = 3;
    corvane::IAbstractFerrantDevice* device = AddPanel();
    CFerrantSearchObject object(nullptr);
    Intake intake(object);
    QSignalSpy error(&object, &CFerrantSearchObject::SignalSearchError);
    QSignalSpy over(&object, &CFerrantSearchObject::SignalOver);
    ASSERT_TRUE(object.StartSearchLog(device, Local("2026-03-05 10:00:00"), Local("2026-03-05 10:04:00")));
    ASSERT_TRUE(over.wait(5000));
    if (over.count() < 2) {
        ASSERT_TRUE(over.wait(5000));
    }
    EXPECT_EQ(intake.batches, (std::vector<int>{3, 2})) << "no row handed over twice";
    ASSERT_EQ(intake.taken.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(intake.taken[i]->Data(Qt::DisplayRole, 7).toString(), QString("Zone %1").arg(i));
    EXPECT_EQ(error.count(), 0);
    object.StopSearchLog();
}

TEST_F(FerrantSearchObjectTest, ASearchKeepsAtMostTheRowLimitAndSaysSo)
{
    m_panel.panel.log.clear();
    corvane::IAbstractFerrantDevice* device = AddPanel();
    CFerrantSearchObject object(nullptr);
    Intake intake(object);
    QSignalSpy over(&object, &CFerrantSearchObject::SignalOver);
    ASSERT_TRUE(object.StartSearchLog(device, Local("2026-03-05 09:30:00"), Local("2026-03-05 11:00:00")));
    ASSERT_TRUE(over.wait(5000));
    over.clear();

    std::string first;
    for (int i = 0; i < CFerrantSearchObject::kMaxRows - 1; ++i)
        first += "2026-03-05 10:00:00##r@@";
    Report(object, first);
    QCoreApplication::processEvents();
    Report(object, "2026-03-05 10:00:01##last@@2026-03-05 10:00:02##past the limit");
    QCoreApplication::processEvents();
    Report(object, "2026-03-05 10:00:03##after the limit");
    QCoreApplication::processEvents();

    ASSERT_EQ(over.count(), 3);
    EXPECT_EQ(over.at(0).at(0).toBool(), false);
    EXPECT_EQ(over.at(1).at(0).toBool(), true) << "the report that reached the limit says so";
    EXPECT_EQ(over.at(2).at(0).toBool(), true);
    EXPECT_EQ(intake.batches, (std::vector<int>{0, CFerrantSearchObject::kMaxRows - 1, 1, 0}));
    EXPECT_EQ(intake.taken.back()->Data(Qt::DisplayRole, 7).toString(), QString("last"));
    object.StopSearchLog();
}

TEST_F(FerrantSearchObjectTest, AStoppedSearchHearsNothingMore)
{
    corvane::IAbstractFerrantDevice* device = AddPanel();
    CFerrantSearchObject object(nullptr);
    object.StopSearchLog();  // idle: nothing to do
    CReportCounter counter;
    device->RegisterObserver(&counter);
    QSignalSpy over(&object, &CFerrantSearchObject::SignalOver);
    QSignalSpy error(&object, &CFerrantSearchObject::SignalSearchError);

    // Stopped before its answer is taken in: the answer adds nothing.
    ASSERT_TRUE(object.StartSearchLog(device, Local("2026-03-05 10:00:00"), Local("2026-03-05 11:00:00")));
    ASSERT_TRUE(counter.reports.tryAcquire(1, 5000));
    object.StopSearchLog();
    // A later answer of the panel does not reach the object either.
    ASSERT_TRUE(device->SearchLog(Local("2026-03-05 10:00:00"), Local("2026-03-05 11:00:00")));
    ASSERT_TRUE(counter.reports.tryAcquire(1, 5000));
    QCoreApplication::processEvents();
    QList<CTreeViewItem*> rows;
    object.GetLogSearchData(rows);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(over.count(), 0);
    EXPECT_EQ(error.count(), 0);
    device->UnregisterObserver(&counter);
}

TEST_F(FerrantSearchObjectTest, ARefusedSearchEndsWithAnErrorAndFalse)
{
    corvane::IAbstractFerrantDevice* device = AddPanel();
    CFerrantSearchObject object(nullptr);
    QSignalSpy error(&object, &CFerrantSearchObject::SignalSearchError);
    QSignalSpy over(&object, &CFerrantSearchObject::SignalOver);
    EXPECT_FALSE(object.StartSearchLog(nullptr, 0, 100));
    EXPECT_EQ(error.count(), 0) << "a null device changes nothing";

    Site().ScriptOutcome("FerrantDevicePlugin.SearchLog", simsite::Outcome::Failure(7));
    EXPECT_FALSE(object.StartSearchLog(device, 0, Local("2026-03-06 00:00:00")));
    EXPECT_EQ(error.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(over.count(), 0);
    object.StopSearchLog();
}

TEST_F(FerrantSearchObjectTest, APanelNotLoggedInIsLoggedInBehindTheWaitDialog)
{
    m_panel.loginID = -1;
    m_panel.panel.loginDelayMs = 3000;
    corvane::IAbstractFerrantDevice* device = AddPanel();
    // Every look at the clock is a second later: the login completes at the
    // third question after it was asked for.
    Site().Media().SetClock([this] { return m_nNowMs.fetch_add(1000); });
    CFerrantSearchObject object(nullptr);
    object.SetLoginWait(5, std::chrono::milliseconds(0));
    Intake intake(object);
    QSignalSpy over(&object, &CFerrantSearchObject::SignalOver);
    CDialogScript::Push(QDialog::Accepted, QStringLiteral("CorvaGUIToolkit::CChaseDialog"));
    ASSERT_TRUE(object.StartSearchLog(device, Local("2026-03-05 10:00:00"), Local("2026-03-05 11:00:00")));
    EXPECT_TRUE(device->IsLogin());
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal()[0].ClassName, QStringLiteral("CorvaGUIToolkit::CChaseDialog"));
    ASSERT_TRUE(over.wait(5000));
    EXPECT_EQ(intake.batches, std::vector<int>{5});
    object.StopSearchLog();
}

TEST_F(FerrantSearchObjectTest, APanelThatDoesNotLogInWithinTheWaitRefusesTheSearch)
{
    m_panel.loginID = -1;
    m_panel.panel.loginDelayMs = 3000;  // the clock stands still
    corvane::IAbstractFerrantDevice* device = AddPanel();
    CFerrantSearchObject object(nullptr);
    object.SetLoginWait(3, std::chrono::milliseconds(0));
    QSignalSpy error(&object, &CFerrantSearchObject::SignalSearchError);
    CDialogScript::Push(QDialog::Accepted, QStringLiteral("CorvaGUIToolkit::CChaseDialog"));
    EXPECT_FALSE(object.StartSearchLog(device, 0, Local("2026-03-06 00:00:00")));
    EXPECT_EQ(error.count(), 1);
    EXPECT_EQ(Site().GetCalls("FerrantDevicePlugin.SearchLog").size(), 1u) << "asked for all the same";

    // A panel that refuses the login is not waited for.
    Site().ScriptOutcome("FerrantDevicePlugin.Login", simsite::Outcome::Failure(6));
    CDialogScript::Clear();
    EXPECT_FALSE(object.StartSearchLog(device, 0, Local("2026-03-06 00:00:00")));
    EXPECT_TRUE(CDialogScript::Journal().empty());
    object.StopSearchLog();
}

TEST_F(FerrantSearchObjectTest, DestroyingARegisteredObjectIsClean)
{
    m_panel.panel.logChunk = 1;
    corvane::IAbstractFerrantDevice* device = AddPanel();
    CReportCounter counter;
    device->RegisterObserver(&counter);
    alignas(CFerrantSearchObject) unsigned char storage[sizeof(CFerrantSearchObject)];
    auto* object = new (storage) CFerrantSearchObject(nullptr);
    ASSERT_TRUE(object->StartSearchLog(device, Local("2026-03-05 10:00:00"), Local("2026-03-05 11:00:00")));
    // Gone while the panel's thread may be delivering to it; a report that
    // still reached it would now call through a cleared object and crash.
    object->~CFerrantSearchObject();
    std::memset(storage, 0, sizeof(storage));
    ASSERT_TRUE(counter.reports.tryAcquire(5, 5000)) << "the panel delivers the rest to the others";
    ASSERT_TRUE(device->SearchLog(Local("2026-03-05 10:00:00"), Local("2026-03-05 11:00:00")));
    ASSERT_TRUE(counter.reports.tryAcquire(5, 5000));
    QCoreApplication::processEvents();
    device->UnregisterObserver(&counter);
}

}  // namespace ferrant_search_object_test
}  // namespace corvane::test
