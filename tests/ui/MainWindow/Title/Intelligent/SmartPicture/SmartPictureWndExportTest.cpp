// The picture export of the picture-search pages: picking mode, the ticked
// pictures written into the chosen folder from memory or by URL, never over
// a file already there, and the notice of how the run ended.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QSemaphore>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "SimulatedSite/NetworkRoutes.h"
#include "SiteFrames/DevicePictures.h"
#include "SmartPictureWndSiteFixture.h"
#include "logical/Alarm/JpegPicture.h"
#include "support/LocalHttpServer.h"
#include "support/Screenshot.h"

namespace Corvane {

// Face-comparison records on the cells a search left, as such a search
// would have stored them.
class SmartPictureWndExportTestAccess
{
public:
    explicit SmartPictureWndExportTestAccess(CSmartPictureWnd& page) : m_page(page) {}

    void SetFaceComparison(unsigned int id, const Rewindcore::FCImageInfo& record)
    {
        m_page.m_iFaceSearchType = CSmartPictureWnd::kFaceComparison;
        m_page.m_mapFaceRecords[id] = record;
    }
    const QList<unsigned int>& ResultIds() const { return m_page.m_listResultPicIds; }
    // The bytes of the record whose picture is saved under that name (".jpg"
    // added to the record's name), as the search delivered them; empty for none.
    QByteArray RecordBytes(const QString& fileName) const
    {
        for (const Rewindcore::PlainPictureInfo& record : m_page.m_mapPictureRecords) {
            if (QString::fromLatin1(record.szFileName.data()) + ".jpg" == fileName && record.pPicBuf)
                return QByteArray(reinterpret_cast<const char*>(record.pPicBuf->data()),
                                  static_cast<int>(std::min<std::size_t>(record.uPicLen, record.pPicBuf->size())));
        }
        return {};
    }

private:
    CSmartPictureWnd& m_page;
};

}  // namespace Corvane

namespace corvane::test {
namespace smart_picture_wnd_export_test {

using CorvaGUIToolkit::CPicLabelList;

class SmartPictureWndExportTest : public SmartPictureWndSiteFixture
{
protected:
    void ShowResults(Corvane::SmartPictureType type)
    {
        Page(type);
        if (type == Corvane::SmartPictureHuman)
            Child<QAbstractButton>("m_pCheckBoxByPicture")->setChecked(false);
        CheckCameras({{"Picture Recorder", "P1"}});
        SetSeconds(30);
        Search();
        ASSERT_TRUE(WaitFor([this] { return Cells().size() == 25; }));
        m_page->show();
    }

    QPushButton* Button(const char* name) { return Child<QPushButton>(name); }

    void Tick(std::initializer_list<int> cells)
    {
        Button("m_pBtn_PicExport")->click();
        for (int cell : cells)
            Cells()[static_cast<std::size_t>(cell)]->SetChecked(true);
    }

    // Presses Export and picks folder in the dialog; then, if asked, takes the
    // folder away before anything is written.
    void ExportInto(const QString& folder, bool removeFolder = false)
    {
        // Only the notice of this run is read back.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
                widget->close();
        }
        QTimer::singleShot(0, [folder, removeFolder] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(browser, nullptr);
            browser->setDirectory(folder);
            browser->selectFile(folder);
            static_cast<QDialog*>(browser)->accept();
            if (removeFolder)
                QDir(folder).removeRecursively();
        });
        Button("m_pBtn_Export")->click();
    }

    static QStringList Pictures(const QString& folder)
    {
        return QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    }

    static bool AllDecode(const QString& folder)
    {
        for (const QString& name : Pictures(folder)) {
            if (QImage(QDir(folder).filePath(name)).isNull())
                return false;
        }
        return true;
    }
};

TEST_F(SmartPictureWndExportTest, PictureExportEntersPickingModeAndReturnLeavesIt)
{
    ShowResults(Corvane::SmartPictureVehicle);
    Tick({});
    EXPECT_TRUE(Button("m_pBtn_SelectAll")->isVisible());
    EXPECT_TRUE(Button("m_pBtn_Export")->isVisible());
    EXPECT_TRUE(Button("m_pBtn_Return")->isVisible());
    EXPECT_FALSE(Button("m_pBtn_PicExport")->isVisible());
    EXPECT_TRUE(Cells()[0]->GetCheckBox()->isVisible());
    EXPECT_FALSE(Button("m_pBtn_Export")->isEnabled()) << "nothing ticked yet";

    Button("m_pBtn_Return")->click();
    EXPECT_TRUE(Button("m_pBtn_PicExport")->isVisible());
    EXPECT_FALSE(Button("m_pBtn_Export")->isVisible());
}

// Vehicle pictures come from the records in memory, human ones by URL from
// the device; either way every ticked picture is a whole file, and a second
// export into the same folder adds numbered files beside the first.
TEST_F(SmartPictureWndExportTest, TickedPicturesAreSavedWithoutReplacingEarlierOnes)
{
    for (const auto type : {Corvane::SmartPictureVehicle, Corvane::SmartPictureHuman}) {
        SCOPED_TRACE(type);
        ShowResults(type);
        Tick({0, 2, 5});
        QTemporaryDir folder;
        ExportInto(folder.path());
        EXPECT_TRUE(ShownToolkitNotices().contains("Picture(s) are downloaded."))
            << ShownToolkitNotices().join("; ").toStdString();
        const QStringList first = Pictures(folder.path());
        ASSERT_EQ(first.size(), 3);
        EXPECT_TRUE(AllDecode(folder.path()));
        if (type == Corvane::SmartPictureVehicle) {
            const Corvane::SmartPictureWndExportTestAccess records(*m_page);
            for (const QString& name : first) {
                QFile file(QDir(folder.path()).filePath(name));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
                const QByteArray delivered = records.RecordBytes(name);
                EXPECT_FALSE(delivered.isEmpty()) << name.toStdString();
                EXPECT_EQ(file.readAll(), delivered) << name.toStdString() << ": the bytes as the search gave them";
            }
        }

        ExportInto(folder.path());
        const QStringList both = Pictures(folder.path());
        ASSERT_EQ(both.size(), 6);
        for (const QString& name : first)
            EXPECT_TRUE(both.contains(QFileInfo(name).completeBaseName() + "0.jpg")) << name.toStdString();
        EXPECT_TRUE(AllDecode(folder.path()));
    }
}

TEST_F(SmartPictureWndExportTest, AFolderThatTakesNoFileEndsTheRunWithTheWriteNotice)
{
    ShowResults(Corvane::SmartPictureVehicle);
    Tick({1, 3});
    QTemporaryDir parent;
    const QString folder = parent.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(folder));
    ExportInto(folder, true);
    EXPECT_TRUE(
        ShownToolkitNotices().contains("Downloading picture(s) failed.No right to write data into the path."))
        << ShownToolkitNotices().join("; ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing made in its place";
}

// A comparison saves its capture, named from "name=" on, and its first
// match; one without matches saves its capture and the run goes on; a
// picture the device does not give leaves no file and a failure notice.
TEST_F(SmartPictureWndExportTest, FaceComparisonsSaveTheirPairAndFailuresLeaveNoFile)
{
    ShowResults(Corvane::SmartPictureHuman);
    const QList<unsigned int> ids = Corvane::SmartPictureWndExportTestAccess(*m_page).ResultIds();
    ASSERT_GE(ids.size(), 3);
    const std::optional<simsite::DeviceInfo> device = Site().FindDeviceByGUID(kPictureGUID);
    ASSERT_TRUE(device.has_value());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPG"));
    const std::string bytes(jpeg.constData(), static_cast<std::size_t>(jpeg.size()));

    Rewindcore::FCImageInfo paired;
    paired.strPicUrl = simsite::DeviceFileUrl(*device, "name=A1", bytes);
    paired.vecMatches.resize(2);
    paired.vecMatches[0].strLibPicUrl = simsite::DeviceFileUrl(*device, "lib1", bytes);
    Rewindcore::FCImageInfo alone;
    alone.strPicUrl = simsite::DeviceFileUrl(*device, "name=A2", bytes);
    Rewindcore::FCImageInfo missing;
    missing.strPicUrl = simsite::DeviceFileUrl(*device, "x", bytes);
    missing.strPicUrl.replace(missing.strPicUrl.size() - 1, 1, "name=gone");

    m_page->InitControlsWithType(Corvane::SmartPictureFace);
    Corvane::SmartPictureWndExportTestAccess access(*m_page);
    access.SetFaceComparison(ids[0], missing);
    access.SetFaceComparison(ids[1], alone);
    access.SetFaceComparison(ids[2], paired);
    Tick({0, 1, 2});
    QTemporaryDir folder;
    ExportInto(folder.path());

    EXPECT_EQ(Pictures(folder.path()), (QStringList{"name=A1.jpg", "name=A1match.jpg", "name=A2.jpg"}));
    EXPECT_TRUE(AllDecode(folder.path()));
    const QStringList notices = ShownToolkitNotices();
    ASSERT_EQ(notices.size(), 1) << notices.join("; ").toStdString();
    EXPECT_TRUE(notices.front().startsWith("Downloading picture(s) failed.")) << notices.front().toStdString();
    EXPECT_FALSE(notices.front().contains("No right")) << notices.front().toStdString();
}

// Cancel pressed while a picture downloads: that picture is still saved and
// the next is not fetched. The notice says how many were saved; a cancel
// during the last picture stopped nothing, and the run tells its own end.
TEST_F(SmartPictureWndExportTest, ACancelDuringTheRunEndsItBeforeTheNextPicture)
{
    ShowResults(Corvane::SmartPictureHuman);
    const QList<unsigned int> ids = Corvane::SmartPictureWndExportTestAccess(*m_page).ResultIds();
    ASSERT_GE(ids.size(), 3);
    const std::string jpeg = JpegPicture(32, 24);
    const std::optional<simsite::DeviceInfo> recorder = Site().FindDeviceByGUID(kPictureGUID);
    ASSERT_TRUE(recorder.has_value());
    m_page->InitControlsWithType(Corvane::SmartPictureFace);
    Corvane::SmartPictureWndExportTestAccess access(*m_page);
    for (int i = 0; i < 3; ++i) {
        Rewindcore::FCImageInfo face;
        face.strPicUrl = "http://" + recorder->address + ":80/pictures?name=C" + std::to_string(i + 1);
        access.SetFaceComparison(ids[i], face);
    }
    Tick({0, 1, 2});

    const struct
    {
        const char* shows;
        int cancelAt;  // the download the device holds until Cancel was pressed
        QStringList saved;
        QString notice;
    } cases[] = {
        {"a cancel during the second", 2, {"name=C1.jpg", "name=C2.jpg"}, "Cancelled. 2 picture(s) saved."},
        {"a cancel during the last", 3, {"name=C1.jpg", "name=C2.jpg", "name=C3.jpg"}, "Picture(s) are downloaded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        std::atomic<int> requests{0};
        QSemaphore cancelled;
        LocalHttpServer device([&](const std::string&) -> std::optional<std::string> {
            if (++requests == c.cancelAt) {
                QMetaObject::invokeMethod(
                    qApp,
                    [&cancelled] {
                        // The wait dialog's close button.
                        if (auto* wait =
                                qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget()))
                            wait->reject();
                        cancelled.release();
                    },
                    Qt::QueuedConnection);
                cancelled.acquire();
            }
            return HttpResponse("200 OK", jpeg, "Content-Type: image/jpeg\r\n");
        });
        const std::string local = device.Url("");
        simsite::SetNetworkRoute(recorder->address, 80,
                                 static_cast<std::uint16_t>(std::stoi(local.substr(local.rfind(':') + 1))));
        QTemporaryDir folder;
        ExportInto(folder.path());

        EXPECT_EQ(requests.load(), c.cancelAt) << "no picture is asked for after the cancel";
        EXPECT_EQ(Pictures(folder.path()), c.saved);
        EXPECT_EQ(ShownToolkitNotices(), QStringList{c.notice});
        if (c.cancelAt == 2)
            corvane::test::Screenshot(QStringLiteral("picture-export-cancelled"), m_page.get());
    }
    // The device's own picture server takes its address back.
    ASSERT_FALSE(simsite::DevicePictureUrl(*recorder, 1, "x").empty());
}

TEST(SmartPictureWndDiskCheck, RoomIsMeasuredOnTheFolderVolume)
{
    QTemporaryDir folder;
    EXPECT_TRUE(Corvane::CSmartPictureWnd::CheckdiskResource(folder.path(), 1));
    const QStorageInfo volume(folder.path());
    const unsigned int most = std::numeric_limits<unsigned int>::max();
    EXPECT_EQ(Corvane::CSmartPictureWnd::CheckdiskResource(folder.path(), most),
              volume.bytesAvailable() >= static_cast<qint64>(most));
}

}  // namespace smart_picture_wnd_export_test
}  // namespace corvane::test
