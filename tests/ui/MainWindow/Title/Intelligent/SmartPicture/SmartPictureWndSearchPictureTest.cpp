// Search by picture on the picture-search page over recorders of the
// simulated site: a picture file chosen, checked and analysed for faces or
// human bodies in the ways the device offers, the upload polled to its end,
// and found pictures taken as the next condition.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SiteFrames/DevicePictures.h"
#include "SmartPictureWndSiteFixture.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"

namespace Corvane {

class SmartPictureWndSearchPictureTestAccess
{
public:
    explicit SmartPictureWndSearchPictureTestAccess(CSmartPictureWnd& page) : m_page(page) {}

    const QList<unsigned int>& ChosenIds() const { return m_page.m_listSelectPicIds; }
    const QMap<unsigned int, Rewindcore::FaceImageInfo>& UploadTargets() const { return m_page.m_mapUploadTargets; }
    const QMap<unsigned int, Rewindcore::FCSubImageTarget>& SubImages() const { return m_page.m_mapSubImages; }
    const QMap<unsigned int, Featrix::HumanRecognitionTarget>& HumanTargets() const
    {
        return m_page.m_mapQvixTargets;
    }
    QString PicturePath() const { return m_page.m_strPicturePath; }
    unsigned int PictureLength() const { return m_page.m_uPictureBufferLen; }
    int UploadHandle() const { return m_page.m_lUploadHandle; }
    bool ImportTimerActive() const;
    int ResultKind() const { return m_page.m_iResultKind; }
    void SetFaceSearch(int type) { m_page.m_iFaceSearchType = type; }
    void SetShownPicture(unsigned int id) { m_page.m_uShownPictureId = id; }
    // Result cells with picture buttons; their IDs.
    QList<unsigned int> ShowCells(int count)
    {
        auto& list = *m_page.findChild<CorvaGUIToolkit::CPicLabelList*>(QStringLiteral("m_pFrame_PictureResult"));
        list.SetPictureButtonShow(true);
        m_page.m_listResultPicIds = list.AddPics(corvane::test::GrayCells(count));
        list.ShowPage(1);
        return m_page.m_listResultPicIds;
    }
    void SetRecord(unsigned int id, const Rewindcore::FCImageInfo& record) { m_page.m_mapFaceRecords[id] = record; }
    void SetRecord(unsigned int id, const Rewindcore::HumanImageInfo& record) { m_page.m_mapHumanRecords[id] = record; }
    void SetCurrentCamera(corvane::ICamera* camera) { m_page.m_pCurrentCamera = camera; }
    // The result picture opened last, as a single-camera search leaves it.
    void SetOpenedPlainPicture(unsigned int id, const QByteArray& bytes)
    {
        Rewindcore::PlainPictureInfo record;
        record.pPicBuf = std::make_shared<const std::vector<unsigned char>>(bytes.begin(), bytes.end());
        record.uPicLen = static_cast<unsigned int>(bytes.size());
        m_page.m_mapPictureRecords[id] = record;
        m_page.m_iSelectedIndex = static_cast<int>(id);
    }
    void SetChosenBytes(const QByteArray& bytes)
    {
        delete[] m_page.m_pPictureBuffer;
        m_page.m_pPictureBuffer = new unsigned char[bytes.size()];
        std::copy(bytes.begin(), bytes.end(), m_page.m_pPictureBuffer);
        m_page.m_uPictureBufferLen = static_cast<unsigned int>(bytes.size());
    }
    QSize BigPictureSize() const { return m_page.m_pixBigPicture.size(); }

private:
    CSmartPictureWnd& m_page;
};

bool SmartPictureWndSearchPictureTestAccess::ImportTimerActive() const
{
    return m_page.m_pImportTimer->isActive();
}

}  // namespace Corvane

namespace corvane::test {
namespace smart_picture_wnd_search_picture_test {

using Access = Corvane::SmartPictureWndSearchPictureTestAccess;

class SmartPictureWndSearchPictureTest : public SmartPictureWndSiteFixture
{
protected:
    void SetUp() override
    {
        SmartPictureWndSiteFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    }

    // A picture file of the folder; bytes differ by shade, and so do the
    // targets the device finds in them.
    QString PictureFile(const QString& name, int shade = 120)
    {
        QImage image(640, 360, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 0, 360);
        sky.setColorAt(0, QColor(shade, 150, 200));
        sky.setColorAt(1, QColor(40, 60, shade));
        painter.fillRect(image.rect(), sky);
        painter.setBrush(QColor(230, 190, 150));
        for (int x = 40; x < 640; x += 150)
            painter.drawEllipse(x, 90, 70, 90);
        painter.end();
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(image.save(path, "JPG")) << path.toStdString();
        return path;
    }

    static std::vector<std::uint8_t> FileBytes(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return {bytes.begin(), bytes.end()};
    }

    // The face page with the first camera of the picture recorder checked,
    // its device offering the analyses named.
    Access& FacePage(const std::vector<std::string>& jpegFlags, bool qvix)
    {
        std::vector<std::string> flags{"isSupportPictureSearch"};
        flags.insert(flags.end(), jpegFlags.begin(), jpegFlags.end());
        SetCapability(kPictureGUID, "JpegCaptureAbility", flags);
        if (qvix)
            SetCapability(kPictureGUID, "FDLibCapAbility", {"isSupportFCSearch"});
        return Open(Corvane::SmartPictureFace);
    }

    Access& Open(Corvane::SmartPictureType type, bool checkCamera = true)
    {
        Page(type).show();
        m_page->SetImportPollInterval(1);
        if (checkCamera)
            ChooseCamera(true);
        m_access = std::make_unique<Access>(*m_page);
        return *m_access;
    }

    // Checks or unchecks the first camera and lets the tree report it, as after a click.
    void ChooseCamera(bool checked)
    {
        CheckCameras({{"Picture Recorder", "P1"}}, checked);
        emit Child<Corvane::CCheckBoxHeatMapGroupView>("m_pCameraTreeView")->SignalSendModelIndex(QModelIndex());
        Deliver();
    }

    // The operator picks the file in the dialog; an empty path cancels it.
    void ChooseFile(const QString& path)
    {
        QTimer::singleShot(0, [path] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(browser, nullptr);
            if (path.isEmpty()) {
                browser->reject();
                return;
            }
            browser->selectFile(path);
            static_cast<QDialog*>(browser)->accept();
        });
        Child<QAbstractButton>("m_pBtn_SelectPicture")->click();
        Deliver();
    }

    CorvaGUIToolkit::CPicLabelList& Chosen() const
    {
        return *Child<CorvaGUIToolkit::CPicLabelList>("m_pFrame_PictureFace");
    }

    int ChosenCells() const
    {
        return Chosen().findChildren<CorvaGUIToolkit::CPicLabel*>(QString(), Qt::FindDirectChildrenOnly).size();
    }

    // "Select picture failed." with the device's error text after it.
    static bool SelectionFailedShown()
    {
        const QStringList notices = Notices();
        return std::any_of(notices.begin(), notices.end(),
                           [](const QString& text) { return text.startsWith("Select picture failed."); });
    }

    void SecondSearch() { ASSERT_TRUE(QMetaObject::invokeMethod(m_page.get(), "OnSecondSearchBtnClicked")); }

    static std::size_t TargetsIn(const QString& path) { return simsite::TargetsOfPicture(FileBytes(path)).size(); }

    QTemporaryDir m_folder;
    std::unique_ptr<Access> m_access;
};

TEST_F(SmartPictureWndSearchPictureTest, PictureNameOfSixtyFourCharactersIsTakenAndLongerRefused)
{
    Access& page = FacePage({}, true);
    const QString longest = PictureFile(QString(60, 'a') + ".jpg");
    ChooseFile(longest);
    EXPECT_EQ(page.PicturePath(), longest);
    EXPECT_EQ(ChosenCells(), int(TargetsIn(longest)));

    const QString tooLong = PictureFile(QString(61, 'b') + ".jpg");
    ChooseFile(tooLong);
    EXPECT_EQ(page.PicturePath(), tooLong);
    EXPECT_TRUE(ShownToolkitNotices().contains(
        "Not more than 64 characters are allowed by picture name.Selecting the picture failed."))
        << ShownToolkitNotices().join(" | ").toStdString();
    EXPECT_EQ(ChosenCells(), int(TargetsIn(longest))) << "the earlier entries stay";

    ChooseFile(QString());
    EXPECT_TRUE(page.PicturePath().isEmpty());
    EXPECT_EQ(ChosenCells(), int(TargetsIn(longest))) << "a cancelled dialog changes nothing else";
}

TEST_F(SmartPictureWndSearchPictureTest, PictureThatDoesNotDecodeOrNoCameraStopsWithANotice)
{
    FacePage({}, true);
    ChooseFile(PictureFile("first.jpg"));
    ASSERT_GT(ChosenCells(), 0);
    const QString broken = m_folder.filePath("broken.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html>not a picture</html>");
    file.close();

    ChooseFile(broken);
    EXPECT_EQ(ChosenCells(), 0) << "the earlier entries are gone";
    EXPECT_TRUE(Notices().contains("Select picture failed.")) << Notices().join(" | ").toStdString();

    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    ChooseCamera(false);
    ChooseFile(PictureFile("second.jpg", 30));
    EXPECT_TRUE(Notices().contains("Please select a camera.")) << Notices().join(" | ").toStdString();
}

// An icon in a file named as a JPEG: its directory says 256 x 256, the PNG
// inside would decode past the cap.
TEST_F(SmartPictureWndSearchPictureTest, AChosenIconHoldingAPictureOverThePixelCapIsNoPicture)
{
    FacePage({}, true);
    ChooseFile(PictureFile("first.jpg"));
    ASSERT_GT(ChosenCells(), 0);
    const QString large = m_folder.filePath("large.jpg");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(IconOverTheCap());
    file.close();
    LogCapture log;

    ChooseFile(large);

    EXPECT_EQ(ChosenCells(), 0);
    EXPECT_TRUE(Notices().contains("Select picture failed.")) << Notices().join(" | ").toStdString();
    EXPECT_TRUE(log.Contains("A picture that is no JPEG, PNG, BMP or GIF is not decoded.")) << log.Text();
}

// The device SDK takes the file, is polled until it has analysed it, and
// its faces become the entries.
TEST_F(SmartPictureWndSearchPictureTest, UploadedPictureIsPolledToItsEndAndItsFacesBecomeEntries)
{
    Access& page = FacePage({"isSupportUploadFaceAnalysis"}, false);
    Site().SetUploadScript({3, 1});
    const QString path = PictureFile("upload.jpg");
    Child<QComboBox>("m_pSearchTypeCmb")->setCurrentIndex(1);

    ChooseFile(path);

    EXPECT_TRUE(Notices().contains("Import successfully.")) << Notices().join(" | ").toStdString();
    const std::size_t targets = TargetsIn(path);
    ASSERT_GT(targets, 0u);
    EXPECT_EQ(ChosenCells(), int(targets));
    EXPECT_GE(Child<QWidget>("scrollArea")->height(), Chosen().minimumHeight()) << "the chosen pictures have their room";
    EXPECT_EQ(page.UploadTargets().size(), int(targets));
    ASSERT_FALSE(page.ChosenIds().isEmpty());
    EXPECT_EQ(Chosen().GetSelectedPics(), QList<unsigned int>{page.ChosenIds().first()});
    EXPECT_EQ(page.UploadHandle(), -1);
    EXPECT_FALSE(page.ImportTimerActive());
    EXPECT_EQ(Site().OpenUploadCount(), 0u) << "the upload is closed";
    EXPECT_EQ(Site().GetCalls("NVX_GetUploadState").size(), 4u) << "three running, then done";
    EXPECT_EQ(page.ResultKind(), -1);
    Screenshot("picture-search-chosen-picture", m_page.get());
}

TEST_F(SmartPictureWndSearchPictureTest, UploadResultCountIsBoundedByTheRecord)
{
    const struct
    {
        const char* shows;
        std::uint32_t reported;
        int entries;
    } cases[] = {
        {"a count above the forty rectangles of the record", 5000, 40},
        {"exactly forty", 40, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Access& page = FacePage({"isSupportUploadFaceAnalysis"}, false);
        Site().ScriptOutcome("NVX_GetUploadResult", simsite::Outcome::Length(c.reported));
        ChooseFile(PictureFile("crowd.jpg"));
        EXPECT_EQ(page.UploadTargets().size(), c.entries);
        EXPECT_EQ(ChosenCells(), c.entries);
    }
}

TEST_F(SmartPictureWndSearchPictureTest, UploadThatEndsOtherwiseSaysWhyAndMakesNoEntry)
{
    const struct
    {
        int state;
        const char* notice;
    } cases[] = {{3, "Import failed."}, {8, "Insufficient capacity."}, {10, "File number exceeds the limit."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        Access& page = FacePage({"isSupportUploadFaceAnalysis"}, false);
        Site().SetUploadScript({1, c.state});
        ChooseFile(PictureFile("refused.jpg"));
        EXPECT_TRUE(Notices().contains(c.notice)) << Notices().join(" | ").toStdString();
        EXPECT_TRUE(SelectionFailedShown()) << Notices().join(" | ").toStdString();
        EXPECT_EQ(ChosenCells(), 0);
        EXPECT_EQ(page.UploadHandle(), -1);
        EXPECT_FALSE(page.ImportTimerActive());
    }
    Site().SetUploadScript({0, 1});
}

// A device that never finishes: the operator calls the wait off, or the wait
// gives up after its polls; either way the upload is closed and nothing added.
TEST_F(SmartPictureWndSearchPictureTest, UploadThatNeverEndsIsCancelledOrGivenUp)
{
    const struct
    {
        const char* shows;
        bool cancel;
    } cases[] = {{"the operator cancels", true}, {"the polls run out", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Access& page = FacePage({"isSupportUploadFaceAnalysis"}, false);
        m_page->SetImportPollLimit(c.cancel ? 1000000 : 5);
        Site().SetUploadScript({1000000, 1});
        // Escape once the wait is up, after the file dialog.
        QTimer escape;
        QObject::connect(&escape, &QTimer::timeout, [&escape] {
            if (auto* wait = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget())) {
                escape.stop();
                QTest::keyClick(wait, Qt::Key_Escape);
            }
        });
        if (c.cancel)
            escape.start(0);
        ChooseFile(PictureFile("stuck.jpg"));
        EXPECT_EQ(escape.isActive(), false) << "the wait was up";
        EXPECT_EQ(page.UploadHandle(), -1);
        EXPECT_FALSE(page.ImportTimerActive());
        EXPECT_EQ(Site().OpenUploadCount(), 0u);
        EXPECT_EQ(ChosenCells(), 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the wait has ended";
    }
    Site().SetUploadScript({0, 1});
}

// The wait of an upload shows its animation, not an empty frame beside its text.
TEST_F(SmartPictureWndSearchPictureTest, UploadWaitShowsItsAnimation)
{
    FacePage({"isSupportUploadFaceAnalysis"}, false);
    m_page->SetImportPollLimit(1000000);
    Site().SetUploadScript({1000000, 1});
    bool animated = false;
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [&escape, &animated] {
        if (auto* wait = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget())) {
            escape.stop();
            animated = wait->HasAnimation();
            QTest::keyClick(wait, Qt::Key_Escape);
        }
    });
    escape.start(0);
    ChooseFile(PictureFile("stuck.jpg"));
    EXPECT_FALSE(escape.isActive()) << "the wait was up";
    EXPECT_TRUE(animated);
    Site().SetUploadScript({0, 1});
}

TEST_F(SmartPictureWndSearchPictureTest, FacesFoundOverTheHttpInterfaceKeepTheirModelData)
{
    const struct
    {
        const char* shows;
        std::vector<std::string> flags;
        bool selected;
    } cases[] = {
        {"both flags: found while importing, nothing selected", {"isSupportUploadFaceAnalysis"}, false},
        {"the interface alone: the first entry selected", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Access& page = FacePage(c.flags, true);
        const QString path = PictureFile("qvix.jpg", 200);
        ChooseFile(path);
        const std::size_t targets = TargetsIn(path);
        ASSERT_EQ(page.SubImages().size(), int(targets));
        const QList<unsigned int> ids = page.ChosenIds();
        for (int i = 0; i < ids.size(); ++i)
            EXPECT_EQ(page.SubImages().value(ids[i]).strModelData, simsite::ModelOfPicture(FileBytes(path), i + 1));
        EXPECT_EQ(!Chosen().GetSelectedPics().isEmpty(), c.selected);
    }
}

TEST_F(SmartPictureWndSearchPictureTest, HumanBodiesOfThePictureBecomeEntriesWithTheirModels)
{
    Access& page = Open(Corvane::SmartPictureHuman);
    const QString path = PictureFile("people.jpg", 60);
    ChooseFile(path);
    const std::size_t targets = TargetsIn(path);
    ASSERT_EQ(page.HumanTargets().size(), int(targets)) << Notices().join(" | ").toStdString();
    EXPECT_EQ(page.HumanTargets().value(page.ChosenIds().first()).strModelData,
              simsite::ModelOfPicture(FileBytes(path), 1));
    EXPECT_EQ(Chosen().GetSelectedPics(), QList<unsigned int>{page.ChosenIds().first()});

    // A device that refuses the analysis.
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    Site().ScriptOutcome("Featrix.GetHumanRecognitionTargetsList", simsite::Outcome::Failure(23));
    ChooseFile(PictureFile("refused.jpg", 90));
    EXPECT_EQ(ChosenCells(), 0);
    EXPECT_TRUE(SelectionFailedShown()) << Notices().join(" | ").toStdString();
}

// A found picture's button makes it the condition and switches the page to
// searching by picture.
TEST_F(SmartPictureWndSearchPictureTest, ResultPictureButtonTakesThePictureAsCondition)
{
    Access& page = Open(Corvane::SmartPictureFace);
    page.SetFaceSearch(2);
    const QList<unsigned int> cells = page.ShowCells(2);
    simsite::DeviceInfo device = *Site().FindDeviceByGUID(kPictureGUID);
    Rewindcore::FCImageInfo record;
    record.strPicUrl = simsite::DevicePictureUrl(device, 1, simsite::ScenePictureName(simsite::PictureKind::Face, 40));
    page.SetRecord(cells[1], record);
    auto* searchBy = Child<QComboBox>("m_pSearchTypeCmb");
    searchBy->setCurrentIndex(0);

    auto& results = *Child<CorvaGUIToolkit::CPicLabelList>("m_pFrame_PictureResult");
    results.GetPicLabel(cells[1])->findChild<QToolButton*>()->click();
    Deliver();

    EXPECT_FALSE(page.ChosenIds().isEmpty());
    EXPECT_EQ(page.SubImages().size(), page.ChosenIds().size());
    EXPECT_EQ(Chosen().GetSelectedPics(), QList<unsigned int>{page.ChosenIds().first()});
    EXPECT_TRUE(Notices().contains("It is already added to picture search condition."))
        << Notices().join(" | ").toStdString();
    EXPECT_EQ(searchBy->currentIndex(), 1);
    EXPECT_TRUE(Child<QAbstractButton>("m_pCheckBoxByPicture")->isChecked());
    EXPECT_FALSE(Child<QAbstractButton>("m_pCheckBoxHumanMode")->isChecked());

    // A cell without a record adds nothing but still switches the page.
    searchBy->setCurrentIndex(0);
    const QList<unsigned int> before = page.ChosenIds();
    results.GetPicLabel(cells[0])->findChild<QToolButton*>()->click();
    Deliver();
    EXPECT_EQ(page.ChosenIds(), before);
    EXPECT_EQ(searchBy->currentIndex(), 1);
}

TEST_F(SmartPictureWndSearchPictureTest, SecondSearchTakesThePictureOpenAndNeedsACamera)
{
    Access& page = Open(Corvane::SmartPictureHuman, false);
    const QList<unsigned int> cells = page.ShowCells(1);
    simsite::DeviceInfo device = *Site().FindDeviceByGUID(kPictureGUID);
    Rewindcore::HumanImageInfo record;
    record.strPicUrl = simsite::DevicePictureUrl(device, 1, simsite::ScenePictureName(simsite::PictureKind::Human, 7));
    page.SetRecord(cells[0], record);
    page.SetShownPicture(cells[0]);

    // The button stays hidden and disabled: the slot behind it is run.
    SecondSearch();
    EXPECT_TRUE(Notices().contains("Please select a camera.")) << Notices().join(" | ").toStdString();
    EXPECT_TRUE(page.ChosenIds().isEmpty());

    ChooseCamera(true);
    SecondSearch();
    Deliver();
    EXPECT_FALSE(page.ChosenIds().isEmpty());
    EXPECT_EQ(page.HumanTargets().size(), page.ChosenIds().size());
    EXPECT_TRUE(Chosen().GetSelectedPics().isEmpty()) << "nothing selected by the second search";
}

// Swapping the big picture between the opened result and the chosen picture.
TEST_F(SmartPictureWndSearchPictureTest, ChangePictureAlternatesTheOpenedAndTheChosenPicture)
{
    const auto jpeg = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    };
    const struct
    {
        const char* shows;
        QByteArray chosen;
        QSize second;
    } cases[] = {
        {"a chosen picture that decodes", jpeg(64, 48), QSize(64, 48)},
        {"one that does not: the frame stays empty", QByteArray("<html/>"), QSize(320, 240)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Access& page = Open(Corvane::SmartPictureFace, false);
        page.SetOpenedPlainPicture(7, jpeg(320, 240));
        page.SetChosenBytes(c.chosen);
        const auto change = [this] { ASSERT_TRUE(QMetaObject::invokeMethod(m_page.get(), "OnChangePicture")); };

        change();
        EXPECT_EQ(page.BigPictureSize(), QSize(320, 240)) << "first the result opened";
        change();
        EXPECT_EQ(page.BigPictureSize(), c.second);
        change();
        EXPECT_EQ(page.BigPictureSize(), QSize(320, 240)) << "and back";
    }
}

}  // namespace smart_picture_wnd_search_picture_test
}  // namespace corvane::test
