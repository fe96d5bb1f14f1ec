// Opening a found picture in the detail area of the picture-search window,
// against a recorder of the simulated site whose cameras answer picture
// searches and whose picture server asks for the device's login: the
// guards of a click, the picture with its target, the attribute line, the
// clip camera, and URLs that name another host than the device's.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "Rewindcore/PlaybackFile.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"
#include "SmartPictureWndSiteFixture.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "support/ClientLook.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/PictureSearchSite.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "tests/logical/Alarm/JpegPicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceContrastSearchMoreDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ResultRowFit.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace Corvane {

// The page as a search leaves it: the result cells, their records, the
// cameras and the kind of search.
class SmartPictureWndDetailsTestAccess
{
public:
    explicit SmartPictureWndDetailsTestAccess(CSmartPictureWnd& page) : m_page(page) {}

    void SetFaceSearch(int faceSearchType, bool qvixAllCaptures)
    {
        m_page.m_iFaceSearchType = faceSearchType;
        m_page.m_faceDataLibraryCap.bQvixAllCaptures = qvixAllCaptures;
    }
    void SetCameras(corvane::ICamera* current, std::vector<corvane::ICamera*> search)
    {
        m_page.m_pCurrentCamera = current;
        m_page.m_vecSearchCameras = std::move(search);
    }
    // One cell per picture on the result list; the cells' IDs.
    QList<unsigned int> ShowCells(int count)
    {
        m_page.m_listResultPicIds = ResultList().AddPics(corvane::test::GrayCells(count));
        ResultList().ShowPage(1);
        return m_page.m_listResultPicIds;
    }
    // The cell stays on the list, but the page no longer counts it as its own.
    void ForgetCell(unsigned int id) { m_page.m_listResultPicIds.removeAll(id); }
    void SetRecord(unsigned int id, const Rewindcore::PlainPictureInfo& record)
    {
        m_page.m_mapPictureRecords[id] = record;
    }
    void SetRecord(unsigned int id, const Rewindcore::HumanImageInfo& record) { m_page.m_mapHumanRecords[id] = record; }
    void SetRecord(unsigned int id, const Rewindcore::FCImageInfo& record) { m_page.m_mapFaceRecords[id] = record; }

    void SetContrastDialog(bool dialog) { m_page.m_faceDataLibraryCap.bContrastDialog = dialog; }
    const FaceConstrastMoreInfo& MoreInfo() const { return m_page.m_faceContrastMoreInfo; }
    QSize SecondPictureSize() const { return m_page.m_pixSecondPicture.size(); }

    unsigned int ShownId() const { return m_page.m_uShownPictureId; }
    int SelectedIndex() const { return m_page.m_iSelectedIndex; }
    QSize BigPictureSize() const { return m_page.m_pixBigPicture.size(); }

    CorvaGUIToolkit::CPicLabelList& ResultList() const
    {
        return *m_page.findChild<CorvaGUIToolkit::CPicLabelList*>(QStringLiteral("m_pFrame_PictureResult"));
    }

private:
    CSmartPictureWnd& m_page;
};

}  // namespace Corvane

namespace corvane::test {
namespace smart_picture_wnd_details_test {

using Corvane::CSmartPictureWnd;
using Access = Corvane::SmartPictureWndDetailsTestAccess;

// A picture slot that channels 1 and 2 of the device hold.
constexpr std::int64_t kSlot = 4000;

// Uniform, so the target's red frame is the only red in the picture.
std::shared_ptr<const std::vector<unsigned char>> GrayJpeg()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return std::make_shared<const std::vector<unsigned char>>(bytes.begin(), bytes.end());
}

std::shared_ptr<Rewindcore::CPlaybackFile> Clip()
{
    return Rewindcore::MakeRecordFile(simsite::kDVRFile, "clip", 1700000000, 1700000060, 0, simsite::kScheduleRecord,
                                      false);
}

// The operator clicks the result cell of the picture.
void ClickResult(QWidget& page, unsigned int id)
{
    auto* list = page.findChild<CorvaGUIToolkit::CPicLabelList*>(QStringLiteral("m_pFrame_PictureResult"));
    ASSERT_NE(list, nullptr);
    QWidget* cell = list->GetPicLabel(id);
    ASSERT_NE(cell, nullptr) << id;
    ASSERT_TRUE(cell->isVisible()) << id;
    QTest::mouseClick(cell, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// What the big picture frame shows, red target frame included; null for nothing.
QImage ShownPictureOf(const QWidget& page)
{
    auto* frame = page.findChild<Corvane::CBigPictureFrame*>(QStringLiteral("m_pFrameBigPicture"));
    auto* label = frame ? frame->findChild<Corvane::CBigPictureLabel*>() : nullptr;
    if (!label || label->pixmap(Qt::ReturnByValue).isNull())
        return QImage();
    return label->grab().toImage();
}

// The camera whose clip the clip window holds, null for none; a loaded clip
// can be played.
const ICamera* ClipCameraOf(const QWidget& page)
{
    auto* clipWindow = page.findChild<CSmartPicturePlayWnd*>(QStringLiteral("m_pFrame_BigPicture"));
    if (!clipWindow)
        return nullptr;
    auto* controller = clipWindow->findChild<CorvaPlayWindow::CBaseCameraPlaybackController*>();
    auto* play = clipWindow->findChild<QToolButton*>(QStringLiteral("m_pBtnPlay"));
    return controller && play && play->isEnabled() ? controller->GetICamera() : nullptr;
}

class SmartPictureWndDetailsTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        ASSERT_TRUE(Site().AddDevice(PictureSearchDevice()));
        ASSERT_TRUE(ImportMarb(kPictureDeviceGUID));
        // Logged in as the client finds it, so its cameras carry the login.
        ASSERT_GE(Site().LogIn(kPictureDeviceAddress, PictureSearchDevice().port), 0);
        Deliver();
        m_pLobby = CameraCopy("Lobby Faces");
        m_pWalkway = CameraCopy("Entrance Walkway");
        m_pRoad = CameraCopy("Service Road");
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Corvane::ClientConfig()->LoadConfigXml(DataDir() + "Setup.xml"));
        SetLanguage("1");
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        m_pPage.reset();
        m_pLobby.reset();
        m_pWalkway.reset();
        m_pRoad.reset();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    using CameraPtr = std::unique_ptr<ICamera, std::function<void(ICamera*)>>;

    // Imported cameras are named "<channel>_<device>".
    static CameraPtr CameraCopy(const std::string& channel)
    {
        const std::string name = channel + "_" + PictureSearchDevice().name;
        IGroupManager* groups = Host().GetIGroupManager();
        ICamera* camera = groups->CreateCameraCopy(CameraID(name));
        EXPECT_NE(camera, nullptr) << name;
        return CameraPtr(camera, [groups](ICamera* copy) { groups->DestroyCameraCopy(copy); });
    }

    static void SetLanguage(const char* language)
    {
        ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::Language, language, true));
    }

    Access& Page(Corvane::SmartPictureType type)
    {
        m_pPage = std::make_unique<CSmartPictureWnd>(type, nullptr);
        m_pPage->resize(1248, 791);
        m_pPage->show();
        QCoreApplication::processEvents();
        m_pAccess = std::make_unique<Access>(*m_pPage);
        return *m_pAccess;
    }

    void Click(unsigned int id) { ClickResult(*m_pPage, id); }

    template <class T>
    T& Child(const char* name) const
    {
        T* child = m_pPage->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    CorvaGUIToolkit::CLabel& AttributeLabel() const { return Child<CorvaGUIToolkit::CLabel>("m_pLabelHumanMode"); }

    QImage ShownPicture() const { return ShownPictureOf(*m_pPage); }

    static bool RedAt(const QImage& picture, int x, int y)
    {
        const QColor color = picture.pixelColor(x, y);
        return color.red() > 200 && color.green() < 60 && color.blue() < 60;
    }

    const ICamera* ClipCamera() const { return ClipCameraOf(*m_pPage); }

    static std::string DeviceUrl(int channel, simsite::PictureKind kind)
    {
        return simsite::DevicePictureUrl(PictureSearchDevice(), channel, simsite::ScenePictureName(kind, kSlot));
    }

    static Rewindcore::PlainPictureInfo Plain(std::shared_ptr<const std::vector<unsigned char>> bytes)
    {
        Rewindcore::PlainPictureInfo record;
        record.uPicLen = bytes ? static_cast<unsigned int>(bytes->size()) : 0;
        record.pPicBuf = std::move(bytes);
        record.rect = {0.25F, 0.25F, 0.5F, 0.5F};
        record.pPlaybackFile = Clip();
        return record;
    }

    static Rewindcore::HumanImageInfo Human(std::string url, int qvixChannel)
    {
        Rewindcore::HumanImageInfo record;
        record.strPicUrl = std::move(url);
        record.strAgeGroup = "young";
        record.strGender = "male";
        record.strGlass = "no";
        record.strJacketColor = "red";
        record.strBag = "yes";
        record.strRide = "unknown";
        record.iSimilarity = 87;
        record.iChannel = qvixChannel;
        record.rect = {0.1F, 0.1F, 0.3F, 0.6F};
        record.pPlaybackFile = Clip();
        return record;
    }

    static Rewindcore::FCImageInfo Face(std::string url, int qvixChannel)
    {
        Rewindcore::FCImageInfo record;
        record.strPicUrl = std::move(url);
        record.strGender = "female";
        record.strAgeGroup = "prime";
        record.strGlass = "yes";
        record.strSmile = "yes";
        record.strMask = "no";
        record.iChannel = qvixChannel;
        record.faceRect = {0.4F, 0.2F, 0.2F, 0.3F};
        record.pPlaybackFile = Clip();
        return record;
    }

    static constexpr int kNone = -1;
    static constexpr int kLobby = 0;
    static constexpr int kWalkway = 1;
    ICamera* Camera(int which) const
    {
        return which == kLobby ? m_pLobby.get() : which == kWalkway ? m_pWalkway.get() : nullptr;
    }
    std::vector<ICamera*> Cameras(const std::vector<int>& which) const
    {
        std::vector<ICamera*> cameras;
        for (int camera : which)
            cameras.push_back(Camera(camera));
        return cameras;
    }

    static constexpr char kHumanLine[] = "Age Group: Youth Gender: Male Not wear Glasses Tops color:Red Backpack:Yes ";
    static constexpr char kFaceTexts[] = "  Gender: Female  Age Group: Prime  Wear Glasses  Smiling  No Gauze Mask";

    CameraPtr m_pLobby;    // channel 1, QVIX 1
    CameraPtr m_pWalkway;  // channel 2, QVIX 2
    CameraPtr m_pRoad;     // channel 3, QVIX 3
    std::unique_ptr<CSmartPictureWnd> m_pPage;
    std::unique_ptr<Access> m_pAccess;
};

TEST_F(SmartPictureWndDetailsTest, ClickIsIgnoredOffThePageWithoutARecordOrOnThePictureShown)
{
    Access& page = Page(Corvane::SmartPictureFace);
    page.SetFaceSearch(0, false);
    page.SetCameras(m_pLobby.get(), {m_pLobby.get()});
    const QList<unsigned int> ids = page.ShowCells(3);
    page.SetRecord(ids[0], Face(DeviceUrl(1, simsite::PictureKind::Face), 1));
    page.SetRecord(ids[2], Face(DeviceUrl(1, simsite::PictureKind::Face), 1));
    page.ForgetCell(ids[2]);

    AttributeLabel().setText("untouched");
    Click(ids[2]);  // a record, but not of the page on show
    Click(ids[1]);  // a cell without a record
    EXPECT_EQ(AttributeLabel().text(), "untouched");
    EXPECT_EQ(page.SelectedIndex(), -1);
    EXPECT_EQ(page.ShownId(), 0u);

    Click(ids[0]);
    ASSERT_EQ(page.ShownId(), ids[0]);
    AttributeLabel().setText("untouched");
    Click(ids[0]);
    EXPECT_EQ(AttributeLabel().text(), "untouched");
}

TEST_F(SmartPictureWndDetailsTest, PlainRecordShowsPictureWithItsTargetAndLoadsTheClipOfTheCurrentCamera)
{
    Access& page = Page(Corvane::SmartPictureBehavior);
    page.SetCameras(m_pRoad.get(), {});
    const QList<unsigned int> ids = page.ShowCells(1);
    page.SetRecord(ids[0], Plain(GrayJpeg()));

    Click(ids[0]);

    EXPECT_EQ(page.ShownId(), ids[0]);
    EXPECT_EQ(page.SelectedIndex(), static_cast<int>(ids[0]));
    EXPECT_EQ(page.BigPictureSize(), QSize(320, 240));
    const QImage shown = ShownPicture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(RedAt(shown, shown.width() / 4, shown.height() / 2)) << "left edge of the target";
    EXPECT_FALSE(RedAt(shown, shown.width() / 2, shown.height() / 2));
    EXPECT_EQ(ClipCamera(), m_pRoad.get());
}

TEST_F(SmartPictureWndDetailsTest, VehiclePictureFramesNoTarget)
{
    Access& page = Page(Corvane::SmartPictureVehicle);
    page.SetCameras(m_pRoad.get(), {});
    const QList<unsigned int> ids = page.ShowCells(1);
    page.SetRecord(ids[0], Plain(GrayJpeg()));

    Click(ids[0]);

    const QImage shown = ShownPicture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_FALSE(RedAt(shown, shown.width() / 4, shown.height() / 2));
    EXPECT_EQ(ClipCamera(), m_pRoad.get());
}

TEST_F(SmartPictureWndDetailsTest, PlainRecordThatDoesNotDecodeStillLoadsItsClip)
{
    Access& page = Page(Corvane::SmartPictureFace);
    page.SetFaceSearch(1, false);
    page.SetCameras(m_pLobby.get(), {});
    const QList<unsigned int> ids = page.ShowCells(1);
    const std::string html = "<html>busy</html>";
    page.SetRecord(ids[0], Plain(std::make_shared<const std::vector<unsigned char>>(html.begin(), html.end())));
    LogCapture log;

    Click(ids[0]);

    EXPECT_EQ(page.ShownId(), 0u);
    EXPECT_EQ(page.SelectedIndex(), static_cast<int>(ids[0]));
    EXPECT_TRUE(ShownPicture().isNull());
    EXPECT_TRUE(log.Contains("does not decode")) << log.Text();
    EXPECT_EQ(ClipCamera(), m_pLobby.get());
}

TEST_F(SmartPictureWndDetailsTest, HumanPictureIsLabelledAndOpensAgainOnEveryClick)
{
    const struct
    {
        const char* shows;
        const char* language;
        bool byPicture;
        std::vector<int> cameras;
        int recordChannel;
        QString label;
        int clip;
    } cases[] = {
        {"one search camera: its own QVIX channel, whatever the record says",
         "1",
         false,
         {kWalkway},
         7,
         QString("Camera:2  ") + kHumanLine,
         kWalkway},
        {"several: the record's channel, and the camera on it",
         "1",
         true,
         {kLobby, kWalkway},
         2,
         QString("Camera:2  ") + kHumanLine + "  Similarity:87",
         kWalkway},
        {"another language: the camera number only", "0", true, {kLobby, kWalkway}, 2, "Camera:2", kWalkway},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        SetLanguage(c.language);
        Access& page = Page(Corvane::SmartPictureHuman);
        Child<CorvaGUIToolkit::CCheckBox>("m_pCheckBoxByPicture").setChecked(c.byPicture);
        page.SetCameras(m_pLobby.get(), Cameras(c.cameras));
        const QList<unsigned int> ids = page.ShowCells(1);
        page.SetRecord(ids[0], Human(DeviceUrl(2, simsite::PictureKind::Human), c.recordChannel));

        Click(ids[0]);

        EXPECT_EQ(page.ShownId(), ids[0]);
        EXPECT_FALSE(ShownPicture().isNull());
        EXPECT_TRUE(AttributeLabel().isVisibleTo(m_pPage.get()));
        EXPECT_EQ(AttributeLabel().text(), c.label);
        EXPECT_EQ(ClipCamera(), Camera(c.clip));

        AttributeLabel().clear();
        Click(ids[0]);
        EXPECT_EQ(AttributeLabel().text(), c.label) << "shown again";
    }
}

TEST_F(SmartPictureWndDetailsTest, FacePictureNamesTheCameraOnTheRecordsChannel)
{
    const struct
    {
        const char* shows;
        const char* language;
        int recordChannel;
        QString label;
        int clip;
    } cases[] = {
        {"the camera on the channel", "1", 2,
         QString("Camera:Entrance Walkway_Campus Intelligent Recorder") + kFaceTexts, kWalkway},
        {"another language: the camera name only", "0", 1, "Camera:Lobby Faces_Campus Intelligent Recorder", kLobby},
        {"no camera on the channel: no name, no clip", "1", 5, QString("Camera:") + kFaceTexts, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        SetLanguage(c.language);
        Access& page = Page(Corvane::SmartPictureFace);
        page.SetFaceSearch(1, true);
        page.SetCameras(m_pLobby.get(), Cameras({kLobby, kWalkway}));
        const QList<unsigned int> ids = page.ShowCells(1);
        page.SetRecord(ids[0], Face(DeviceUrl(1, simsite::PictureKind::Face), c.recordChannel));

        Click(ids[0]);

        EXPECT_EQ(page.ShownId(), ids[0]);
        EXPECT_FALSE(ShownPicture().isNull());
        EXPECT_EQ(AttributeLabel().text(), c.label);
        EXPECT_EQ(ClipCamera(), Camera(c.clip));
    }
}

// At the first-start size a shown picture and its label keep the page's
// layout: the picture takes the frame's room and sets no size of its own, so
// the next click or resize does not stretch the details over the results.
TEST_F(SmartPictureWndDetailsTest, AShownFacePictureKeepsThePageLayoutAtTheFirstStartSize)
{
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        Access& page = Page(Corvane::SmartPictureFace);
        m_pPage->resize(1008, 560);
        QCoreApplication::processEvents();
        page.SetFaceSearch(1, true);
        page.SetCameras(m_pLobby.get(), Cameras({kLobby, kWalkway}));
        const QList<unsigned int> ids = page.ShowCells(2);
        for (unsigned int id : ids)
            page.SetRecord(id, Face(DeviceUrl(1, simsite::PictureKind::Face), 2));
        auto& picture = Child<QWidget>("m_pFrameBigPicture");
        auto& results = Child<QWidget>("m_pFrame_PictureResult");
        const QSize pictureBefore = picture.size();
        const QSize resultsBefore = results.size();
        const QSize pictureLeast = picture.minimumSizeHint();

        Click(ids[0]);
        QCoreApplication::processEvents();

        EXPECT_FALSE(AttributeLabel().text().isEmpty());
        // The label's row comes out of the picture's room, no more.
        const QSize pictureShown = picture.size();
        EXPECT_EQ(pictureShown.width(), pictureBefore.width());
        EXPECT_LE(pictureShown.height(), pictureBefore.height());
        EXPECT_GE(pictureShown.height(), pictureBefore.height() - 2 * AttributeLabel().height());
        EXPECT_EQ(results.size(), resultsBefore);
        EXPECT_EQ(picture.minimumSizeHint(), pictureLeast) << "the picture sets no least size";
        // The next picture, shown while the page is larger, scales to that room
        // and still lets the page shrink back.
        m_pPage->resize(1248, 791);
        QCoreApplication::processEvents();
        Click(ids[1]);
        QCoreApplication::processEvents();
        m_pPage->resize(1008, 560);
        QCoreApplication::processEvents();
        EXPECT_EQ(picture.size(), pictureShown) << "back at the first-start size";
        EXPECT_EQ(results.size(), resultsBefore);
    }
}

// In the client the page sits in the main window's scrolled page area, in the
// client's font and style sheet: a face picture shown on a click keeps the
// page at the area's size, the result cells in their grid and the picture
// inside its frame, in an area lower than the page would like (as the
// client's is at its first-start size) and in a roomy one.
TEST_F(SmartPictureWndDetailsTest, AClickedFaceResultKeepsThePageInsideTheMainWindowsPageArea)
{
    const ClientLook look;
    for (const QSize room : {QSize(1008, 560), QSize(1424, 692)}) {
        SCOPED_TRACE(room.width());
        Access& page = Page(Corvane::SmartPictureFace);
        CPageHost host(*m_pPage);
        host.Area().resize(room);
        host.Area().show();
        QCoreApplication::processEvents();
        page.SetFaceSearch(1, true);
        page.SetCameras(m_pLobby.get(), Cameras({kLobby, kWalkway}));
        const QList<unsigned int> ids = page.ShowCells(25);
        for (unsigned int id : ids)
            page.SetRecord(id, Face(DeviceUrl(1, simsite::PictureKind::Face), 2));
        QCoreApplication::processEvents();
        auto& list = page.ResultList();
        auto& frame = Child<QWidget>("m_pFrameBigPicture");
        const QSize pageBefore = m_pPage->size();
        const QSize listBefore = list.size();
        const QRect cellBefore = list.GetPicLabel(ids[6])->geometry();

        Click(ids[0]);
        QCoreApplication::processEvents();

        ASSERT_FALSE(page.BigPictureSize().isEmpty()) << "a picture is shown";
        EXPECT_EQ(m_pPage->size(), pageBefore);
        EXPECT_EQ(m_pPage->height(), host.Area().viewport()->height()) << "the page does not grow downwards";
        EXPECT_EQ(list.size(), listBefore);
        EXPECT_EQ(list.GetPicLabel(ids[6])->geometry(), cellBefore) << "the cells keep their grid";
        auto* picture = frame.findChild<Corvane::CBigPictureLabel*>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(frame.rect().contains(picture->geometry()));
        EXPECT_GT(frame.height(), 0) << "the picture keeps room";
        // The attribute line shows whole, or whole in its tooltip.
        const CorvaGUIToolkit::CLabel& line = AttributeLabel();
        ASSERT_FALSE(line.text().isEmpty());
        EXPECT_TRUE(line.heightForWidth(line.width()) <= line.height() || line.toolTip() == line.text());
    }
}

TEST_F(SmartPictureWndDetailsTest, ChannelConversionFailureShowsTheErrorNumberAndLoadsNoClip)
{
    Access& page = Page(Corvane::SmartPictureFace);
    page.SetFaceSearch(5, false);
    page.SetCameras(m_pLobby.get(), {m_pLobby.get(), m_pWalkway.get()});
    const QList<unsigned int> ids = page.ShowCells(1);
    page.SetRecord(ids[0], Face(DeviceUrl(1, simsite::PictureKind::Face), 1));
    Site().ScriptOutcome("NVX_SDKChannelToQVIX", simsite::Outcome::Failure(17));

    Click(ids[0]);

    EXPECT_FALSE(ShownPicture().isNull());
    EXPECT_TRUE(AttributeLabel().text().isEmpty());
    EXPECT_EQ(ClipCamera(), nullptr);
    EXPECT_TRUE(ShownNotices().contains("17")) << ShownNotices().join(" | ").toStdString();
}

// The device's login goes to the device's own address only: a record whose
// URL names another host fetches nothing, and nothing is shown.
TEST_F(SmartPictureWndDetailsTest, UrlOfAnotherHostGetsNoCredentialsAndShowsNothing)
{
    LocalHttpServer elsewhere(AlwaysRespond(HttpResponse("200 OK", JpegPicture(64, 48))));
    const struct
    {
        const char* shows;
        Corvane::SmartPictureType type;
    } cases[] = {{"human", Corvane::SmartPictureHuman}, {"face", Corvane::SmartPictureFace}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        LogCapture log;
        Access& page = Page(c.type);
        page.SetCameras(m_pLobby.get(), {m_pLobby.get()});
        const QList<unsigned int> ids = page.ShowCells(1);
        page.SetRecord(ids[0], Human(elsewhere.Url("/picture.jpg"), 1));
        page.SetRecord(ids[0], Face(elsewhere.Url("/picture.jpg"), 1));

        Click(ids[0]);

        EXPECT_EQ(page.ShownId(), 0u);
        EXPECT_TRUE(ShownPicture().isNull());
        EXPECT_TRUE(AttributeLabel().text().isEmpty());
        EXPECT_FALSE(log.Contains("picture-pass")) << log.Text();
    }
    EXPECT_EQ(elsewhere.Connections(), 0);
}

TEST_F(SmartPictureWndDetailsTest, FacePictureThatDoesNotDownloadLeavesTheLabelEmptyAndLoadsNoClip)
{
    Access& page = Page(Corvane::SmartPictureFace);
    page.SetFaceSearch(3, false);
    page.SetCameras(m_pLobby.get(), {m_pLobby.get()});
    const QList<unsigned int> ids = page.ShowCells(1);
    // A picture name the device never gave.
    page.SetRecord(ids[0], Face(simsite::DevicePictureUrl(PictureSearchDevice(), 1, "nosuchpicture"), 1));
    AttributeLabel().setText("previous");

    Click(ids[0]);

    EXPECT_EQ(page.SelectedIndex(), static_cast<int>(ids[0]));
    EXPECT_EQ(page.ShownId(), 0u);
    EXPECT_TRUE(AttributeLabel().text().isEmpty());
    EXPECT_EQ(ClipCamera(), nullptr);
}

// A face-comparison result of the device: the scene of the capture and
// persons of the library as its matches.
Rewindcore::FCImageInfo Comparison(int matches)
{
    Rewindcore::FCImageInfo record;
    record.strPicUrl = simsite::DevicePictureUrl(PictureSearchDevice(), 1,
                                                 simsite::ScenePictureName(simsite::PictureKind::Face, kSlot));
    record.strCaptureTime = "2026-03-02T10:00:07Z";
    record.strGender = "female";
    record.strAgeGroup = "prime";
    record.strGlass = "yes";
    record.strSmile = "yes";
    record.strMask = "no";
    record.iChannel = 1;
    record.faceRect = {0.4F, 0.2F, 0.2F, 0.3F};
    record.pPlaybackFile = Clip();
    for (int person = 1; person <= matches; ++person) {
        Rewindcore::FCMatchInfo match;
        match.strName = "Person " + std::to_string(person);
        match.strPhone = "5550" + std::to_string(person);
        match.strSimilarity = std::to_string(90 - person);
        match.strLibPicUrl =
            simsite::DevicePictureUrl(PictureSearchDevice(), 1, simsite::PersonPictureName(person));
        match.strGender = "male";
        match.iProvince = 33;
        match.iCity = 1;
        match.iThreshold = 70;
        match.strFaceLibName = "Staff";
        match.strBirthDate = "1984-07-21";
        match.strCertificateType = "ID";
        match.strCertificateNumber = "330102198407210011";
        match.vecCustomFields = {{true, "Dept", "R&D"}};
        record.vecMatches.push_back(match);
    }
    return record;
}

class SmartPictureWndComparisonTest : public SmartPictureWndDetailsTest
{
protected:
    void SetUp() override
    {
        SmartPictureWndDetailsTest::SetUp();
        CorvaGUIToolkit::CDialogScript::Clear();
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CDialogScript::Clear();
        SmartPictureWndDetailsTest::TearDown();
    }

    // A face page after a face-comparison search on the lobby camera.
    Access& ComparisonPage(bool dialog)
    {
        Access& page = Page(Corvane::SmartPictureFace);
        page.SetFaceSearch(2, false);
        page.SetContrastDialog(dialog);
        page.SetCameras(m_pLobby.get(), {m_pLobby.get()});
        return page;
    }

    static int Opened(const char* className)
    {
        int opened = 0;
        for (const auto& shown : CorvaGUIToolkit::CDialogScript::Journal())
            opened += shown.ClassName == className;
        return opened;
    }
};

TEST_F(SmartPictureWndComparisonTest, PairShowsCaptureAndFirstMatchAndKeepsItsDetails)
{
    Access& page = ComparisonPage(false);
    const QList<unsigned int> ids = page.ShowCells(2);
    page.SetRecord(ids[0], Comparison(3));

    Click(ids[0]);

    EXPECT_EQ(page.ShownId(), ids[0]);
    EXPECT_FALSE(ShownPicture().isNull());
    EXPECT_FALSE(page.SecondPictureSize().isEmpty());
    EXPECT_EQ(AttributeLabel().text().toStdString(),
              "Camera:Lobby Faces_Campus Intelligent Recorder  Name:Person 1  Phone Number:55501  Gender: Female  "
              "Age Group: Prime  Wear Glasses Smiling No Gauze Mask  Similarity:89");
    EXPECT_TRUE(Child<QWidget>("m_pMoreBtn").isVisibleTo(m_pPage.get()));
    const Corvane::FaceConstrastMoreInfo& info = page.MoreInfo();
    EXPECT_EQ(info.strCameraName, "Lobby Faces_Campus Intelligent Recorder");
    EXPECT_EQ(info.strName, "Person 1");
    EXPECT_EQ(info.strSimilarity, "89");
    EXPECT_EQ(info.strProvince, "33");
    EXPECT_EQ(info.strThreshold, "70");
    EXPECT_EQ(info.vecCustomFields.size(), 1);
    EXPECT_GT(info.uCapturePictureLen, 0u);
    EXPECT_GT(info.uLibPictureLen, 0u);
    EXPECT_EQ(ClipCamera(), m_pLobby.get());

    AttributeLabel().setText("untouched");
    Click(ids[0]);
    EXPECT_EQ(AttributeLabel().text(), "untouched") << "the pair on show is not opened again";
}

TEST_F(SmartPictureWndComparisonTest, AnotherLanguageLabelsCameraAndSimilarityOnly)
{
    SetLanguage("0");
    Access& page = ComparisonPage(false);
    const QList<unsigned int> ids = page.ShowCells(1);
    Rewindcore::FCImageInfo record = Comparison(1);
    // Only the capture picture's URL: it is taken for the scene.
    record.strCapturePicUrl = record.strPicUrl;
    record.strPicUrl.clear();
    page.SetRecord(ids[0], record);

    Click(ids[0]);

    EXPECT_FALSE(ShownPicture().isNull());
    EXPECT_EQ(AttributeLabel().text(), "Camera:Lobby Faces_Campus Intelligent Recorder  Similarity:89");
}

// A result without matches leaves nothing of the pair before it behind "More".
TEST_F(SmartPictureWndComparisonTest, ResultWithoutMatchesClearsThePairBehindMore)
{
    Access& page = ComparisonPage(false);
    const QList<unsigned int> ids = page.ShowCells(2);
    page.SetRecord(ids[0], Comparison(2));
    page.SetRecord(ids[1], Comparison(0));
    Click(ids[0]);
    ASSERT_EQ(page.MoreInfo().strName, "Person 1");

    Click(ids[1]);

    EXPECT_TRUE(ShownPicture().isNull());
    EXPECT_TRUE(AttributeLabel().text().isEmpty());
    EXPECT_TRUE(Child<QWidget>("m_pMoreBtn").isVisibleTo(m_pPage.get()));
    EXPECT_TRUE(page.MoreInfo().strName.isEmpty());
    EXPECT_EQ(page.MoreInfo().pCapturePicture, nullptr);
    EXPECT_EQ(page.MoreInfo().uLibPictureLen, 0u);

    Click(ids[0]);
    EXPECT_EQ(page.ShownId(), ids[0]) << "the earlier pair opens again";
}

TEST_F(SmartPictureWndComparisonTest, MoreShowsTheDetailsOfThePairOpenedLast)
{
    Access& page = ComparisonPage(false);
    const QList<unsigned int> ids = page.ShowCells(1);
    page.SetRecord(ids[0], Comparison(2));
    Click(ids[0]);
    QString name;
    QString time;
    CorvaGUIToolkit::CDialogScript::Push({"Corvane::CFaceContrastSearchMoreDlg", QDialog::Accepted,
                                          [&name, &time](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              name = dialog.findChild<QLabel*>("m_pLabelName")->text();
                                              time = dialog.findChild<QLabel*>("m_pLabelSnapTime")->text();
                                              Screenshot("face-contrast-search-details-dialog", &dialog);
                                          }});

    Child<QAbstractButton>("m_pMoreBtn").click();

    EXPECT_EQ(Opened("Corvane::CFaceContrastSearchMoreDlg"), 1);
    EXPECT_EQ(name, "Name:Person 1");
    EXPECT_EQ(time, "Snaped Time:" + CSmartPictureWnd::UtctimeToLocaltime("2026-03-02T10:00:07Z"));
}

TEST_F(SmartPictureWndComparisonTest, DeviceWithTheDialogOpensEveryResultInIt)
{
    Access& page = ComparisonPage(true);
    const QList<unsigned int> ids = page.ShowCells(2);
    page.SetRecord(ids[0], Comparison(7));
    page.SetRecord(ids[1], Comparison(0));
    int thumbnails = 0;
    const auto countThumbnails = [&thumbnails](CorvaGUIToolkit::CBaseDialog& dialog) {
        thumbnails = 0;
        for (int number = 1; number <= 5; ++number)
            thumbnails += !dialog.findChild<QLabel*>(QString("m_pFaceResultPic_%1").arg(number))->isHidden();
    };
    CorvaGUIToolkit::CDialogScript::Push({"Corvane::CSearchFaceContrastDlg", QDialog::Accepted, countThumbnails});
    CorvaGUIToolkit::CDialogScript::Push({"Corvane::CSearchFaceContrastDlg", QDialog::Accepted, countThumbnails});

    Click(ids[0]);
    EXPECT_EQ(thumbnails, 5) << "five of seven matches";
    Click(ids[0]);
    EXPECT_EQ(Opened("Corvane::CSearchFaceContrastDlg"), 2) << "opened again on every click";
    EXPECT_EQ(page.ShownId(), 0u);
    EXPECT_TRUE(ShownPicture().isNull()) << "the detail area is not used";

    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    Click(ids[1]);
    EXPECT_EQ(Opened("Corvane::CSearchFaceContrastDlg"), 2) << "nothing to compare: no dialog";
    EXPECT_TRUE(ShownNotices().contains("No Match Result.")) << ShownNotices().join(" | ").toStdString();
}

// The device writes its capture times in UTC or with its offset; they are
// shown in this machine's local time.
TEST(SmartPictureWndCaptureTimeTest, CaptureTimesBecomeLocalTime)
{
    const QByteArray zone = qgetenv("TZ");
    // Eight hours east of UTC, without daylight saving.
    qputenv("TZ", "CST-8");
    tzset();
    const struct
    {
        const char* device;
        const char* local;
    } cases[] = {
        {"2026-03-02T10:00:07Z", "2026-03-02 18:00:07"},
        {"2026-03-02T10:00:07+08:00", "2026-03-02 10:00:07"},
        {"2026-03-02T10:00:07-05:00", "2026-03-02 23:00:07"},
        {"2026-03-02T23:30:00+00:00", "2026-03-03 07:30:00"},
        {"2026-03-02T10:00:07", "2026-03-02 10:00:07"},
        {"not a time+08:00x", "not a timex"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSmartPictureWnd::UtctimeToLocaltime(c.device).toStdString(), c.local) << c.device;
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

// Pictures as a real search over the site leaves them on the page.
class SmartPictureWndDetailsSearchTest : public SmartPictureWndSiteFixture
{
protected:
    // The cells of a search of the first 30 seconds over the cameras.
    std::vector<CorvaGUIToolkit::CPicLabel*> SearchCells(Corvane::SmartPictureType type,
                                                         const std::vector<std::string>& cameras)
    {
        Page(type);
        m_page->show();
        // Humans by appearance: a search by picture would need a chosen picture.
        if (type == Corvane::SmartPictureHuman)
            Child<QAbstractButton>("m_pCheckBoxByPicture")->setChecked(false);
        for (const std::string& camera : cameras)
            CheckCameras({{"Picture Recorder", camera}});
        SetSeconds(30);
        Search();
        // The device SDK's searches end on the library's thread.
        EXPECT_TRUE(WaitFor([this] { return !Cells().empty(); })) << Notices().join(" | ").toStdString();
        return Cells();
    }

    static std::string NameOf(const ICamera* camera) { return camera ? camera->GetCameraName() : "no camera"; }
    QString AttributeText() const { return Child<QLabel>("m_pLabelHumanMode")->text(); }
};

TEST_F(SmartPictureWndDetailsSearchTest, DeviceSdkPictureOpensWithTheClipOfTheCurrentCamera)
{
    const auto cells = SearchCells(Corvane::SmartPictureBehavior, {"P1"});
    ASSERT_FALSE(cells.empty());

    ClickResult(*m_page, cells.front()->GetId());

    EXPECT_FALSE(ShownPictureOf(*m_page).isNull());
    EXPECT_EQ(NameOf(ClipCameraOf(*m_page)), "P1_Picture Recorder");
}

// Over two cameras the label names the channel the device stored with the
// picture, and the clip is that camera's.
TEST_F(SmartPictureWndDetailsSearchTest, HumanPictureOfSeveralCamerasOpensWithTheCameraOnItsChannel)
{
    SetCapability(kPictureGUID, "IntelliCap", {"isSupportHumanMultiChannel"});
    const auto cells = SearchCells(Corvane::SmartPictureHuman, {"P1", "P2"});
    ASSERT_GE(cells.size(), 2u);
    QStringList labels;
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ClickResult(*m_page, cells[i]->GetId());

        EXPECT_FALSE(ShownPictureOf(*m_page).isNull());
        const QString label = AttributeText();
        labels << label;
        ASSERT_TRUE(label == "Camera:1" || label == "Camera:2") << label.toStdString();
        EXPECT_EQ(NameOf(ClipCameraOf(*m_page)), "P" + label.right(1).toStdString() + "_Picture Recorder");
    }
    EXPECT_NE(labels[0], labels[1]) << "the first two results come from both cameras";
}

}  // namespace smart_picture_wnd_details_test
}  // namespace corvane::test
