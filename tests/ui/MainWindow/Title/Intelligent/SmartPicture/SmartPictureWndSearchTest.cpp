// The Search button of a picture-search page: what it refuses and says,
// that it searches the ticked cameras of one device and refuses cameras of
// two, that a refused search leaves the results on show alone, and that a
// device whose abilities cannot be read searches with its own defaults, not
// with what the device searched before offered.
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "SmartPictureWndChoiceTestAccess.h"
#include "SmartPictureWndSiteFixture.h"
#include "logical/PublicInterface/ICamera.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace smart_picture_wnd_search_test {

using Corvane::SmartPictureType;

class SmartPictureWndSearchTest : public SmartPictureWndSiteFixture
{
protected:
    std::size_t Searches() const
    {
        std::size_t count = 0;
        for (const simsite::SdkCall& call : Site().GetJournal()) {
            const bool answer =
                call.function.size() > 7 && call.function.compare(call.function.size() - 7, 7, ".Answer") == 0;
            if (call.function.rfind("Rewindcore.Search", 0) == 0 && !answer)
                ++count;
        }
        return count;
    }

    // The human page over the group of two devices, whose cameras may be
    // searched together, shown so that its search box filters the tree.
    void OpenHumanPageOverTwoDevices()
    {
        AddGroupOfTwoDevices();
        m_logins["REC-R"] = SiteLogIn("REC-R");
        simsite::PictureSearchRates rates;
        rates.human = simsite::kMostPicturesAnHour;
        ASSERT_TRUE(Site().SetCapability(m_logins["REC-R"], simsite::kPictureSearchKind,
                                         simsite::PictureSearchDocument(rates)));
        ASSERT_TRUE(Site().SetCapability(m_logins["REC-R"], "JpegCaptureAbility", kPictureSearchAbility));
        for (const char* guid : {kPictureGUID, kOtherGUID, "REC-R"})
            SetCapability(guid, "IntelliCap", {"isSupportHumanMultiChannel"});
        Page(Corvane::SmartPictureHuman);
        Child<QAbstractButton>("m_pCheckBoxByPicture")->setChecked(false);
        SetSeconds(60);
        m_page->show();
    }

    // Types "_Roadside" into the empty search box: the group shows R1 and R2
    // of Roadside Recorder and hides Q2 of the other recorder.
    void NarrowToRoadside()
    {
        auto* search = Child<QLineEdit>("m_pLocationViewWidget");
        search->clear();
        QTest::keyClicks(search, "_Roadside");
        const QAbstractItemModel& shown = *Child<QTreeView>("m_pCameraTreeView")->model();
        ASSERT_TRUE(Q2Hidden()) << "the search hides Q2 of the other recorder";
        ASSERT_FALSE(Child<QTreeView>("m_pCameraTreeView")
                         ->isRowHidden(RowNamed(shown, "Roadside Recorder").row(), QModelIndex()));
    }

    bool Q2Hidden()
    {
        const auto* view = Child<QTreeView>("m_pCameraTreeView");
        const QModelIndex q2 = corvane::test::Child(*view->model(), "Roadside Recorder", "Q2_Other Recorder");
        return view->isRowHidden(q2.row(), q2.parent());
    }
};

struct RefusalCase
{
    const char* shows;
    SmartPictureType type;
    std::function<void(SmartPictureWndSearchTest&)> arrange;
    const char* notice;
};

TEST_F(SmartPictureWndSearchTest, RefusedSearchesSayWhyAndSearchNothing)
{
    using T = SmartPictureWndSearchTest;
    const RefusalCase cases[] = {
        {"no camera checked", Corvane::SmartPictureVehicle, [](T&) {}, "Please select cameras."},
        {"start equal to end", Corvane::SmartPictureVehicle,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}});
             t.SetSeconds(1);
         },
         "The start time can't be later than or equal to end time."},
        {"two cameras of one device on the vehicle page", Corvane::SmartPictureVehicle,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"two cameras on the behaviour page", Corvane::SmartPictureBehavior,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"two cameras for faces on a device without multiple channels", Corvane::SmartPictureFace,
         [](T& t) {
             t.SetCapability(kPictureGUID, "FaceDataLibraryCap", {"isSupportFCSearchByPicture"});
             t.CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"two cameras for human bodies without the multi-channel ability", Corvane::SmartPictureHuman,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"search by picture without a picture", Corvane::SmartPictureFace,
         [](T& t) {
             t.CheckCameras({{"Picture Recorder", "P1"}});
             SelectData(t.Child<QComboBox>("m_pSearchTypeCmb"), "Picture");
         },
         "Please select a picture at least."},
        {"face comparison on a device that compares no faces", Corvane::SmartPictureFace,
         [](T& t) {
             t.SetCapability(kPictureGUID, "FaceDataLibraryCap", {"isSupportMultiChannel"});
             t.CheckCameras({{"Picture Recorder", "P1"}});
             SelectData(t.Child<QComboBox>("m_pSearchTypeCmb"), "EventType");
             SelectData(t.Child<QComboBox>("m_pComboBoxEventType"), "faceContrast");
         },
         "The device is not supported."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.shows);
        Page(c.type);
        SetSeconds(60);
        c.arrange(*this);
        Site().ClearJournal();
        Search();
        EXPECT_EQ(Notices(), QStringList{QString::fromLatin1(c.notice)});
        EXPECT_EQ(Searches(), 0u);
    }
}

// The cameras as the operator ticks them in the tree, and what Search makes
// of them: the ticked cameras of one device are searched; cameras of two
// devices get "Select a device." on every page and nothing reaches a device,
// though each device would search several cameras. A ticked group counts as
// its cameras.
TEST_F(SmartPictureWndSearchTest, ASearchAsksTheCamerasOfOneDeviceAndRefusesTwoDevices)
{
    AddGroupOfTwoDevices();
    const char* const kTwoDevices = "Select a device.";
    const struct
    {
        const char* shows;
        SmartPictureType type;
        std::vector<TreeTick> ticks;
        // None when the search is refused.
        std::vector<const char*> searched;
        const char* notice;
    } cases[] = {
        {"one camera", Corvane::SmartPictureFace, {kTickP1}, {"P1_Picture Recorder"}, nullptr},
        {"two cameras of one device",
         Corvane::SmartPictureHuman,
         {kTickP1, kTickP2},
         {"P1_Picture Recorder", "P2_Picture Recorder"},
         nullptr},
        {"two cameras of two devices on the face page", Corvane::SmartPictureFace, {kTickP1, kTickQ1}, {}, kTwoDevices},
        {"two cameras of two devices on the human page",
         Corvane::SmartPictureHuman,
         {kTickP1, kTickQ1},
         {},
         kTwoDevices},
        {"two cameras of two devices on the vehicle page",
         Corvane::SmartPictureVehicle,
         {kTickQ1, kTickP2},
         {},
         kTwoDevices},
        {"two cameras of two devices on the behaviour page",
         Corvane::SmartPictureBehavior,
         {kTickP1, kTickQ1},
         {},
         kTwoDevices},
        {"a group of one device's cameras",
         Corvane::SmartPictureHuman,
         {{"Picture Recorder", ""}},
         {"P1_Picture Recorder", "P2_Picture Recorder"},
         nullptr},
        {"a group of two devices' cameras", Corvane::SmartPictureHuman, {{"Roadside Recorder", ""}}, {}, kTwoDevices},
        {"a group of two devices' cameras on the face page",
         Corvane::SmartPictureFace,
         {{"Roadside Recorder", ""}},
         {},
         kTwoDevices},
    };
    for (const char* guid : {kPictureGUID, kOtherGUID}) {
        SetCapability(guid, "IntelliCap", {"isSupportHumanMultiChannel"});
        SetCapability(guid, "FaceDataLibraryCap", {"isSupportMultiChannel"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Page(c.type);
        if (c.type == Corvane::SmartPictureHuman)
            Child<QAbstractButton>("m_pCheckBoxByPicture")->setChecked(false);
        SetSeconds(60);
        for (const TreeTick& tick : c.ticks)
            TickInTree(*m_page, tick);
        Site().ClearJournal();
        Search();
        std::vector<unsigned int> expected;
        for (const char* camera : c.searched)
            expected.push_back(CameraID(camera));
        EXPECT_EQ(IDsOf(Corvane::SmartPictureWndChoiceTestAccess(*m_page).SearchCameras()), expected);
        EXPECT_EQ(Notices(), c.notice ? QStringList{QString::fromLatin1(c.notice)} : QStringList());
        EXPECT_EQ(Searches() > 0, !expected.empty()) << "a refused search reaches no device";
    }
}

// The operator narrows the human page's tree with its search box, so that
// the group of two devices shows only the cameras of one, and ticks the group:
// what he sees is ticked and searched; the hidden camera keeps its state, a
// second click unticks what is shown, and an empty search box shows the true
// ticks again.
TEST_F(SmartPictureWndSearchTest, TickingAGroupTheSearchBoxNarrowsTicksTheCamerasItShows)
{
    OpenHumanPageOverTwoDevices();
    auto* view = Child<QTreeView>("m_pCameraTreeView");
    auto* search = Child<QLineEdit>("m_pLocationViewWidget");
    const QAbstractItemModel& shown = *view->model();
    const QModelIndex group = RowNamed(shown, "Roadside Recorder");
    const QModelIndex q2 = corvane::test::Child(shown, "Roadside Recorder", "Q2_Other Recorder");
    // "RRQ" for the group's cameras R1, R2 and Q2, a letter per ticked one,
    // "-" per unticked one; then the group's own box.
    const auto ticks = [&] {
        std::string states;
        for (int row = 0; row < shown.rowCount(group); ++row) {
            const QModelIndex camera = shown.index(row, 0, group);
            states +=
                camera.data(Qt::CheckStateRole).toInt() == Qt::Checked ? camera.data().toString()[0].toLatin1() : '-';
        }
        const int box = group.data(Qt::CheckStateRole).toInt();
        return states + (box == Qt::Checked ? " all" : box == Qt::PartiallyChecked ? " some" : " none");
    };
    ASSERT_EQ(ticks(), "--- none");

    NarrowToRoadside();
    ClickCheckBox(*view, group);
    EXPECT_EQ(ticks(), "RR- some") << "the hidden camera is not ticked";
    Search();
    EXPECT_EQ(Notices(), QStringList()) << "the cameras ticked are of one device";
    EXPECT_EQ(IDsOf(Corvane::SmartPictureWndChoiceTestAccess(*m_page).SearchCameras()),
              (std::vector<unsigned int>{CameraID("R1_Roadside Recorder"), CameraID("R2_Roadside Recorder")}));
    ClickCheckBox(*view, group);
    EXPECT_EQ(ticks(), "--- none") << "every shown camera was ticked: the click unticks them";

    search->clear();
    ClickCheckBox(*view, q2);
    ASSERT_EQ(ticks(), "--Q some");
    NarrowToRoadside();
    ClickCheckBox(*view, group);
    EXPECT_EQ(ticks(), "RRQ all");
    ClickCheckBox(*view, group);
    EXPECT_EQ(ticks(), "--Q some") << "the hidden camera keeps its tick";
    search->clear();
    EXPECT_FALSE(Q2Hidden());
    EXPECT_EQ(ticks(), "--Q some");
}

// The operator ticks Q2 of the other recorder, narrows the tree to Roadside
// Recorder and ticks R1 there: the search covers one device, so it is
// refused, and the search box is emptied to show, in the tree's few rows,
// the ticked camera it hid.
TEST_F(SmartPictureWndSearchTest, ASearchRefusedForTicksTheSearchBoxHidesShowsThem)
{
    OpenHumanPageOverTwoDevices();
    auto* view = Child<QTreeView>("m_pCameraTreeView");
    const QAbstractItemModel& shown = *view->model();
    const QModelIndex q2 = corvane::test::Child(shown, "Roadside Recorder", "Q2_Other Recorder");
    view->expand(RowNamed(shown, "Roadside Recorder"));
    ClickCheckBox(*view, q2);
    NarrowToRoadside();
    ClickCheckBox(*view, corvane::test::Child(shown, "Roadside Recorder", "R1_Roadside Recorder"));
    view->setFixedHeight(view->frameWidth() * 2 + view->sizeHintForRow(0) * 2);
    QCoreApplication::processEvents();
    const std::size_t before = Searches();

    Search();
    EXPECT_EQ(Notices(), QStringList{"Select a device."});
    EXPECT_EQ(Searches(), before);
    EXPECT_EQ(Child<QLineEdit>("m_pLocationViewWidget")->text(), QString());
    EXPECT_FALSE(Q2Hidden());
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(q2)))
        << "the ticked camera of the other recorder is in view";
    EXPECT_EQ(q2.data(Qt::CheckStateRole).toInt(), Qt::Checked) << "the ticks stay as the operator made them";
}

TEST_F(SmartPictureWndSearchTest, StartOneSecondBeforeEndIsAccepted)
{
    Page(Corvane::SmartPictureVehicle);
    CheckCameras({{"Picture Recorder", "P1"}});
    SetSeconds(2);
    Search();
    EXPECT_TRUE(WaitFor([this] { return Cells().size() == 2; }));
    EXPECT_TRUE(Notices().isEmpty());
}

TEST_F(SmartPictureWndSearchTest, ARefusedSearchLeavesTheResultsAndThePagerAlone)
{
    Page(Corvane::SmartPictureVehicle);
    CheckCameras({{"Picture Recorder", "P1"}});
    SetSeconds(60);
    Search();
    ASSERT_TRUE(WaitFor([this] { return Cells().size() == 25; }));
    const auto shown = ShownSlots();
    auto* pager = Child<Corvane::CPageController>("m_pPageController");
    ASSERT_EQ(pager->GetPageCount(), 3);

    CheckCameras({{"Picture Recorder", "P1"}}, false);
    Search();
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("Please select cameras.")});
    EXPECT_EQ(Cells().size(), 25u);
    EXPECT_EQ(ShownSlots(), shown);
    EXPECT_EQ(pager->GetPageCount(), 3);

    // The pager still turns the pages of the earlier search.
    CheckCameras({{"Picture Recorder", "P1"}});
    NextPage();
    EXPECT_TRUE(WaitFor([&] { return !ShownSlots().empty() && ShownSlots().front() == shown.front() + 25; }));
}

TEST_F(SmartPictureWndSearchTest, AFailedCapabilityReadDoesNotKeepTheOtherDevicesAbilities)
{
    SetCapability(kPictureGUID, "FaceDataLibraryCap", {"isSupportFCSearchByPicture", "isSupportMultiChannel"});
    RemoveCapability(kOtherGUID, "FaceDataLibraryCap");
    Page(Corvane::SmartPictureFace);
    SetSeconds(600);
    SelectData(Child<QComboBox>("m_pSearchTypeCmb"), "EventType");
    SelectData(Child<QComboBox>("m_pComboBoxEventType"), "faceContrast");

    CheckCameras({{"Picture Recorder", "P1"}});
    Site().ClearJournal();
    Search();
    EXPECT_TRUE(Notices().isEmpty());
    EXPECT_EQ(Calls("SearchFaceImagesByQVIX").size(), 1u);

    // The other recorder does not answer its face-library abilities: it
    // searches with the defaults, which compare no faces.
    CheckCameras({{"Picture Recorder", "P1"}}, false);
    CheckCameras({{"Other Recorder", "Q1"}});
    for (const char* kind : {"Featrix_FDLibCapAbility", "Featrix_FaceDataLibraryCap", "Featrix_FaceDataLibraryCap"})
        Site().ScriptOutcome(kind, simsite::Outcome::Failure(23));
    Site().ClearJournal();
    LogCapture log;
    Search();
    EXPECT_TRUE(log.Contains("face-library capability of the device logged in as " +
                             std::to_string(m_logins.at(kOtherGUID)) + " failed"))
        << log.Text();
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("The device is not supported.")});
    EXPECT_TRUE(Calls("SearchFaceImagesByQVIX").empty());
}

}  // namespace smart_picture_wnd_search_test
}  // namespace corvane::test
