// The detail dialog of a frequently appeared person over the Roof Recorder:
// captures made by hand whose pictures the recorder hands out by URL, each
// face in a colour of its own so a test sees which capture a picture is.
// Fetches run on the pool; a test drains it and then the GUI thread's queue.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSubPicture.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <set>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "SiteFrames/DevicePictures.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/Public/PublicWidget/PageController.h"

namespace hfpd_sub_picture_test {

using Records = std::vector<Rewindcore::SearchTaskHFPDDeatilData>;
using ManagerSingleton = CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>;

constexpr char kRecorder[] = "REC-9";

class HFPDSubPictureTest : public face_contrast_page_test::CFaceContrastPageFixture
{
protected:
    std::string RoofAddress() const override { return "192.0.2.9"; }

    void SetUp() override
    {
        CFaceContrastPageFixture::SetUp();
        m_client->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
        ManagerSingleton::Instance();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        m_dialog = std::make_unique<CHFPDSubPicture>(nullptr);
        m_dialog->SetTitle(QStringLiteral("Details of Frequently Appeared Person Detection"));
    }

    void TearDown() override
    {
        m_dialog.reset();
        QThreadPool::globalInstance()->waitForDone();
        ManagerSingleton::ReleaseInstance();
        CFaceContrastPageFixture::TearDown();
    }

    // Every fetch asked so far, and those its answers start, has reached the dialog.
    static void Drain()
    {
        for (int round = 0; round < 3; ++round) {
            QThreadPool::globalInstance()->waitForDone();
            QApplication::sendPostedEvents();
        }
    }

    static QColor Colour(int index) { return QColor::fromHsv((index * 37) % 360, 255, 220); }

    // What the page's search manager downloads.
    static QByteArray ManagerBytes(const corvane::LoginParam& login, const std::string& url)
    {
        unsigned char* data = nullptr;
        unsigned int length = 0;
        QByteArray bytes;
        if (ManagerSingleton::ExistingInstance()->DownLoadDataByurl(data, length, login, url))
            bytes = QByteArray(reinterpret_cast<const char*>(data), int(length));
        delete[] data;
        return bytes;
    }

    simsite::DeviceInfo Recorder() { return *Site().FindDeviceByGUID(kRecorder); }

    // Where the recorder now hands out these bytes.
    std::string Published(const std::string& name, const QByteArray& bytes)
    {
        return simsite::DeviceFileUrl(Recorder(), name, bytes.toStdString());
    }

    // A capture on the camera: its face in the colour of its index, its
    // background in the complementary colour.
    Rewindcore::SearchTaskHFPDDeatilData Capture(int index, const corvane::ICamera& camera)
    {
        Rewindcore::SearchTaskHFPDDeatilData record;
        record.strCaptureTime = QStringLiteral("2026-12-18T14:%1:00").arg(index, 2, 10, QLatin1Char('0')).toStdString();
        record.strChannel = std::to_string(camera.GetChannelNo());
        record.strGender = "male";
        record.strAgeGroup = "young";
        record.strGlass = "yes";
        record.strSmile = "no";
        record.strMask = "yes";
        record.faceRect = {0.25F, 0.25F, 0.5F, 0.5F};
        const std::string name = "capture-" + std::to_string(index);
        record.strFacePicUrl = Published(name + "-face.jpg", face_alarm_test::FaceJpeg(QSize(40, 48), Colour(index)));
        record.strPicUrl = Published(name + "-scene.jpg", face_alarm_test::FaceJpeg(QSize(160, 90), Qt::green));
        return record;
    }

    Records Captures(int count)
    {
        Records records;
        for (int i = 0; i < count; ++i)
            records.push_back(Capture(i, Roof()));
        return records;
    }

    corvane::ICamera& Roof() { return *m_client->GetICameraByID(Cam("Roof")); }
    std::vector<corvane::ICamera*> RoofCameras()
    {
        return {m_client->GetICameraByID(Cam("Attic")), &Roof(), m_client->GetICameraByID(Cam("Lift"))};
    }

    CorvaGUIToolkit::CPicLabelList& List() const
    {
        return *m_dialog->findChild<CorvaGUIToolkit::CPicLabelList*>(QStringLiteral("m_pPictureFrame"));
    }
    QList<CorvaGUIToolkit::CPicLabel*> Cells() const
    {
        QList<CorvaGUIToolkit::CPicLabel*> cells;
        for (unsigned id = 1; auto* cell = qobject_cast<CorvaGUIToolkit::CPicLabel*>(List().GetPicLabel(id)); ++id)
            cells << cell;
        return cells;
    }
    // A capture time as a caption shows it: the date over the time.
    static QString Caption(const Rewindcore::SearchTaskHFPDDeatilData& record)
    {
        return QString::fromStdString(record.strCaptureTime).replace(QLatin1Char('T'), QLatin1Char('\n'));
    }
    QStringList Captions() const
    {
        QStringList captions;
        for (const CorvaGUIToolkit::CPicLabel* cell : Cells())
            captions << cell->GetText();
        return captions;
    }
    // The colour in the middle of each thumbnail; invalid for an empty one.
    QList<QColor> Thumbnails() const
    {
        QList<QColor> colours;
        for (const CorvaGUIToolkit::CPicLabel* cell : Cells()) {
            const QPixmap shown = cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue);
            colours << (shown.isNull() ? QColor() : shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2));
        }
        return colours;
    }
    QString Text(const char* label) const
    {
        return m_dialog->findChild<CorvaGUIToolkit::CLabel*>(QLatin1String(label))->text();
    }
    // The background picture the left side shows; null when none.
    QPixmap Background() const
    {
        const auto* frame = m_dialog->findChild<Corvane::CBigPictureFrame*>(QStringLiteral("m_pFrameBak"));
        for (const QLabel* label : frame->findChildren<QLabel*>()) {
            const QPixmap shown = label->pixmap(Qt::ReturnByValue);
            if (label->isVisibleTo(frame) && !shown.isNull())
                return shown;
        }
        return QPixmap();
    }
    Corvane::CPageController& Pager() const
    {
        return *m_dialog->findChild<Corvane::CPageController*>(QStringLiteral("m_pPageController"));
    }

    static bool SameColour(const QColor& a, const QColor& b)
    {
        return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
               std::abs(a.blue() - b.blue()) < 40;
    }

    std::unique_ptr<CHFPDSubPicture> m_dialog;
};

TEST_F(HFPDSubPictureTest, TenCapturesAPageEachCaptionedWithItsTime)
{
    const struct
    {
        const char* shows;
        int captures;
        int pages;
        int lastPageThumbnails;
    } cases[] = {
        {"ten fill one page", 10, 1, 10},
        {"eleven need a second page of one", 11, 2, 1},
        {"one", 1, 1, 1},
    };
    for (const auto& c : cases) {
        const Records records = Captures(c.captures);
        m_dialog->SetPictureData(records, RoofCameras(), &Roof());
        ASSERT_TRUE(m_dialog->ShowUI()) << c.shows;
        Drain();
        EXPECT_EQ(Pager().GetPageCount(), c.pages) << c.shows;
        EXPECT_EQ(Cells().size(), std::min(c.captures, 10)) << c.shows;
        EXPECT_EQ(Captions().value(0), QStringLiteral("2026-12-18\n14:00:00")) << c.shows;
        emit Pager().SignalPageChanged(uint(c.pages));
        Drain();
        EXPECT_EQ(m_dialog->GetCurrentPage(), unsigned(c.pages)) << c.shows;
        ASSERT_EQ(Cells().size(), c.lastPageThumbnails) << c.shows;
        const int firstOfLast = (c.pages - 1) * 10;
        EXPECT_EQ(Captions().first(), Caption(records[std::size_t(firstOfLast)]))
            << c.shows;
        EXPECT_TRUE(SameColour(Thumbnails().first(), Colour(firstOfLast))) << c.shows;
    }
}

TEST_F(HFPDSubPictureTest, ThumbnailsAreFiveColumnsOfTwoRowsInTheDetailLook)
{
    m_dialog->SetPictureData(Captures(10), RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    m_dialog->show();
    Drain();
    QApplication::processEvents();
    const QList<CorvaGUIToolkit::CPicLabel*> cells = Cells();
    ASSERT_EQ(cells.size(), 10);
    std::set<int> columns;
    std::set<int> rows;
    for (const CorvaGUIToolkit::CPicLabel* cell : cells) {
        columns.insert(cell->x());
        rows.insert(cell->y());
        EXPECT_FALSE(cell->GetCheckBox()->isVisibleTo(cell));
        const auto* add = cell->findChild<QToolButton*>(QStringLiteral("HFPDAddFDLibBtn"));
        const auto* detail = cell->findChild<QToolButton*>(QStringLiteral("HFPDDetailBtn"));
        EXPECT_TRUE(add && add->isVisibleTo(cell)) << "a face goes to a library from its thumbnail";
        EXPECT_TRUE(detail && !detail->isVisibleTo(cell)) << "the dialog is the details already";
    }
    EXPECT_EQ(columns.size(), 5u);
    EXPECT_EQ(rows.size(), 2u);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(SameColour(Thumbnails().value(i), Colour(i))) << "thumbnail " << i;
}

// The appearances a finished search task of the recorder gives, as the
// page hands them over.
TEST_F(HFPDSubPictureTest, AnAppearanceSearchOfTheRecorderShowsEveryFaceAndTheFirstScene)
{
    const std::string person = FrequentRecord();
    corvane::CHFPDSearchManager& manager = *ManagerSingleton::ExistingInstance();
    unsigned int error = 0;
    ASSERT_TRUE(manager.SearchHFPDTaskResult({&Roof()}, person, error, nullptr));
    const Records records = manager.GetSearchTaskHFPDDetailData();
    ASSERT_FALSE(records.empty());

    m_dialog->SetPictureData(records, RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    m_dialog->show();
    Drain();
    const QList<QColor> faces = Thumbnails();
    ASSERT_EQ(faces.size(), std::min<int>(int(records.size()), 10));
    for (int i = 0; i < faces.size(); ++i)
        EXPECT_TRUE(faces[i].isValid()) << "face " << i;
    EXPECT_FALSE(Background().isNull());
    EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("Snaped Time: ") + QString::fromStdString(records[0].strCaptureTime));
    corvane::test::Screenshot(QStringLiteral("hfpd-detail-dialog"), m_dialog.get());
}

TEST_F(HFPDSubPictureTest, TheFirstCaptureIsShownWithItsPictureCameraAndAttributes)
{
    Records records = Captures(3);
    m_dialog->SetPictureData(records, RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    EXPECT_TRUE(Cells().isEmpty()) << "the thumbnails come from the pool, not from ShowUI";
    Drain();
    EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("Snaped Time: 2026-12-18T14:00:00"));
    EXPECT_EQ(Text("m_pLabelChannel"),
              QStringLiteral("Camera: ") + QString::fromStdString(Roof().GetCameraName()));
    EXPECT_EQ(Text("m_pLabelAtt").toStdString(), "Gender: Male Age Group: Youth Wear Glasses No Facial Expression With Gauze Mask");
    const QPixmap shown = Background();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(260, 250)) << "the picture fills the frame, its aspect not kept";
    EXPECT_TRUE(List().GetSelectedPics() == QList<unsigned>{1});
}

TEST_F(HFPDSubPictureTest, TheCameraIsTheChannelOfTheDeviceHoldingThePictures)
{
    corvane::ICamera* desk = m_client->GetICameraByID(Cam("Desk"));
    ASSERT_NE(desk, nullptr);
    ASSERT_EQ(desk->GetChannelNo(), Roof().GetChannelNo()) << "another recorder's camera on the same channel";
    m_dialog->SetPictureData(Captures(1), {desk, &Roof()}, &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    Drain();
    EXPECT_EQ(Text("m_pLabelChannel"), QStringLiteral("Camera: ") + QString::fromStdString(Roof().GetCameraName()));
}

TEST_F(HFPDSubPictureTest, AThumbnailClickedOnPageTwoShowsItsOwnCapture)
{
    Records records = Captures(13);
    records[12].strCaptureTime = "2026-12-18T15:13:13";
    records[12].strGender = "unknown";
    m_dialog->SetPictureData(records, RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    Drain();
    emit Pager().SignalPageChanged(2u);
    Drain();
    EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("Snaped Time: 2026-12-18T14:00:00"))
        << "a page change leaves the capture selected before";
    emit List().SignalPicLabelClickedWithLsh(3u);
    Drain();
    EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("Snaped Time: 2026-12-18T15:13:13")) << "record 13";
    EXPECT_TRUE(Text("m_pLabelAtt").startsWith(QStringLiteral(" Age Group: Youth"))) << Text("m_pLabelAtt").toStdString();
}

TEST_F(HFPDSubPictureTest, ACaptureThatCannotBeShownLeavesTheLeftSideAsItWas)
{
    const struct
    {
        const char* shows;
        std::function<void(Rewindcore::SearchTaskHFPDDeatilData&)> spoil;
    } cases[] = {
        {"a channel no camera of the list has",
         [](Rewindcore::SearchTaskHFPDDeatilData& r) { r.strChannel = "97"; }},
        {"a background that is no picture",
         [this](Rewindcore::SearchTaskHFPDDeatilData& r) { r.strPicUrl = Published("not-a-picture", "GIF89a?"); }},
        {"no background", [](Rewindcore::SearchTaskHFPDDeatilData& r) { r.strPicUrl.clear(); }},
    };
    for (const auto& c : cases) {
        Records records = Captures(2);
        c.spoil(records[1]);
        m_dialog->SetPictureData(records, RoofCameras(), &Roof());
        ASSERT_TRUE(m_dialog->ShowUI()) << c.shows;
        Drain();
        ASSERT_EQ(Text("m_pLabelTime"), QStringLiteral("Snaped Time: 2026-12-18T14:00:00")) << c.shows;
        emit List().SignalPicLabelClickedWithLsh(2u);
        Drain();
        EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("Snaped Time: 2026-12-18T14:00:00")) << c.shows;
        EXPECT_FALSE(Background().isNull()) << c.shows;
    }
}

TEST_F(HFPDSubPictureTest, AThumbnailThatFailsIsEmptyButKeepsItsCaption)
{
    Records records = Captures(4);
    records[1].strFacePicUrl.clear();
    records[2].strFacePicUrl = Published("broken-face", "\xff\xd8 not a whole picture");
    m_dialog->SetPictureData(records, RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    Drain();
    const QList<QColor> shown = Thumbnails();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_TRUE(SameColour(shown[0], Colour(0)));
    EXPECT_FALSE(shown[1].isValid()) << "no face address";
    EXPECT_FALSE(shown[2].isValid()) << "bytes that are no picture";
    EXPECT_TRUE(SameColour(shown[3], Colour(3)));
    EXPECT_EQ(Captions()[2], Caption(records[2]));
}

TEST_F(HFPDSubPictureTest, AnIconHoldingAPictureOverThePixelCapIsShownAsNoPicture)
{
    corvane::test::LogCapture log;
    Records records = Captures(2);
    const QByteArray icon = corvane::test::IconOverTheCap();
    records[1].strFacePicUrl = Published("large-face.ico", icon);
    records[1].strPicUrl = Published("large-scene.ico", icon);
    m_dialog->SetPictureData(records, RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    Drain();
    const QList<QColor> shown = Thumbnails();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(SameColour(shown[0], Colour(0)));
    EXPECT_FALSE(shown[1].isValid()) << "the thumbnail";

    emit List().SignalPicLabelClickedWithLsh(2u);
    Drain();
    EXPECT_EQ(Text("m_pLabelTime"), QStringLiteral("Snaped Time: 2026-12-18T14:00:00")) << "the background";
    EXPECT_TRUE(log.Contains("A picture that is no JPEG, PNG, BMP or GIF is not decoded.")) << log.Text();
}

TEST_F(HFPDSubPictureTest, NoCapturesSayNoDetailsAndShowNothing)
{
    m_dialog->SetPictureData({}, RoofCameras(), &Roof());
    EXPECT_FALSE(m_dialog->ShowUI());
    Drain();
    EXPECT_TRUE(Cells().isEmpty());
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{QStringLiteral("No Details.")});
}

// Which login goes with the downloads, and where the login may go.
TEST_F(HFPDSubPictureTest, DownloadsCarryTheLoginOfTheDeviceHoldingThePicturesOffTheGuiThread)
{
    struct Asked
    {
        std::string address;
        std::string user;
        bool offGui = false;
    };
    std::mutex guard;
    std::vector<Asked> asked;
    const auto record = [&](const corvane::LoginParam& login, const std::string&) {
        std::lock_guard<std::mutex> lock(guard);
        asked.push_back({login.Address, login.UserName, QThread::currentThread() != qApp->thread()});
        return QByteArray();
    };
    const std::string address = Recorder().address;
    const struct
    {
        const char* shows;
        std::function<void(CHFPDSubPicture&)> set;
        std::string address;
    } cases[] = {
        {"search mode: the cameras' device",
         [&](CHFPDSubPicture& d) { d.SetPictureData(Captures(2), RoofCameras(), nullptr); }, address},
        {"device mode: the task's device",
         [&](CHFPDSubPicture& d) {
             d.SetPictureData(Captures(2), kRecorder, corvane::Device::EncodeDevice,
                              m_client->GetIDeviceByGUID(kRecorder));
         },
         address},
        {"search mode without cameras keeps a new dialog's defaults",
         [&](CHFPDSubPicture& d) { d.SetPictureData(Captures(2), {}, &Roof()); }, ""},
    };
    for (const auto& c : cases) {
        CHFPDSubPicture dialog(nullptr);
        dialog.SetDownloader(record);
        asked.clear();
        c.set(dialog);
        ASSERT_TRUE(dialog.ShowUI()) << c.shows;
        Drain();
        ASSERT_EQ(asked.size(), 3u) << c.shows << ": two faces and the first background";
        for (const Asked& a : asked) {
            EXPECT_EQ(a.address, c.address) << c.shows;
            EXPECT_TRUE(a.offGui) << c.shows;
        }
    }
}

TEST_F(HFPDSubPictureTest, APictureNamedOnAnotherHostIsNotFetchedWithTheLogin)
{
    Records records = Captures(2);
    const std::string device = "http://" + Recorder().address;
    std::string& url = records[1].strFacePicUrl;
    ASSERT_EQ(url.rfind(device, 0), 0u);
    url.replace(0, device.size(), "http://198.51.100.7");
    m_dialog->SetPictureData(records, RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    Drain();
    const QList<QColor> shown = Thumbnails();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(SameColour(shown[0], Colour(0))) << "the device's own host";
    EXPECT_FALSE(shown[1].isValid()) << "another host gets no login and gives no picture";
}

// A page whose pictures come late must not replace the page asked after it.
TEST_F(HFPDSubPictureTest, APageThatArrivesAfterAnotherWasAskedIsDropped)
{
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    Records records = Captures(12);
    const std::string slow = records[0].strFacePicUrl;
    m_dialog->SetDownloader([slow, released](const corvane::LoginParam& login, const std::string& url) {
        if (url == slow)
            released.wait();
        return ManagerBytes(login, url);
    });
    m_dialog->SetPictureData(records, RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    emit Pager().SignalPageChanged(2u);
    QApplication::sendPostedEvents();
    release.set_value();
    Drain();
    EXPECT_EQ(Captions(), (QStringList{Caption(records[10]), Caption(records[11])}));
}

TEST_F(HFPDSubPictureTest, AThumbnailsAddButtonOffersThatFaceToALibrary)
{
    m_dialog->SetPictureData(Captures(12), RoofCameras(), &Roof());
    ASSERT_TRUE(m_dialog->ShowUI());
    Drain();
    emit Pager().SignalPageChanged(2u);
    Drain();
    QColor offered;
    CorvaGUIToolkit::CDialogScript::Answer answer;
    answer.Key = QStringLiteral("Corvane::CAddToFaceLibDlg");
    answer.Fill = [&offered](CorvaGUIToolkit::CBaseDialog& dialog) {
        const QLabel* picture = dialog.findChild<QLabel*>(QStringLiteral("pPicWnd"));
        const QPixmap shown = picture ? picture->pixmap(Qt::ReturnByValue) : QPixmap();
        if (!shown.isNull())
            offered = shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    };
    answer.Result = QDialog::Rejected;
    CorvaGUIToolkit::CDialogScript::Push(answer);
    Cells()[1]->findChild<QToolButton*>(QStringLiteral("HFPDAddFDLibBtn"))->click();
    EXPECT_TRUE(SameColour(offered, Colour(11))) << "the second face of page 2";
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0);
}

}  // namespace hfpd_sub_picture_test
