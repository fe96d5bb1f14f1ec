// The result pages of a picture search: the pager's size, which results a
// page shows and asks the device for, the three-page window of multi-camera
// searches kept by the search thread, and the cells of pictures that do not
// come or do not decode.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "SimulatedSite/NetworkRoutes.h"
#include "SmartPictureWndSiteFixture.h"
#include "support/LocalHttpServer.h"
#include "support/QtMessages.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchFixture.h"

namespace corvane::test {
namespace smart_picture_wnd_results_test {

class SmartPictureWndResultsTest : public SmartPictureWndSiteFixture
{
public:
    // Lets the search thread's run end and its results reach the page.
    void FinishThread()
    {
        m_page->GetSearchThread().wait();
        QCoreApplication::processEvents();
    }

    bool ThreadRunning() { return m_page->GetSearchThread().isRunning(); }

    static std::vector<std::string> Window(int position, int count)
    {
        return {std::to_string(position), std::to_string(count)};
    }

    // Position and count of each human search asked of the device.
    static std::vector<std::vector<std::string>> HumanWindows()
    {
        std::vector<std::vector<std::string>> windows;
        for (const auto& arguments : Calls("SearchHumanImages")) {
            if (arguments.size() >= 2)
                windows.push_back({arguments[arguments.size() - 2], arguments[arguments.size() - 1]});
        }
        return windows;
    }

    // The human page over both cameras of the picture recorder: two results
    // a second, so result n (from 0) is of second n / 2.
    void SearchHumans(int seconds)
    {
        SetCapability(kPictureGUID, "IntelliCap", {"isSupportHumanMultiChannel"});
        Page(Corvane::SmartPictureHuman);
        // Neither by picture nor by attributes.
        Child<QAbstractButton>("m_pCheckBoxByPicture")->setChecked(false);
        CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
        SetSeconds(seconds);
        Site().ClearJournal();
        Search();
        ASSERT_EQ(HumanWindows(), (std::vector<std::vector<std::string>>{Window(0, 50)}));
        ASSERT_EQ(ShownSlots().size(), 25u);
        m_firstSlot = ShownSlots().front();
    }

    // The seconds of results first to last (from 1) of the human search.
    std::vector<std::int64_t> HumanSlots(int first, int last) const
    {
        std::vector<std::int64_t> numbers;
        for (int number = first; number <= last; ++number)
            numbers.push_back(m_firstSlot + (number - 1) / 2);
        return numbers;
    }

    std::int64_t m_firstSlot = 0;
};

TEST_F(SmartPictureWndResultsTest, ThePagerCountsPagesOfTwentyFive)
{
    const struct
    {
        int seconds;
        const char* plate;
        int pages;  // the pager never shows fewer than one
        bool notice;
    } cases[] = {
        {25, "", 1, false}, {26, "", 2, false}, {50, "", 2, false}, {51, "", 3, false}, {60, "NO SUCH PLATE", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Page(Corvane::SmartPictureVehicle);
        CheckCameras({{"Picture Recorder", "P1"}});
        SetSeconds(c.seconds);
        Child<QLineEdit>("m_pLineEdit_Plate")->setText(QString::fromLatin1(c.plate));
        Search();
        WaitFor([&] { return c.notice || !Cells().empty(); });
        EXPECT_EQ(Child<Corvane::CPageController>("m_pPageController")->GetPageCount(), c.pages);
        EXPECT_EQ(Notices().contains(QStringLiteral("No file found.")), c.notice);
        EXPECT_EQ(Cells().size(), c.notice ? 0u : std::min<std::size_t>(25, c.seconds));
    }
}

TEST_F(SmartPictureWndResultsTest, ASingleCameraPageFetchesItsOwnResultNumbers)
{
    Page(Corvane::SmartPictureVehicle);
    CheckCameras({{"Picture Recorder", "P1"}});
    SetSeconds(80);
    Search();
    ASSERT_TRUE(WaitFor([this] { return ShownSlots().size() == 25; }));
    const auto first = ShownSlots();
    ASSERT_EQ(first.size(), 25u);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], first.front() + std::int64_t(i));

    Site().ClearJournal();
    GoToPage(3);
    ASSERT_TRUE(WaitFor([&] { return !ShownSlots().empty() && ShownSlots().front() != first.front(); }));
    const auto byIndex = Calls("SearchVehicleImagesByIndex");
    ASSERT_EQ(byIndex.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(byIndex[0].end() - 2, byIndex[0].end()), (std::vector<std::string>{"51", "75"}));
    const auto third = ShownSlots();
    ASSERT_EQ(third.size(), 25u);
    EXPECT_EQ(third.front(), first.front() + 50);
    EXPECT_EQ(third.back(), first.front() + 74);

    GoToPage(4);
    EXPECT_TRUE(WaitFor([this] { return ShownSlots().size() == 5; }));
    EXPECT_EQ(Cells().size(), 5u);
}

TEST_F(SmartPictureWndResultsTest, MultiCameraPagesComeFromTheNeighbourCaches)
{
    SearchHumans(30);  // 60 results: pages of 25, 25 and 10
    EXPECT_EQ(ShownSlots(), HumanSlots(1, 25));
    EXPECT_FALSE(ThreadRunning());

    // Page 2 was fetched with page 1; the thread fetches page 3 meanwhile.
    NextPage();
    EXPECT_EQ(ShownSlots(), HumanSlots(26, 50));
    EXPECT_EQ(Cells().size(), 25u);
    FinishThread();
    EXPECT_EQ(HumanWindows(), (std::vector<std::vector<std::string>>{Window(0, 50), Window(50, 25)}));

    // The last page was fetched already: nothing more is asked.
    NextPage();
    EXPECT_EQ(ShownSlots(), HumanSlots(51, 60));
    EXPECT_FALSE(ThreadRunning());
    EXPECT_EQ(HumanWindows().size(), 2u);

    // Back to page 2 fetches page 1 in the background.
    PreviousPage();
    EXPECT_EQ(ShownSlots(), HumanSlots(26, 50));
    FinishThread();
    EXPECT_EQ(HumanWindows().back(), Window(0, 25));

    // Back to page 1 never starts the thread.
    PreviousPage();
    EXPECT_EQ(ShownSlots(), HumanSlots(1, 25));
    EXPECT_FALSE(ThreadRunning());
    EXPECT_EQ(HumanWindows().size(), 3u);
    EXPECT_TRUE(Notices().isEmpty());
}

TEST_F(SmartPictureWndResultsTest, TurningBackWhileTheNextPageIsFetchedShowsThePageBefore)
{
    SearchHumans(30);
    CCallGate gate;
    gate.Hold("Rewindcore.SearchHumanImages.Answer");
    NextPage();  // page 2; the thread fetches page 3 and is held on the device
    gate.WaitUntilHeld();

    // The wait for the thread lets it go once it runs; page 3 is not page 1.
    QTimer::singleShot(0, [&gate] { gate.Release(); });
    PreviousPage();
    EXPECT_EQ(ShownSlots(), HumanSlots(1, 25));
    EXPECT_FALSE(ThreadRunning());
    Site().SetCallDelay(nullptr);

    NextPage();
    EXPECT_EQ(ShownSlots(), HumanSlots(26, 50));
    FinishThread();
}

TEST_F(SmartPictureWndResultsTest, AWaitThatRunsOutSaysSoAndKeepsThePageOnShow)
{
    SearchHumans(30);
    CCallGate gate;
    gate.Hold("Rewindcore.SearchHumanImages.Answer");
    NextPage();
    gate.WaitUntilHeld();

    m_page->SetPageWaitLimit(std::chrono::milliseconds(1));
    PreviousPage();
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("The device did not answer in time.")});
    EXPECT_EQ(ShownSlots(), HumanSlots(26, 50));
    EXPECT_EQ(Cells().size(), 25u);
    EXPECT_EQ(Child<Corvane::CPageController>("m_pPageController")->GetCurrentPage(), 2);

    gate.Release();
    FinishThread();
    Site().SetCallDelay(nullptr);
}

TEST_F(SmartPictureWndResultsTest, AJumpSearchesThePageWithItsNeighbours)
{
    SearchHumans(30);
    GoToPage(3);
    EXPECT_EQ(HumanWindows().back(), Window(25, 75));
    EXPECT_EQ(ShownSlots(), HumanSlots(51, 60));
    EXPECT_FALSE(ThreadRunning());

    // One page back comes from the neighbour the jump fetched.
    PreviousPage();
    EXPECT_EQ(ShownSlots(), HumanSlots(26, 50));
}

TEST_F(SmartPictureWndResultsTest, FacesSearchedByPictureThroughTheDeviceSdkAreShown)
{
    // The device takes the picture by upload and searches by it; its
    // face-library capability does not search over the HTTP API.
    SetCapability(kPictureGUID, "JpegCaptureAbility",
                  {"isSupportPictureSearch", "isSupportFaceAttributeSearch", "isSupportUploadFaceAnalysis"});
    SetCapability(kPictureGUID, "FaceDataLibraryCap", {});
    Page(Corvane::SmartPictureFace);
    CheckCameras({{"Picture Recorder", "P1"}});
    SetSeconds(40);
    SelectData(Child<QComboBox>("m_pSearchTypeCmb"), "Picture");
    auto* chosen = Child<CorvaGUIToolkit::CPicLabelList>("m_pFrame_PictureFace");
    QPixmap picture(64, 64);
    picture.fill(Qt::gray);
    chosen->SetPicSelected(chosen->AddPics({picture}).first(), true);
    Child<QLineEdit>("m_pLineEdit_PicSimilarity")->setText(QStringLiteral("0"));

    Site().ClearJournal();
    Search();
    ASSERT_TRUE(WaitFor([this] { return Cells().size() == 25; }));
    const auto bySubImage = Calls("SearchFaceImagesBySubImage");
    ASSERT_EQ(bySubImage.size(), 1u);
    EXPECT_EQ(bySubImage[0].back(), "1") << "searched by the uploaded picture";
    const auto byIndex = Calls("SearchFaceImagseByIndex");
    ASSERT_EQ(byIndex.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(byIndex[0].end() - 2, byIndex[0].end()), (std::vector<std::string>{"1", "25"}));
    EXPECT_TRUE(Calls("SearchFaceImagesByQVIX").empty());
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 25u);
    for (auto* cell : cells)
        EXPECT_FALSE(cell->findChild<QLabel*>()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(Child<Corvane::CPageController>("m_pPageController")->GetPageCount(), 2);
}

TEST_F(SmartPictureWndResultsTest, APictureThatDoesNotDecodeLeavesAnEmptyCell)
{
    SearchHumans(30);
    for (auto* cell : Cells())
        ASSERT_FALSE(cell->findChild<QLabel*>()->pixmap(Qt::ReturnByValue).isNull());

    // From now on the recorder's pictures are no pictures.
    LocalHttpServer server(AlwaysRespond(HttpResponse("200 OK", "not a picture")));
    const auto device = Site().FindDeviceByGUID(kPictureGUID);
    const auto port = static_cast<std::uint16_t>(QUrl(QString::fromStdString(server.Url("/"))).port());
    simsite::SetNetworkRoute(device->address, simsite::kDeviceHttpPort, port);
    QtMessageCapture debug;
    NextPage();
    FinishThread();
    EXPECT_EQ(ShownSlots(), HumanSlots(26, 50));
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 25u);
    for (auto* cell : cells)
        EXPECT_TRUE(cell->findChild<QLabel*>()->pixmap(Qt::ReturnByValue).isNull());
    const std::vector<std::string> messages = debug.Texts();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Failed to load image"), 25);
    EXPECT_GE(server.Connections(), 25);
}

}  // namespace smart_picture_wnd_results_test
}  // namespace corvane::test
