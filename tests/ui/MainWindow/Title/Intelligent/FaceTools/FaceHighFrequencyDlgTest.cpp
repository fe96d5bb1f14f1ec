// The frequent-person page's frame, search and result grid over the site.
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "logical/Entity/GroupManager.h"
#include "support/ClientLook.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlgFixture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ResultRowFit.h"

namespace Corvane {
namespace face_high_frequency_dlg_test {

using corvane::test::FaceHighFrequencyDlgFixture;
using corvane::test::ShownNotices;

class FaceHighFrequencyDlgTest : public FaceHighFrequencyDlgFixture
{
protected:
    CPageController* Pager(const char* name = "m_pPageController") const { return Child<CPageController>(name); }
    bool Enabled(const char* name) const { return Child<QAbstractButton>(name)->isEnabled(); }

    void GoToPage(int page)
    {
        Pager()->findChild<QLineEdit*>(QStringLiteral("pPageEdit"))->setText(QString::number(page));
        Pager()->findChild<QAbstractButton*>(QStringLiteral("pJumpBtn"))->click();
        Settle();
    }

    // A day of F1's faces: every person of its library is seen.
    void SearchADayOfF1()
    {
        CheckCameras({{"Frequent Recorder", "F1"}});
        SetSeconds(86400);
        Search();
    }
};

TEST_F(FaceHighFrequencyDlgTest, ANewPageShowsAnEmptyRetrievalTab)
{
    Page();
    auto* tabs = Child<QTabWidget>("tabWidget");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Retrieval"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("High Frequency Personnel Detection Collision"));
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(Cells("m_pHumanConflictPicResult").empty());
    for (const char* pager : {"m_pPageController", "m_pPageController_2"})
        EXPECT_EQ(Pager(pager)->GetPageCount(), 1) << pager;
    for (const char* button : {"m_pPbtExportCurrent", "m_pExportBtnAlarm", "m_pExportBtnConflict", "m_pPbtDel",
                               "m_pPbtDelAll"})
        EXPECT_FALSE(Enabled(button)) << button;
    EXPECT_EQ(Child<QDateTimeEdit>("m_pStartDateTime")->time(), QTime(0, 0, 0));
    EXPECT_EQ(Child<QDateTimeEdit>("m_pEndDateTime")->time(), QTime(23, 59, 59));
}

// In the client's look, the retrieval tab with the pager of 1000 pictures
// fits the first-start window, its export buttons whole.
TEST_F(FaceHighFrequencyDlgTest, TheRetrievalTabFitsTheFirstStartWindowWithItsButtonsWhole)
{
    const corvane::test::ClientLook look;
    corvane::test::ExpectResultRowFitsBothSizes(Page(), {"m_pPbtExportCurrent", "m_pExportBtnAlarm"}, {},
                                                QStringLiteral("frequent-person-retrieval"));
}

// In the client's look the retrieval tab's start and stop times show their
// seconds whole.
TEST_F(FaceHighFrequencyDlgTest, TheRetrievalConditionsShowWholeInTheMainWindow)
{
    const corvane::test::ClientLook look;
    corvane::test::ExpectConditionsWholeBothSizes(Page(), "widget", QStringLiteral("frequent-person-conditions"));
}

// The name a caption stands for, and whether it was cut short.
struct CaptionName
{
    QString whole;
    bool cut = false;
};

// The caption under a person's picture: the count on a line of its own and
// the name whole, or cut short with the whole name as the cell's tool tip.
CaptionName ExpectCaptionWhole(const CorvaGUIToolkit::CPicLabel& cell)
{
    const QLabel* caption = nullptr;
    for (const QLabel* label : cell.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<const CorvaGUIToolkit::CPicLabelWidget*>(label))
            caption = label;
    }
    if (!caption) {
        ADD_FAILURE() << "the cell has a caption";
        return {};
    }
    const QStringList lines = caption->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 2) << caption->text().toStdString();
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("Frequency: "))) << caption->text().toStdString();
    const int width = caption->contentsRect().width();
    for (const QString& line : lines)
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(line), width)
            << line.toStdString() << " takes one line of " << width;
    EXPECT_GE(caption->height(), caption->heightForWidth(width)) << "nothing of the caption is cut off below";
    const QString name = lines.value(1);
    if (!name.endsWith(QChar(0x2026)))
        return {name, false};
    EXPECT_TRUE(cell.toolTip().startsWith(name.chopped(1))) << cell.toolTip().toStdString();
    return {cell.toolTip(), true};
}

// In the client's look, inside the main window's page area, a page of
// fifteen persons fits the first-start window, also after 1440 by 900: no
// scroll bar, the details beside the results, each caption whole. In a
// library of a thousand most names carry a number and some are cut short.
TEST_F(FaceHighFrequencyDlgTest, AResultPageFitsTheFirstStartWindowAlsoAfterALargerOne)
{
    const corvane::test::ClientLook look;
    const struct
    {
        int persons;
        bool someCut;
    } libraries[] = {{40, false}, {1000, true}};
    const struct
    {
        const char* when;
        QSize room;
    } sizes[] = {{"first start", corvane::test::FirstStartPageArea()},
                 {"1440 by 900", corvane::test::LargePageArea()},
                 {"back at the first start", corvane::test::FirstStartPageArea()}};
    for (const auto& library : libraries) {
        SCOPED_TRACE(testing::Message() << library.persons << " persons");
        SetLibraryPersons(kFrequentGUID, library.persons);
        CFaceHighFrequencyDlg& page = Page();
        corvane::test::CPageHost host(page);
        host.Area().resize(corvane::test::FirstStartPageArea());
        host.Area().show();
        SearchADayOfF1();
        ASSERT_EQ(Cells().size(), 15u);
        QStringList names;
        for (const Rewindcore::SearchTaskHFPDData& record : Manager().GetSearchTaskHFPDData(1, 15))
            names.append(QString::fromStdString(record.strDescription));
        names.sort();
        const auto* grid = Child<CorvaGUIToolkit::CPicLabelList>("m_pPicResultFrame");
        bool someCut = false;
        for (const auto& size : sizes) {
            SCOPED_TRACE(size.when);
            host.Area().resize(size.room);
            Settle();
            EXPECT_FALSE(host.Area().horizontalScrollBar()->isVisible());
            EXPECT_FALSE(host.Area().verticalScrollBar()->isVisible());
            EXPECT_EQ(page.size(), size.room);
            const QRect room(QPoint(), size.room);
            for (const char* shown : {"widget_4", "m_pHFPDSearchFrame_BigPicture"}) {
                const QWidget* part = Child(shown);
                EXPECT_TRUE(room.contains(QRect(part->mapTo(&page, QPoint()), part->size())))
                    << shown << " lies inside";
            }
            QStringList shownNames;
            for (const CorvaGUIToolkit::CPicLabel* cell : Cells()) {
                EXPECT_TRUE(grid->rect().contains(cell->geometry())) << "a cell lies inside the grid";
                const CaptionName name = ExpectCaptionWhole(*cell);
                shownNames.append(name.whole);
                someCut = someCut || name.cut;
            }
            shownNames.sort();
            EXPECT_EQ(shownNames, names);
        }
        EXPECT_EQ(someCut, library.someCut);
    }
}

TEST_F(FaceHighFrequencyDlgTest, ASearchTheDeviceCannotRunIsRefusedBeforeAnyTask)
{
    const struct
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> cameras;
        int seconds;
        const char* notice;
    } cases[] = {
        {"no camera checked", {}, 3600, "Please select a camera."},
        {"cameras of two devices", {{"Frequent Recorder", "F1"}, {"Other Recorder", "O1"}}, 3600, "Select a device."},
        {"a device without the search", {{"Plain Recorder", "N1"}}, 3600, "High frequency search not supported."},
        {"a span that ends where it starts", {{"Frequent Recorder", "F1"}}, 0,
         "The start time can't be later than or equal to end time."},
    };
    for (const auto& c : cases) {
        Page();
        Site().ClearJournal();
        CheckCameras(c.cameras);
        SetSeconds(c.seconds);
        Search();
        EXPECT_EQ(ShownNotices(), QStringList{QString::fromLatin1(c.notice)}) << c.what;
        EXPECT_TRUE(Calls("CreatHFPDSearchTask").empty()) << c.what;
        EXPECT_TRUE(Cells().empty()) << c.what;
    }
}

TEST_F(FaceHighFrequencyDlgTest, ASpanOfMonthsIsSearched)
{
    Page();
    CheckCameras({{"Frequent Recorder", "F1"}});
    SetSeconds(90 * 86400);
    Search();
    EXPECT_EQ(Calls("CreatHFPDSearchTask").size(), 1u);
    EXPECT_FALSE(Cells().empty());
}

TEST_F(FaceHighFrequencyDlgTest, ASearchOverThreeCamerasAsksTheirChannelsAndCaptionsEachPerson)
{
    CFaceHighFrequencyDlg& page = Page();
    CheckCameras({{"Frequent Recorder", "F1"}, {"Frequent Recorder", "F2"}, {"Frequent Recorder", "F3"}});
    SetSeconds(3600);
    Search();
    const Rewindcore::SearchHFPDSearchTaskParam& param = page.SearchParameters();
    EXPECT_EQ(param.vecChannels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(param.strStartTime, m_begin.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(param.strEndTime, m_begin.addSecs(3600).toString(Qt::ISODate).toStdString());
    ASSERT_FALSE(page.SearchTaskID().empty());

    const std::vector<CorvaGUIToolkit::CPicLabel*> cells = Cells();
    ASSERT_FALSE(cells.empty());
    ASSERT_LE(cells.size(), 15u);
    EXPECT_TRUE(cells.front()->GetText().startsWith(QStringLiteral("Frequency: ")))
        << cells.front()->GetText().toStdString();
    EXPECT_TRUE(cells.front()->GetPicLabelWidget()->findChild<QWidget*>(QStringLiteral("HFPDDetailBtn"))->isVisibleTo(
        cells.front()));
    // Every picture came in the background; its bytes are kept, still encoded.
    ASSERT_EQ(page.PictureBytes(0).size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_FALSE(QImage::fromData(page.PictureBytes(0)[i]).isNull()) << i;
        EXPECT_FALSE(cells[i]->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).isNull()) << i;
    }
    EXPECT_TRUE(Enabled("m_pPbtExportCurrent"));
    EXPECT_TRUE(Enabled("m_pExportBtnAlarm"));
}

TEST_F(FaceHighFrequencyDlgTest, ThePagerFollowsTheTotalFifteenToAPage)
{
    const struct
    {
        int persons;
        int pages;
    } cases[] = {{15, 1}, {16, 2}, {31, 3}};
    for (const auto& c : cases) {
        SetLibraryPersons(kFrequentGUID, c.persons);
        Page();
        SearchADayOfF1();
        ASSERT_EQ(Manager().GetSearchTaskHFPDTotal(), static_cast<unsigned>(c.persons)) << "every person seen";
        EXPECT_EQ(Pager()->GetPageCount(), c.pages) << c.persons;
        EXPECT_EQ(Cells().size(), std::min<std::size_t>(15, static_cast<std::size_t>(c.persons))) << c.persons;
        EXPECT_TRUE(ShownNotices().isEmpty()) << c.persons;
    }
}

TEST_F(FaceHighFrequencyDlgTest, NobodySeenGivesOnePageAndNoExport)
{
    Page();
    CheckCameras({{"Frequent Recorder", "F1"}});
    // Before the device's first face of the day.
    Child<QDateTimeEdit>("m_pStartDateTime")->setDateTime(m_begin);
    Child<QDateTimeEdit>("m_pEndDateTime")->setDateTime(m_begin.addSecs(1));
    Search();
    ASSERT_EQ(Manager().GetSearchTaskHFPDTotal(), 0u);
    EXPECT_EQ(ShownNotices(), QStringList{QStringLiteral("No file found.")});
    EXPECT_EQ(Pager()->GetPageCount(), 1);
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(Enabled("m_pPbtExportCurrent"));
}

TEST_F(FaceHighFrequencyDlgTest, PageNAsksItsRunOfFifteenAndKeepsThePageCount)
{
    SetLibraryPersons(kFrequentGUID, 40);
    CFaceHighFrequencyDlg& page = Page();
    SearchADayOfF1();
    ASSERT_EQ(Pager()->GetPageCount(), 3);
    Site().ClearJournal();
    GoToPage(3);
    const auto asked = Calls("SearchTaskHFPDResult");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), (std::vector<std::string>{kFrequentGUID, page.SearchTaskID(), "30", "15"}));
    EXPECT_EQ(Pager()->GetPageCount(), 3);
    EXPECT_EQ(Pager()->GetCurrentPage(), 3);
    EXPECT_EQ(Cells().size(), 10u);
}

TEST_F(FaceHighFrequencyDlgTest, ResizingRebuildsTheCellsFromThePicturesHeld)
{
    Page();
    SearchADayOfF1();
    const std::size_t count = Cells().size();
    ASSERT_GT(count, 0u);
    const QString caption = Cells().front()->GetText();
    const int before = Cells().front()->GetPicLabelWidget()->width();
    Site().ClearJournal();
    m_page->resize(1800, 1000);
    Settle();
    EXPECT_EQ(Cells().size(), count);
    EXPECT_EQ(Cells().front()->GetText(), caption);
    EXPECT_GT(Cells().front()->GetPicLabelWidget()->width(), before);
    EXPECT_TRUE(Calls("DownLoadDataByurl").empty()) << "nothing is downloaded again";
}

TEST_F(FaceHighFrequencyDlgTest, EachSearchAndTheClosedPageDeleteThePagesSearchTask)
{
    CFaceHighFrequencyDlg& page = Page();
    SearchADayOfF1();
    const std::string first = page.SearchTaskID();
    Site().ClearJournal();
    Search();
    const std::string second = page.SearchTaskID();
    ASSERT_NE(first, second);
    const auto deleted = Calls("DeleteHFPDTask");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted.front().back(), first);
    EXPECT_FALSE(simsite::CFrequentPersonTasks::Instance().Find(kFrequentGUID, first));

    m_page.reset();
    EXPECT_FALSE(simsite::CFrequentPersonTasks::Instance().Find(kFrequentGUID, second));
}

// A new search that does not come through leaves the shown results and
// their task on the device as they were, still paged: the device refuses
// the new task, or the operator leaves its wait and the new task goes.
TEST_F(FaceHighFrequencyDlgTest, ANewSearchThatDoesNotComeThroughKeepsTheShownResults)
{
    const struct
    {
        const char* shows;
        bool refused;
    } cases[] = {
        {"the device refuses the new task", true},
        {"the operator leaves the new task's wait", false},
    };
    SetLibraryPersons(kFrequentGUID, 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        CFaceHighFrequencyDlg& page = Page();
        SearchADayOfF1();
        const std::string shown = page.SearchTaskID();
        ASSERT_FALSE(shown.empty());
        ASSERT_EQ(Pager()->GetPageCount(), 3);
        if (c.refused) {
            Site().ScriptOutcome("Rewindcore.CreatHFPDSearchTask.Answer", simsite::Outcome::Failure(23));
        } else {
            HoldCalls("Rewindcore.GetHFPDTaskProgress.Answer");
            CancelWhenHeld();
        }
        Site().ClearJournal();
        SetSeconds(3600);
        Search();
        OpenGate();
        Settle();
        EXPECT_EQ(ShownNotices().size(), c.refused ? 1 : 0) << ShownNotices().join("; ").toStdString();
        EXPECT_EQ(page.SearchTaskID(), shown);
        EXPECT_TRUE(simsite::CFrequentPersonTasks::Instance().Find(kFrequentGUID, shown));
        const auto deleted = Calls("DeleteHFPDTask");
        ASSERT_EQ(deleted.size(), c.refused ? 0u : 1u);
        if (!c.refused) {
            EXPECT_NE(deleted.front().back(), shown) << "the new task goes, not the shown one";
        }
        EXPECT_EQ(Cells().size(), 15u);
        Site().ClearJournal();
        GoToPage(3);
        const auto asked = Calls("SearchTaskHFPDResult");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.front(), (std::vector<std::string>{kFrequentGUID, shown, "30", "15"}));
        EXPECT_EQ(Cells().size(), 10u);
    }
}

TEST_F(FaceHighFrequencyDlgTest, RemovingTheSearchedCameraEmptiesBothTabs)
{
    Page();
    CheckCameras({{"Frequent Recorder", "F1"}, {"Frequent Recorder", "F2"}});
    SetSeconds(86400);
    Search();
    const std::size_t count = Cells().size();
    ASSERT_GT(count, 0u);

    // Another camera going leaves the results.
    ASSERT_TRUE(Tree().DeleteCamera(CameraID("F2_Frequent Recorder")));
    Deliver();
    EXPECT_EQ(Cells().size(), count);
    EXPECT_TRUE(Enabled("m_pExportBtnAlarm"));

    ASSERT_TRUE(Tree().DeleteCamera(CameraID("F1_Frequent Recorder")));
    Deliver();
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(m_page->PictureBytes(0).empty());
    for (const char* button : {"m_pPbtExportCurrent", "m_pExportBtnAlarm", "m_pExportBtnConflict"})
        EXPECT_FALSE(Enabled(button)) << button;
    EXPECT_EQ(Pager()->GetPageCount(), 1);
    // Nor does a resize bring the cells back.
    m_page->resize(1500, 950);
    EXPECT_TRUE(Cells().empty());
}

}  // namespace face_high_frequency_dlg_test
}  // namespace Corvane
