#include "ui/Stornix/DiskConfigWidget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/PieChartView.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "NuvexSDK/RecorderRecords.h"
#include "SimulatedSite/Site.h"
#include "logical/Common/InterfaceSet.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "support/ThreadGate.h"
#include "ui/Stornix/DiskConfigDialog.h"
#include "ui/Stornix/DiskConfigInterface.h"

namespace disk_config_widget_test {

using CorvaGUIToolkit::CDialogScript;
using corvane::test::LoggedInUsersTest;
using simsite::CSite;
using simsite::FormatStep;
using simsite::Outcome;

constexpr int kLogin = 7;
constexpr char kGuid[] = "NVR-DISKS";
constexpr std::uint32_t kHardDisks = 1054;
constexpr int kPatience = 30000;

struct Disk
{
    int number;
    std::uint32_t capacity;
    std::uint32_t free;
    std::uint32_t status;
    std::uint8_t type;
    char drive;
};

class DiskConfigWidgetTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, simsite::DeviceInfo{kGuid, "Stornix", "10.0.0.9", 8000, 0}));
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
        ASSERT_TRUE(Login("super"));
        Dataloom::CInformationMgr().ClearEventList();
    }

    void TearDown() override
    {
        m_page.reset();
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->SetCallDelay(nullptr);
        Site()->Reset();
        LoggedInUsersTest::TearDown();
    }

    static CSite* Site() { return CSite::Instance(); }

    static void SetDisks(const std::vector<Disk>& disks)
    {
        NVX_HDCFG record;
        std::memset(&record, 0, sizeof(record));
        record.dwSize = sizeof(record);
        record.dwHDCount = std::uint32_t(disks.size());
        for (std::size_t i = 0; i < disks.size(); ++i) {
            NVX_SINGLE_HD& entry = record.struHDInfo[i];
            entry.iHDNo = disks[i].number;
            entry.dwCapacity = disks[i].capacity;
            entry.dwFreeSpace = disks[i].free;
            entry.dwHdStatus = disks[i].status;
            entry.byHDType = disks[i].type;
            entry.byDriver = std::uint8_t(disks[i].drive);
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        ASSERT_TRUE(
            Site()->Config().Write(kGuid, kHardDisks, -1, std::vector<std::uint8_t>(bytes, bytes + sizeof(record))));
    }

    // Opens the page with a poll that runs as soon as the worker is free, and
    // waits until the disk read has been shown.
    void OpenPage()
    {
        const auto reads = Reads();
        m_page = std::make_unique<Corvane::CDiskConfigWidget>(nullptr, std::chrono::milliseconds(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Reads() > reads; }, kPatience));
        // The read's answer is queued to this thread once the call returned.
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(); }, kPatience));
    }

    // The page has taken the last read: the table or the button reflects it.
    bool Shown() const { return Table()->TopLevelItemCount() > 0 || !Button()->isEnabled(); }
    static std::size_t Reads() { return Site()->GetCalls("NVX_GetDVRConfig").size(); }

    CorvaGUIToolkit::CTableWidget* Table() const
    {
        return m_page->findChild<CorvaGUIToolkit::CTableWidget*>("m_pHDDTreeView");
    }
    QAbstractButton* Button() const { return m_page->findChild<QAbstractButton*>("m_pHDDFromatBtn"); }
    QString Cell(int row, int column) const { return Table()->GetText(row, column); }

    void Tick(const std::vector<int>& rows) const
    {
        for (int row : rows)
            Table()->SetCheckState(row, 0, true);
    }

    // Answers the next warning or question with result, noting its text.
    void Answer(int result)
    {
        CDialogScript::Push(
            {QStringLiteral("CorvaGUIToolkit::CWarningDlg"), result, [this](CorvaGUIToolkit::CBaseDialog& dialog) {
                 m_asked << static_cast<CorvaGUIToolkit::CWarningDlg&>(dialog).GetText();
             }});
    }

    // Presses Format and waits until the page is usable again.
    void Format()
    {
        Button()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_page->isEnabled(); }, kPatience));
    }

    static std::vector<int> Started()
    {
        std::vector<int> disks;
        for (const auto& [device, disk] : Site()->DiskFormats().Started())
            disks.push_back(disk);
        return disks;
    }
    static QStringList Events() { return Dataloom::CInformationMgr().GetEventList(); }

    DevicePlugins::CMarbDeviceManager m_marb;
    std::unique_ptr<Corvane::CDiskConfigWidget> m_page;
    QStringList m_asked;
};

TEST_F(DiskConfigWidgetTest, ListsTheDisksAsTheRecorderReportsThem)
{
    SetDisks({{0, 1000, 400, 0, 0, 'C'}, {1, 500, 600, 7, 4, 'D'}, {2, 2000, 2000, 6, 3, 'E'}});
    OpenPage();
    ASSERT_EQ(Table()->TopLevelItemCount(), 3);
    struct Row
    {
        const char* what;
        QStringList cells;
    };
    const Row rows[] = {
        {"a normal local disk", {"1", "C", "1000", "600", "400", "Normal Status", "Local"}},
        {"free above capacity wraps round and unknown codes stay empty",
         {"2", "D", "500", "4294967196", "600", "", ""}},
        {"an empty disk off line on iSCSI", {"3", "E", "2000", "0", "2000", "Off Line", "iSCSI"}},
    };
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 0; column < 7; ++column)
            cells << Cell(row, column);
        EXPECT_EQ(cells, rows[row].cells) << rows[row].what;
        EXPECT_EQ(Table()->GetCheckState(row, 0), Qt::Unchecked) << rows[row].what;
        EXPECT_EQ(Table()->GetData(row, 3, CorvaGUIToolkit::CPieChartView::ColourRole).value<QColor>(),
                  QColor("#0000ff"));
        EXPECT_EQ(Table()->GetData(row, 4, CorvaGUIToolkit::CPieChartView::ColourRole).value<QColor>(),
                  QColor("#ff00ff"));
    }
    EXPECT_TRUE(Button()->isEnabled());
    EXPECT_EQ(m_page->GetHDDIndexByNo(2), 2);
    EXPECT_EQ(m_page->GetHDDIndexByNo(-1), -1);
}

TEST_F(DiskConfigWidgetTest, NoDiskLeavesTheTableEmptyAndFormatDisabled)
{
    SetDisks({});
    OpenPage();
    EXPECT_EQ(Table()->TopLevelItemCount(), 0);
    EXPECT_FALSE(Button()->isEnabled());
}

TEST_F(DiskConfigWidgetTest, AFailedReadIsNoticedAndNoDiskIsOffered)
{
    Site()->Config().SetFault(kGuid, kHardDisks, {NVX_ERR_NOT_CONNECTED, 0});
    OpenPage();
    EXPECT_EQ(Table()->TopLevelItemCount(), 0);
    EXPECT_FALSE(Button()->isEnabled());
    EXPECT_EQ(Events(), QStringList{"Failed to get disk information."});
}

TEST_F(DiskConfigWidgetTest, WithoutARecorderThePageStaysEmpty)
{
    corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
    Corvane::CDiskConfigWidget page(nullptr);
    EXPECT_TRUE(page.children().isEmpty());
    EXPECT_TRUE(Site()->GetCalls("NVX_GetDVRConfig").empty());
}

TEST_F(DiskConfigWidgetTest, TheRecorderIsReadOffTheGuiThreadWhileThePageStaysResponsive)
{
    SetDisks({{0, 1000, 400, 0, 0, 'C'}});
    corvane::test::CThreadGate gate;
    std::mutex mutex;
    std::set<std::thread::id> callers;
    Site()->SetCallDelay([&](const std::string& function) {
        if (function.rfind("NVX_", 0) != 0)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            callers.insert(std::this_thread::get_id());
        }
        if (function == "NVX_GetDVRConfig")
            gate.Pass();
    });
    m_page = std::make_unique<Corvane::CDiskConfigWidget>(nullptr, std::chrono::milliseconds(0));
    gate.WaitArrived(1);
    EXPECT_EQ(Table()->TopLevelItemCount(), 0) << "the page was built while the recorder had not answered";
    gate.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->TopLevelItemCount() == 1; }, kPatience));
    Tick({0});
    Answer(1);
    Answer(0);
    Format();
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(callers.count(std::this_thread::get_id()), 0u);
    EXPECT_FALSE(callers.empty());
    EXPECT_EQ(Started(), std::vector<int>{0});
}

struct FormatCase
{
    const char* what;
    std::vector<int> ticked;  // table rows
    std::vector<std::pair<int, std::vector<FormatStep>>> steps;
    std::vector<Outcome> starts;  // scripted answers of the format starts
    std::vector<int> answers;     // the format question, then the reboot question
    std::vector<int> started;
    QStringList events;
    int questions;
    int reboots;
    bool reread;  // the disks are read again after the run
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.what;
}

class DiskFormatPageTest : public DiskConfigWidgetTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(DiskFormatPageTest, FormatsTheTickedDisksInTableOrder)
{
    const FormatCase& c = GetParam();
    SetDisks(
        {{0, 1000, 400, 0, 0, 'C'}, {1, 1000, 400, 0, 0, 'D'}, {2, 1000, 400, 0, 0, 'E'}, {3, 1000, 400, 0, 0, 'F'}});
    for (const auto& [disk, steps] : c.steps)
        Site()->DiskFormats().SetSteps(kGuid, disk, steps);
    for (const Outcome& outcome : c.starts)
        Site()->ScriptOutcome("NVX_FormatDisk", outcome);
    OpenPage();
    const std::size_t readsBefore = Reads();
    Tick(c.ticked);
    for (int answer : c.answers)
        Answer(answer);
    Format();
    // Any re-read was posted before the page was enabled again.
    if (c.reread) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Reads() > readsBefore; }, kPatience));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Events() == c.events; }, kPatience)) << Events().join('|').toStdString();
    EXPECT_EQ(Started(), c.started);
    EXPECT_EQ(m_asked.size(), c.questions);
    EXPECT_EQ(Site()->Config().RebootCount(kGuid), c.reboots);
    if (!c.reread) {
        EXPECT_EQ(Reads(), readsBefore);
    }
    EXPECT_TRUE(Button()->isEnabled());
    EXPECT_TRUE(m_page->findChild<QLabel*>("m_pLabelFormatHDDNo")->text().isEmpty() ||
                c.events.contains("No privilege to format HDD."));
    for (int handle = 0; handle < 8; ++handle)
        EXPECT_FALSE(Site()->DiskFormats().IsOpen(handle)) << "every format handle is released";
}

const FormatCase kFormatCases[] = {
    {"rows 3 and 1 go as row 1 first, a No to the reboot keeps the table",
     {3, 1},
     {{1, {{40, 0}, {100, 1}}}},
     {},
     {1, 0},
     {1, 3},
     {},
     2,
     0,
     false},
    {"a refusal of the user ends the run at once without a summary",
     {0, 1},
     {},
     {Outcome::Failure(13)},
     {1},
     {},
     {"No privilege to format HDD."},
     1,
     0,
     false},
    {"a disk ending in error is named with the suffix after two spaces",
     {0, 1},
     {{0, {{30, 3}}}},
     {},
     {1},
     {0, 1},
     {"Hard disk 1  HDD formatting failed!"},
     1,
     0,
     true},
    {"a format that does not start is listed and the next goes on",
     {1, 2},
     {},
     {Outcome::Failure(NVX_ERR_NOT_CONNECTED)},
     {1},
     {2},
     {"Hard disk 2  HDD formatting failed!"},
     1,
     0,
     true},
    {"a Yes to the reboot reboots the recorder and reads the disks again",
     {2},
     {{2, {{100, 1}}}},
     {},
     {1, 1},
     {2},
     {},
     2,
     1,
     true},
    {"declining the format formats nothing", {0}, {}, {}, {0}, {}, {}, 1, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Sequences, DiskFormatPageTest, ::testing::ValuesIn(kFormatCases));

TEST_F(DiskConfigWidgetTest, TheFormatQuestionSaysTheDataWillBeErased)
{
    SetDisks({{0, 1000, 400, 0, 0, 'C'}});
    OpenPage();
    Tick({0});
    Answer(0);
    Format();
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_TRUE(m_asked.front().contains("will be erased")) << m_asked.front().toStdString();
    EXPECT_FALSE(m_asked.front().contains("won't delete"));
}

TEST_F(DiskConfigWidgetTest, NoTickedRowAsksForOne)
{
    SetDisks({{0, 1000, 400, 0, 0, 'C'}});
    OpenPage();
    Answer(1);
    Button()->click();
    EXPECT_EQ(m_asked, QStringList{"Please select one disk at least."});
    EXPECT_TRUE(Started().empty());
}

// The largest number a recorder can give its disk has no successor in int:
// the row shows it counted on, and ticking it asks the recorder to format
// that disk, which this one refuses as out of its range.
TEST_F(DiskConfigWidgetTest, TheLargestDiskNumberIsShownCountedOnAndAskedFor)
{
    SetDisks({{std::numeric_limits<int>::max(), 1000, 400, 0, 0, 'C'}});
    OpenPage();
    ASSERT_EQ(Table()->TopLevelItemCount(), 1);
    EXPECT_EQ(Cell(0, 0).toStdString(), "2147483648");
    Tick({0});
    Answer(1);
    Answer(0);  // a reboot question would mean no disk was formatted
    Format();
    EXPECT_EQ(m_asked.size(), 1);
    const std::vector<simsite::SdkCall> asked = Site()->GetCalls("NVX_FormatDisk");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].arguments, (std::vector<std::string>{std::to_string(kLogin), "2147483647"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Events().isEmpty(); }, kPatience));
    EXPECT_EQ(Events(), QStringList{"Hard disk 2147483648  HDD formatting failed!"});
}

TEST_F(DiskConfigWidgetTest, FormatNeedsItsRightAndRebootItsOwn)
{
    SetDisks({{0, 1000, 400, 0, 0, 'C'}});
    ASSERT_TRUE(Login("guard"));
    OpenPage();
    Tick({0});
    Button()->click();
    EXPECT_TRUE(m_asked.isEmpty()) << "without the format right nothing is asked";
    EXPECT_TRUE(corvane::test::ShownNotices().contains("You have no permission for this operation."));
    EXPECT_TRUE(Started().empty());

    corvane::CUser* guard = Users()->GetLoginUser();
    ASSERT_NE(guard, nullptr);
    corvane::Permission format{};
    format.type = corvane::Permission::FormatDisk;
    format.IParam = -1;
    ASSERT_TRUE(guard->SetAllPermissions({format}));
    ASSERT_TRUE(Login("guard"));
    Answer(1);  // format
    Answer(1);  // reboot
    Answer(1);  // the missing reboot right
    Format();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_asked.size() == 3; }, kPatience));
    EXPECT_EQ(m_asked.back(), "No shutdown & reboot privilege.");
    EXPECT_EQ(Started(), std::vector<int>{0});
    EXPECT_EQ(Site()->Config().RebootCount(kGuid), 0);
}

TEST_F(DiskConfigWidgetTest, TheDiskManagementEntryOpensThePageInItsHostDialog)
{
    SetDisks({{0, 953869, 402113, 0, 0, 'C'}, {1, 1907729, 1907729, 1, 1, 'D'}, {2, 500, 600, 7, 4, 'E'}});
    Corvane::CDiskConfigInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "DiskManagement");
    EXPECT_EQ(entry.GetPanelName(), "Disk Management");
    EXPECT_EQ(entry.GetPanelDescription(), "Configure video storage location and space.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);

    Corvane::CDiskConfigDialog dialog(nullptr);
    EXPECT_EQ(dialog.size(), QSize(800, 600));
    auto* page = dialog.findChild<Corvane::CDiskConfigWidget*>();
    ASSERT_NE(page, nullptr);
    auto* table = page->findChild<CorvaGUIToolkit::CTableWidget*>("m_pHDDTreeView");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->TopLevelItemCount() == 3; }, kPatience));
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Close");
    table->SetCheckState(0, 0, true);
    table->selectionModel()->select(table->GetIndex(0, 3), QItemSelectionModel::Select);
    table->selectionModel()->select(table->GetIndex(0, 4), QItemSelectionModel::Select);
    auto* chart = page->findChild<CorvaGUIToolkit::CPieChartView*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Slices().size(), 2u) << "the used and free cells of the selected row";
    corvane::test::Screenshot("disk-management", &dialog);

    CDialogScript::Push(0, "Corvane::CDiskConfigDialog");
    entry.ShowDialog(nullptr);
    const auto shown = CDialogScript::Journal();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().ClassName, "Corvane::CDiskConfigDialog");
    EXPECT_EQ(shown.back().Title, "Disk Management");
}

TEST(PieChartViewTest, DrawsOnlyColouredPositiveCellsOfItsModel)
{
    CorvaGUIToolkit::CTableWidget table;
    table.SetColumnCount(3);
    const int row = table.AddBottomLevelItem();
    const QString texts[] = {"300", "0", "x"};
    for (int column = 0; column < 3; ++column) {
        table.SetText(row, column, texts[column]);
        table.SetData(row, column, QColor(Qt::blue), CorvaGUIToolkit::CPieChartView::ColourRole);
    }
    CorvaGUIToolkit::CTableWidget other;
    other.SetColumnCount(1);
    other.SetText(other.AddBottomLevelItem(), 0, "50");
    other.SetData(0, 0, QColor(Qt::red), CorvaGUIToolkit::CPieChartView::ColourRole);

    CorvaGUIToolkit::CPieChartView chart;
    chart.setModel(table.model());
    chart.ReDrawChart({table.GetIndex(row, 0), table.GetIndex(row, 1), table.GetIndex(row, 2), other.GetIndex(0, 0)},
                      false);
    ASSERT_EQ(chart.Slices().size(), 1u) << "a zero, a text and another model's cell are left out";
    EXPECT_EQ(chart.Slices().front().value, 300);
    EXPECT_EQ(chart.Slices().front().colour, QColor(Qt::blue));
    chart.grab();  // paints without a fault
}

}  // namespace disk_config_widget_test
