// The vehicle search page over the simulated site: what the operator's
// conditions ask of the device, the searches it refuses, pages of 25
// thumbnails and the pager, the picture-export ticks, checked cameras that
// have gone, cameras leaving the tree one or several at once, the picture
// details, and the device's credentials, which go to the device alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <numeric>

#include "CorvaGUIToolkit/Label.h"
#include "SimulatedSite/NetworkRoutes.h"
#include "VehicleSearchSiteFixture.h"
#include "logical/Alarm/JpegPicture.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "support/ClientLook.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ResultRowFit.h"

namespace corvane::test {
namespace smart_picture_vehicle_qvix_dlg_test {

class SmartPictureVehicleQVIXDlgTest : public VehicleSearchSiteFixture
{
protected:
    // The page showing the first 25 of n pictures of P1.
    void ShowResultsOfP1(int seconds = 60)
    {
        Page();
        CheckCameras({{"Picture Recorder", "P1"}});
        SetSeconds(seconds);
        Search();
        ASSERT_EQ(Cells().size(), 25u);
    }

    static bool HasPicture(const CorvaGUIToolkit::CPicLabel* cell)
    {
        return !cell->findChild<QLabel*>()->pixmap(Qt::ReturnByValue).isNull();
    }

    QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }

    // The slots of a page hold consecutive seconds from the first.
    static std::vector<std::int64_t> Run(std::int64_t first, int count)
    {
        std::vector<std::int64_t> numbers(static_cast<std::size_t>(count));
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }
};

// In both languages and the client's look, a page of results with the
// operator picking pictures to export: the page fits the first-start window,
// each button with its whole text.
TEST_F(SmartPictureVehicleQVIXDlgTest, PickingPicturesFitsTheFirstStartWindowWithTheButtonsWhole)
{
    const ClientLook look;
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        ShowResultsOfP1();
        Button("m_pBtn_PicExport")->click();
        ExpectResultRowFitsBothSizes(*m_page, {"m_pBtn_SelectAll", "m_pBtn_Return", "m_pBtn_Export"},
                                     {"m_pBtn_PicExport"}, QStringLiteral("vehicle-search-%1").arg(language));
    }
}

// In the client's look the appearance conditions, which the Chinese client
// offers, show their labels whole beside one another.
TEST_F(SmartPictureVehicleQVIXDlgTest, TheAppearanceLabelsShowWholeInTheMainWindow)
{
    const ClientLook look;
    SetLanguage("1");
    ExpectConditionsWholeBothSizes(Page(), "widget", QStringLiteral("vehicle-search-conditions"));
}

TEST_F(SmartPictureVehicleQVIXDlgTest, ASearchShowsTwentyFivePicturesAPageAndThePagerTurnsThem)
{
    ShowResultsOfP1(60);
    EXPECT_TRUE(Notices().isEmpty()) << Notices().join("; ").toStdString();
    using Window = std::pair<std::string, std::string>;
    EXPECT_EQ(Windows(), (std::vector<Window>{{"0", "25"}}));
    EXPECT_EQ(Pager()->GetPageCount(), 3);
    for (const auto* cell : Cells())
        EXPECT_TRUE(HasPicture(cell));
    const std::int64_t first = ShownSlots().front();
    EXPECT_EQ(ShownSlots(), Run(first, 25));
    EXPECT_FALSE(Button("m_pBtn_PicExport")->isHidden());
    EXPECT_TRUE(Button("m_pBtn_PicExport")->isEnabled());

    NextPage();
    EXPECT_EQ(Windows(), (std::vector<Window>{{"0", "25"}, {"25", "25"}}));
    EXPECT_EQ(ShownSlots(), Run(first + 25, 25));

    GoToPage(3);
    EXPECT_EQ(Windows().back(), Window("50", "25"));
    EXPECT_EQ(Cells().size(), 10u);
    EXPECT_EQ(ShownSlots(), Run(first + 50, 10));
    EXPECT_EQ(Pager()->GetPageCount(), 3) << "turning pages keeps the pager";
    EXPECT_EQ(Pager()->GetCurrentPage(), 3);
}

TEST_F(SmartPictureVehicleQVIXDlgTest, ThePagerCountsWholePagesOfTwentyFive)
{
    const struct
    {
        int seconds;
        bool noPictures;
        int pages;
        std::size_t cells;
        bool notice;
    } cases[] = {{30, true, 1, 0, true}, {25, false, 1, 25, false}, {26, false, 2, 25, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        simsite::PictureSearchRates rates;
        rates.vehicle = c.noPictures ? 0 : simsite::kMostPicturesAnHour;
        rates.seed = 7;
        ASSERT_TRUE(Site().SetCapability(m_logins.at(kPictureGUID), simsite::kPictureSearchKind,
                                         simsite::PictureSearchDocument(rates)));
        Page();
        CheckCameras({{"Picture Recorder", "P1"}});
        SetSeconds(c.seconds);
        Search();
        EXPECT_EQ(Pager()->GetPageCount(), c.pages);
        EXPECT_EQ(Cells().size(), c.cells);
        EXPECT_EQ(Notices().contains(QStringLiteral("No file found.")), c.notice) << Notices().join("; ").toStdString();
    }
}

// Each refusal comes before anything is asked of the device, and the
// pictures of the last search stay.
TEST_F(SmartPictureVehicleQVIXDlgTest, ARefusedSearchSaysWhyAndKeepsTheLastResults)
{
    using Arrange = std::function<void(SmartPictureVehicleQVIXDlgTest&)>;
    const struct
    {
        const char* name;
        Arrange arrange;
        const char* notice;
    } cases[] = {
        {"no camera checked",
         [](SmartPictureVehicleQVIXDlgTest& t) {
             QAbstractItemModel& model = t.CameraModel();
             model.setData(corvane::test::Child(model, "Picture Recorder", "P1_Picture Recorder"), int(Qt::Unchecked),
                           Qt::CheckStateRole);
         },
         "Please select a camera."},
        {"start equal to end",
         [](SmartPictureVehicleQVIXDlgTest& t) { t.Child<QDateTimeEdit>("m_pEndDateTime")->setDateTime(t.m_begin); },
         "The start time can't be later than or equal to end time."},
        {"two cameras on a device that searches one",
         [](SmartPictureVehicleQVIXDlgTest& t) {
             t.CheckCameras({{"Picture Recorder", "P2"}});
         },
         "The device does not support multiple channels."},
        {"a brand that is none",
         [](SmartPictureVehicleQVIXDlgTest& t) {
             t.Child<QAbstractButton>("m_pCheckBoxVehicleType")->setChecked(true);
             t.Child<QLineEdit>("m_pLineEditVehicleLogo")->setText(QStringLiteral("Zeppelin"));
         },
         "Enter the correct vehicle brand."},
    };
    SetLanguage("1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowResultsOfP1(30);
        c.arrange(*this);
        Search();
        EXPECT_EQ(Notices(), QStringList{QString::fromLatin1(c.notice)});
        EXPECT_TRUE(Windows().empty()) << "nothing asked of the device";
        EXPECT_EQ(Cells().size(), 25u);
    }
}

// The cameras as the operator ticks them in the tree, and what Search makes
// of them: the ticked cameras of one device are searched; cameras of two
// devices get "Select a device." and nothing reaches a device, though each
// device would search several cameras. A ticked group counts as its cameras.
TEST_F(SmartPictureVehicleQVIXDlgTest, ASearchAsksTheCamerasOfOneDeviceAndRefusesTwoDevices)
{
    SmartPictureWndSiteFixture::AddGroupOfTwoDevices();
    const struct
    {
        const char* shows;
        std::vector<TreeTick> ticks;
        // None when the search is refused.
        std::vector<const char*> searched;
    } cases[] = {
        {"one camera", {kTickP1}, {"P1_Picture Recorder"}},
        {"two cameras of one device", {kTickP1, kTickP2}, {"P1_Picture Recorder", "P2_Picture Recorder"}},
        {"two cameras of two devices", {kTickQ1, kTickP2}, {}},
        {"a group of one device's cameras", {{"Picture Recorder", ""}}, {"P1_Picture Recorder", "P2_Picture Recorder"}},
        {"a group of two devices' cameras", {{"Roadside Recorder", ""}}, {}},
    };
    for (const char* guid : {kPictureGUID, kOtherGUID})
        SetIntelliCap(guid, "", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Page();
        SetSeconds(60);
        for (const TreeTick& tick : c.ticks)
            TickInTree(*m_page, tick);
        Search();
        std::vector<unsigned int> expected;
        for (const char* camera : c.searched)
            expected.push_back(CameraID(camera));
        EXPECT_EQ(IDsOf(Inside().SearchCameras()), expected);
        if (expected.empty()) {
            EXPECT_EQ(Notices(), QStringList{QStringLiteral("Select a device.")});
            EXPECT_TRUE(Windows().empty()) << "nothing asked of the device";
        } else {
            EXPECT_TRUE(Notices().isEmpty()) << Notices().join("; ").toStdString();
            EXPECT_EQ(Windows().size(), 1u);
            EXPECT_EQ(Cells().size(), 25u);
        }
    }
}

TEST_F(SmartPictureVehicleQVIXDlgTest, TheConditionsOnThePageAreWhatTheDeviceIsAsked)
{
    SetLanguage("1");
    SetIntelliCap(kPictureGUID, "unlimit,humanRecognition,vehicleBlackList", true);
    Page();
    m_page->show();
    CheckCameras({{"Picture Recorder", "P1"}, {"Picture Recorder", "P2"}});
    auto* events = Child<QComboBox>("m_pCmbVehicleEventType");
    ASSERT_EQ(events->count(), 2) << "only the keywords the page knows";
    EXPECT_TRUE(events->isVisible());
    EXPECT_EQ(events->itemData(1).toString(), QLatin1String("vehicleBlackList"));
    EXPECT_EQ(events->itemText(1), QLatin1String("Vehicle BlackList"));
    events->setCurrentIndex(1);
    Child<QAbstractButton>("m_pCheckBoxVehicleType")->setChecked(true);
    // The brand chosen from the list as the operator does: typed in part,
    // then the row clicked.
    Child<QLineEdit>("m_pLineEditVehicleLogo")->setText(QStringLiteral("audi"));
    auto* brands = Child<QAbstractItemView>("m_pTableViewLogo");
    ASSERT_EQ(brands->model()->rowCount(), 1);
    const QModelIndex audi = brands->model()->index(0, 0);
    QTest::mouseClick(brands->viewport(), Qt::LeftButton, {}, brands->visualRect(audi).center());
    EXPECT_EQ(Child<QLineEdit>("m_pLineEditVehicleLogo")->text(), QLatin1String("AUDI"));
    SmartPictureWndSiteFixture::SelectData(Child<QComboBox>("m_pComboBoxVehicleColor"), "white");
    SmartPictureWndSiteFixture::SelectData(Child<QComboBox>("m_pComboBoxVehicleType"), "SUVMPV");
    Child<QLineEdit>("m_pLineEditVehiclePlate")
        ->setText(QString::fromUtf8("\xE4\xBA\xAC"
                                    "A1"));
    Child<QLineEdit>("m_pSearchNumLineEdit")->setText(QStringLiteral("40"));
    SetSeconds(3600);

    Search();

    ASSERT_EQ(Windows().size(), 1u) << Notices().join("; ").toStdString();
    const auto& condition = Inside().Condition();
    EXPECT_EQ(condition.strStartTime, "2026-03-02T10:00:00");
    EXPECT_EQ(condition.strEndTime, "2026-03-02T10:59:59");
    EXPECT_EQ(condition.iResultsToShow, 40);
    EXPECT_EQ(condition.strEventType, "vehicleBlackList");
    ASSERT_EQ(condition.vecVehicleChannel.size(), 2u);
    EXPECT_EQ(condition.vecVehicleChannel[0].iChannelID, 1);
    EXPECT_EQ(condition.vecVehicleChannel[1].iChannelID, 2);
    ASSERT_EQ(condition.vecVehicleMode.size(), 1u);
    const Featrix::VehicleMode& mode = condition.vecVehicleMode.front();
    EXPECT_EQ(mode.iBrand, 1028);
    EXPECT_EQ(mode.strColor, "white");
    EXPECT_EQ(mode.strVehicleType, "SUVMPV");
    EXPECT_EQ(mode.strPlate,
              "\xE4\xBA\xAC"
              "A1");
}

TEST_F(SmartPictureVehicleQVIXDlgTest, OutsideChineseNoAppearanceIsOfferedNorSent)
{
    SetLanguage("0");
    Page();
    m_page->show();
    EXPECT_TRUE(Child<QWidget>("m_pCheckBoxVehicleType")->isHidden());
    EXPECT_TRUE(Child<QWidget>("stackedWidget")->isHidden());
    CheckCameras({{"Picture Recorder", "P1"}});
    SetSeconds(30);
    Search();
    EXPECT_TRUE(Inside().Condition().vecVehicleMode.empty());
    EXPECT_TRUE(Inside().Condition().strEventType.empty());
    EXPECT_EQ(Inside().Condition().iResultsToShow, 1000) << "the number box's own start value";
}

// A record whose camera is no longer there is left out of the search,
// with a line in the log, instead of taking a null camera along.
TEST_F(SmartPictureVehicleQVIXDlgTest, ACheckedCameraThatHasGoneIsLeftOut)
{
    Page();
    const QVector<corvane::CameraStruct> records = Cameras({"P1_Picture Recorder", "P2_Picture Recorder"});
    ASSERT_EQ(records.size(), 2);
    ASSERT_TRUE(Tree().DeleteCamera(records[1].CameraID));
    Deliver();
    LogCapture log;

    Inside().TakeSearchCameras(records);

    ASSERT_EQ(Inside().SearchCameras().size(), 1u);
    EXPECT_EQ(Inside().SearchCameras().front()->GetCameraID(), records[0].CameraID);
    ASSERT_EQ(Inside().CheckedRecords().size(), 1);
    EXPECT_EQ(Inside().CheckedRecords().front().CameraID, records[0].CameraID);
    EXPECT_TRUE(log.Contains("Checked camera " + std::to_string(records[1].CameraID) + " has gone")) << log.Text();
}

// One model change may take several cameras: a group with its cameras, or a
// run of rows whose first is not the searched camera. The cases run in this
// order on one site, each searching anew.
TEST_F(SmartPictureVehicleQVIXDlgTest, CamerasLeavingTheTreeResetThePageWhenTheSearchedOneIsAmongThem)
{
    using Remove = std::function<void(SmartPictureVehicleQVIXDlgTest&)>;
    const struct
    {
        const char* name;
        const char* recorder;
        const char* camera;
        Remove remove;
        bool reset;
    } cases[] = {
        {"two rows, the searched camera second", "Picture Recorder", "P2",
         [](SmartPictureVehicleQVIXDlgTest& t) {
             const QModelIndex group = corvane::test::RowNamed(t.CameraModel(), "Picture Recorder");
             const QModelIndex p2 = corvane::test::Child(t.CameraModel(), "Picture Recorder", "P2_Picture Recorder");
             ASSERT_EQ(p2.row(), 1);
             ASSERT_TRUE(QMetaObject::invokeMethod(t.m_page.get(), "OnRowsAboutToBeRemoved", Q_ARG(QModelIndex, group),
                                                   Q_ARG(int, 0), Q_ARG(int, 1)));
         },
         true},
        {"another camera", "Picture Recorder", "P2",
         [](SmartPictureVehicleQVIXDlgTest&) { ASSERT_TRUE(Tree().DeleteCamera(CameraID("P1_Picture Recorder"))); },
         false},
        {"the searched camera", "Picture Recorder", "P2",
         [](SmartPictureVehicleQVIXDlgTest&) { ASSERT_TRUE(Tree().DeleteCamera(CameraID("P2_Picture Recorder"))); },
         true},
        {"its group with both cameras", "Other Recorder", "Q2",
         [](SmartPictureVehicleQVIXDlgTest&) { ASSERT_TRUE(Tree().DeleteGroup(GroupID("Other Recorder"))); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page();
        CheckCameras({{c.recorder, c.camera}});
        SetSeconds(60);
        Search();
        ASSERT_EQ(Cells().size(), 25u);

        c.remove(*this);
        Deliver();

        EXPECT_EQ(Cells().empty(), c.reset);
        EXPECT_EQ(Inside().CurrentCamera() == nullptr, c.reset);
        if (!c.reset)
            continue;
        EXPECT_TRUE(Inside().SearchCameras().empty());
        EXPECT_EQ(Inside().ShownPicture(), 0u);
        EXPECT_EQ(Pager()->GetPageCount(), 1);
        Site().ClearJournal();
        NextPage();
        EXPECT_TRUE(Windows().empty()) << "the pager no longer leads to the camera's pages";
        m_page->resize(1400, 900);
        EXPECT_TRUE(Cells().empty()) << "nor does a layout bring them back";
    }
}

TEST_F(SmartPictureVehicleQVIXDlgTest, PictureExportCountsTheTicksAndSelectAllToggles)
{
    ShowResultsOfP1(30);
    m_page->show();
    Button("m_pBtn_PicExport")->click();
    EXPECT_TRUE(Button("m_pBtn_SelectAll")->isVisible());
    EXPECT_TRUE(Button("m_pBtn_Return")->isVisible());
    EXPECT_FALSE(Button("m_pBtn_PicExport")->isVisible());
    EXPECT_FALSE(Button("m_pBtn_Export")->isEnabled());
    EXPECT_EQ(Button("m_pBtn_Export")->text(), QLatin1String("Export"));

    Cells()[0]->SetChecked(true);
    Cells()[3]->SetChecked(true);
    EXPECT_EQ(Button("m_pBtn_Export")->text(), QLatin1String("Export(2)"));
    EXPECT_TRUE(Button("m_pBtn_Export")->isEnabled());

    Button("m_pBtn_SelectAll")->click();
    EXPECT_EQ(Button("m_pBtn_Export")->text(), QLatin1String("Export(25)"));
    EXPECT_EQ(Button("m_pBtn_SelectAll")->text(), QLatin1String("Deselect All"));
    // A new size lays the cells out again, ticks and all.
    m_page->resize(1400, 900);
    EXPECT_EQ(Child<CorvaGUIToolkit::CPicLabelList>("m_pPicResultFrame")->GetCheckedPicCount(), 25);
    Button("m_pBtn_SelectAll")->click();
    EXPECT_EQ(Button("m_pBtn_Export")->text(), QLatin1String("Export"));

    Button("m_pBtn_Return")->click();
    EXPECT_TRUE(Button("m_pBtn_PicExport")->isVisible());
    EXPECT_FALSE(Button("m_pBtn_Export")->isVisible());
    EXPECT_FALSE(Cells()[0]->GetCheckBox()->isVisible());
}

// The checked pictures go, as the device sent them, into the folder picked.
TEST_F(SmartPictureVehicleQVIXDlgTest, ExportWritesTheCheckedPicturesAsTheDeviceSentThem)
{
    ShowResultsOfP1(30);
    m_page->show();
    Button("m_pBtn_PicExport")->click();
    Cells()[0]->SetChecked(true);
    Cells()[2]->SetChecked(true);
    QTemporaryDir folder;
    QTimer::singleShot(0, [&] {
        auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(browser, nullptr);
        browser->setDirectory(folder.path());
        browser->selectFile(folder.path());
        static_cast<QDialog*>(browser)->accept();
    });
    Button("m_pBtn_Export")->click();
    EXPECT_TRUE(ShownToolkitNotices().contains("Picture(s) are downloaded.")) << ShownToolkitNotices().join("; ").toStdString();
    const QStringList files = QDir(folder.path()).entryList({"*.jpg"}, QDir::Files);
    ASSERT_EQ(files.size(), 2);
    QFile file(folder.filePath(files.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QImage::fromData(file.readAll()).width() > 0) << "a whole picture";
}

TEST(SmartPictureVehicleExportPath, TakenNamesGetTheNextNumber)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + "/";
    QFile(dir + "A.jpg").open(QIODevice::WriteOnly);
    QFile(dir + "B.jpg").open(QIODevice::WriteOnly);
    int counter = 0;
    const QString first = Corvane::CSmartPictureVehicleQVIXDlg::ExportPath(dir, "A", counter);
    EXPECT_EQ(QFileInfo(first).fileName(), "A0.jpg");
    QFile(first).open(QIODevice::WriteOnly);
    EXPECT_EQ(QFileInfo(Corvane::CSmartPictureVehicleQVIXDlg::ExportPath(dir, "A", counter)).fileName(), "A1.jpg");
    EXPECT_EQ(QFileInfo(Corvane::CSmartPictureVehicleQVIXDlg::ExportPath(dir, "B.jpg", counter)).fileName(),
              "B.jpg2.jpg");
    EXPECT_EQ(QFileInfo(Corvane::CSmartPictureVehicleQVIXDlg::ExportPath(dir, "C.JPG", counter)).fileName(),
              "C.JPG.jpg");
}

// The picture's name is the device's: whatever it holds, the file lands in
// the export folder as one file.
TEST(SmartPictureVehicleExportPath, ADevicesPictureNameStaysOneFileInTheFolder)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + "/";
    const struct
    {
        const char* shows;
        QString name;
        QString file;
    } cases[] = {
        {"a plain name", "20260302_100000_1", "20260302_100000_1.jpg"},
        {"steps up and out", "../../escaped", ".._.._escaped.jpg"},
        {"an absolute path", "/etc/cron.d/job", "_etc_cron.d_job.jpg"},
        {"a backslash path", "..\\..\\x", ".._.._x.jpg"},
        {"only dots", "..", "picture.jpg"},
        {"nothing", "", "picture.jpg"},
        {"a control character", QString("a") + QChar(0x0A) + "b", "a_b.jpg"},
    };
    for (const auto& c : cases) {
        int counter = 0;
        const QString path = Corvane::CSmartPictureVehicleQVIXDlg::ExportPath(dir, c.name, counter);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath()) << c.shows;
        EXPECT_EQ(QFileInfo(path).fileName(), c.file) << c.shows;
    }
}

TEST_F(SmartPictureVehicleQVIXDlgTest, AClickedPictureOpensWithItsAttributesInChineseOnly)
{
    const struct
    {
        const char* language;
        bool lineShown;
    } cases[] = {{"1", true}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        ShowResultsOfP1(30);
        m_page->show();
        const unsigned int id = Inside().PictureIDs().at(2);
        QTest::mouseClick(Cells()[2], Qt::LeftButton);
        EXPECT_EQ(Inside().ShownPicture(), id);
        auto* label = Child<CorvaGUIToolkit::CLabel>("m_pLabelDetail");
        EXPECT_EQ(label->isVisible(), c.lineShown);
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("Camera:P1"))) << label->text().toStdString();
        // The picture on show is not opened again.
        label->clear();
        QTest::mouseClick(Cells()[2], Qt::LeftButton);
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_EQ(label->isVisible(), c.lineShown);
    }
}

// The picture or the clip takes the page's room and gives it back; the
// thumbnails are laid out again, their ticks kept.
TEST_F(SmartPictureVehicleQVIXDlgTest, ThePictureOrTheClipMaximisesOverTheResults)
{
    const struct
    {
        const char* owner;
        const char* alsoHidden;
    } cases[] = {{"m_pVehicleSearchFrameBigPicture", "m_pVehicleSearchFrame_BigPicture"},
                 {"m_pVehicleSearchFrame_BigPicture", "widget_4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        ShowResultsOfP1(30);
        m_page->show();
        Button("m_pBtn_PicExport")->click();
        Cells()[4]->SetChecked(true);
        // The frame and the clip window put their buttons on the widget that
        // holds them, so that they sit over their corners.
        auto* maximise = Child<QWidget>(c.owner)->parentWidget()->findChild<QPushButton*>(QStringLiteral("m_pBtnMax"),
                                                                                          Qt::FindDirectChildrenOnly);
        ASSERT_NE(maximise, nullptr);

        maximise->click();
        EXPECT_FALSE(Child<QWidget>("widget_2")->isVisible());
        EXPECT_FALSE(Child<QWidget>(c.alsoHidden)->isVisible());
        EXPECT_TRUE(Child<QWidget>(c.owner)->isVisible());

        maximise->click();
        EXPECT_TRUE(Child<QWidget>("widget_2")->isVisible());
        EXPECT_TRUE(Child<QWidget>(c.alsoHidden)->isVisible());
        ASSERT_EQ(Cells().size(), 25u);
        EXPECT_TRUE(Cells()[4]->IsChecked());
        EXPECT_EQ(Child<CorvaGUIToolkit::CPicLabelList>("m_pPicResultFrame")->GetCheckedPicCount(), 1);
    }
}

// Pictures come from the device with the device's account; a picture
// address on any other host gets neither a request nor the account, and the
// account never reaches the log.
TEST_F(SmartPictureVehicleQVIXDlgTest, TheDevicesCredentialsGoToTheDeviceAlone)
{
    LogCapture log;
    ShowResultsOfP1(30);
    for (const auto* cell : Cells())
        ASSERT_TRUE(HasPicture(cell)) << "the device's picture server took the device's account";

    LocalHttpServer elsewhere(AlwaysRespond(HttpResponse("200 OK", corvane::test::JpegPicture())));
    const unsigned int id = Inside().PictureIDs().front();
    Inside().SetPictureUrl(id, elsewhere.Url("/pictures/stolen.jpg"));
    m_page->show();
    QTest::mouseClick(Cells()[0], Qt::LeftButton);

    EXPECT_EQ(elsewhere.Connections(), 0);
    EXPECT_EQ(Inside().ShownPicture(), 0u) << "no picture, nothing shown";
    EXPECT_FALSE(log.Contains("picture-pass")) << log.Text();
}

}  // namespace smart_picture_vehicle_qvix_dlg_test
}  // namespace corvane::test
