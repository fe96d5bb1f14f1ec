// The road-traffic page over the resource site, worked as an operator works
// it: a camera and a time range searched, the captures listed one per row,
// a row's pictures previewed, ticked rows saved into a folder.
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "tests/ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficTestSupport.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureDlg.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch.h"

namespace Corvane {
namespace road_traffic_dlg_test {

using corvane::test::AnswerFolder;
using corvane::test::CloseInformationNotices;
using corvane::test::InformationNotices;
using corvane::test::LogInWithCapability;

// 2026-03-09, 08:00 to 08:20 local time.
const QDateTime kBegin(QDate(2026, 3, 9), QTime(8, 0, 0));
const QDateTime kEnd(QDate(2026, 3, 9), QTime(8, 20, 0));
constexpr char kDoor[] = "Door_Lobby Recorder";
constexpr char kGate[] = "Gate_Yard Recorder";
constexpr char kVehicleEvents[] =
    "<JpegCaptureAbility><EventTriggers>VehicleDetection,evidence</EventTriggers></JpegCaptureAbility>";
constexpr int kPictureListRole = 807;
constexpr int kLoginRole = 806;

struct Capture
{
    std::vector<std::string> names;
    QString plate;
};

class RoadTrafficDlgTest : public corvane::test::ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        // Only the lobby recorder's cameras capture vehicles; the device takes
        // its capabilities through a login of its own.
        ASSERT_GE(LogInWithCapability(Site(), "REC-1", "JpegCaptureAbility", kVehicleEvents), 0);
        CorvaGUIToolkit::CDialogScript::Clear();
        CloseInformationNotices();
        m_page = std::make_unique<CRoadTrafficDlg>();
        m_page->resize(947, 672);
        m_page->show();
        Child<QDateTimeEdit>("m_pSnapshotStartDateTime")->setDateTime(kBegin);
        Child<QDateTimeEdit>("m_pSnapshotStopDateTime")->setDateTime(kEnd);
    }
    void TearDown() override
    {
        OpenGate();
        m_page.reset();
        CorvaGUIToolkit::CObjectSingleton<CRoadTrafficSearchManager>::ReleaseInstance();
        CorvaGUIToolkit::CDialogScript::Clear();
        CloseInformationNotices();
        ReportManagerSiteTest::TearDown();
    }

    template <class T>
    T* Child(const char* name) const
    {
        T* child = m_page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    CorvaGUIToolkit::CTableWidget* Table() const { return Child<CorvaGUIToolkit::CTableWidget>("m_pSnapshotFileList"); }

    // The tree row of the camera (or of the group, by its name).
    QModelIndex TreeRow(int role, unsigned int id, const QModelIndex& parent = QModelIndex()) const
    {
        const QAbstractItemModel* model = Child<QTreeView>("pCameraTreeView")->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(role).toUInt() == id && index.data(role).isValid())
                return index;
            const QModelIndex below = TreeRow(role, id, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }
    void Select(const QModelIndex& row) { Child<QTreeView>("pCameraTreeView")->setCurrentIndex(row); }
    void SelectCamera(const char* name) { Select(TreeRow(CorvaGUIToolkit::CameraIDRole, CameraID(name))); }
    void Search()
    {
        Site().ClearJournal();
        QTest::mouseClick(Child<QPushButton>("m_pBtnSearch"), Qt::LeftButton);
        Settle();
    }

    // The captures of the door camera in the range, as the device lists them.
    std::vector<Capture> DeviceCaptures() const
    {
        RoadTrafficDataStruct data;
        CorvaGUIToolkit::CObjectSingleton<CRoadTrafficSearchManager>::Instance()->GetRoadTrafficData(data);
        std::vector<Capture> captures;
        bool opens = true;
        for (const NVX_FIND_PICTURE& record : data.vecRecords) {
            if (opens)
                captures.push_back({{}, QString::fromLatin1(record.sLicense)});
            captures.back().names.push_back(record.sFileName);
            opens = record.byMoreFile == 0;
        }
        return captures;
    }

    void ClickPictureCell(int row)
    {
        CorvaGUIToolkit::CTableWidget* table = Table();
        const QRect cell = table->visualRect(table->GetIndex(row, 4));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    void Download(const QString& folder)
    {
        AnswerFolder(folder);
        QTest::mouseClick(Child<QPushButton>("m_pBtnDownload"), Qt::LeftButton);
        Settle();
    }
    // Every file under folder, relative to it, sorted.
    static QStringList Files(const QString& folder)
    {
        QStringList files;
        const QDir root(folder);
        for (const QString& name : root.entryList(QDir::Files))
            files << name;
        for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QString& name : QDir(root.filePath(sub)).entryList(QDir::Files))
                files << sub + "/" + name;
        }
        files.sort();
        return files;
    }
    // The files a capture becomes: one in the folder, or a sub-folder of several.
    static QStringList FilesOf(const Capture& capture, const QString& suffix = QString())
    {
        QStringList files;
        for (const std::string& name : capture.names) {
            const QString file = QString::fromStdString(name) + suffix + ".jpg";
            files << (capture.names.size() == 1 ? file : QString::fromStdString(capture.names.front()) + "/" + file);
        }
        return files;
    }

    std::unique_ptr<CRoadTrafficDlg> m_page;
};

TEST_F(RoadTrafficDlgTest, ASearchListsOneRowPerCaptureWithItsOwnPictures)
{
    SelectCamera(kDoor);
    Search();

    const std::vector<Capture> captures = DeviceCaptures();
    ASSERT_GT(captures.size(), 1u);
    CorvaGUIToolkit::CTableWidget* table = Table();
    ASSERT_EQ(table->GetRowCount(), static_cast<int>(captures.size()));
    EXPECT_TRUE(InformationNotices().isEmpty());
    EXPECT_TRUE(table->isColumnHidden(3)) << "the type shows only for mixed traffic";
    for (int row = 0; row < table->GetRowCount(); ++row) {
        SCOPED_TRACE(row);
        const Capture& capture = captures[static_cast<std::size_t>(row)];
        EXPECT_EQ(table->GetText(row, 0), QString::number(row + 1));
        EXPECT_EQ(table->GetCheckState(row, 0), Qt::Unchecked);
        const QDateTime time = QDateTime::fromString(table->GetText(row, 1), "yyyy-MM-dd HH:mm:ss");
        EXPECT_TRUE(time >= kBegin && time <= kEnd) << table->GetText(row, 1).toStdString();
        EXPECT_EQ(table->GetText(row, 2), capture.plate);
        QStringList entries;
        for (const std::string& name : capture.names)
            entries << QString::fromStdString(name);
        const QStringList list = table->GetData(row, 4, kPictureListRole).toString().split("###");
        ASSERT_EQ(list.size(), entries.size());
        for (int i = 0; i < list.size(); ++i)
            EXPECT_TRUE(list[i].startsWith(entries[i] + "***")) << list[i].toStdString();
        EXPECT_EQ(table->GetData(row, 4, kLoginRole).toUInt(), static_cast<unsigned int>(LoginOf("REC-1")));
    }

    // Mixed traffic shows the type column, whatever it finds.
    Child<QComboBox>("m_pSnapshotTypeCmb")->setCurrentIndex(1);
    Search();
    EXPECT_FALSE(Table()->isColumnHidden(3));
}

TEST_F(RoadTrafficDlgTest, ConditionsThatCannotBeSearchedAskNothingOfTheDevice)
{
    const struct
    {
        const char* what;
        std::function<void()> prepare;
        const char* notice;
    } cases[] = {
        {"no camera", [] {}, "Please select a camera."},
        {"a group", [this] { Select(Child<QTreeView>("pCameraTreeView")->model()->index(0, 0)); },
         "Please select a camera."},
        {"start equal to end",
         [this] {
             SelectCamera(kDoor);
             Child<QDateTimeEdit>("m_pSnapshotStopDateTime")->setDateTime(kBegin);
         },
         "The start time can't be later than or equal to end time."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseInformationNotices();
        c.prepare();
        Search();
        EXPECT_EQ(InformationNotices(), QStringList{c.notice});
        EXPECT_TRUE(Site().GetCalls("NVX_FindPicture").empty());
    }
}

TEST_F(RoadTrafficDlgTest, ASearchThatFindsNothingSaysSoAndEmptiesTheTable)
{
    SelectCamera(kDoor);
    Search();
    ASSERT_GT(Table()->GetRowCount(), 0);

    SelectCamera(kGate);
    Search();
    EXPECT_EQ(Table()->GetRowCount(), 0);
    EXPECT_TRUE(InformationNotices().contains("No file found."));
}

TEST_F(RoadTrafficDlgTest, ThePlateTakesOnlySixteenLettersAndDigitsAndTheProvinceHidesInEnglish)
{
    auto* plate = Child<QLineEdit>("m_pLineEditPlateNo");
    QTest::keyClicks(plate, "AB-12 cd.");
    EXPECT_EQ(plate->text(), "AB12cd");
    QTest::keyClicks(plate, "0123456789abcdefgh");
    EXPECT_EQ(plate->text().size(), 16);

    EXPECT_TRUE(Child<QWidget>("m_pComboBoxProvince")->isHidden());
    EXPECT_TRUE(Child<QWidget>("m_pLabelProvince")->isHidden());
    auto* province = Child<QComboBox>("m_pComboBoxProvince");
    EXPECT_EQ(province->currentData().toInt(), 255);
    EXPECT_EQ(province->count(), 35);
    EXPECT_EQ(province->itemText(2), "BeiJing");
    EXPECT_EQ(province->itemData(34).toInt(), 34);
    EXPECT_EQ(CRoadTrafficDlg::GetProvinceNameByType(35), "");
    EXPECT_TRUE(Child<QWidget>("m_pBtnExportInformation")->isHidden());
    EXPECT_TRUE(Table()->isColumnHidden(3)) << "no type before a mixed-traffic search";
}

TEST_F(RoadTrafficDlgTest, VehicleTypesNameTheirTypeByteAndNothingElse)
{
    const struct
    {
        int type;
        const char* text;
    } cases[] = {{0, "Other Type"},         {2, "Turck"}, {9, "SUV/MPV"}, {10, ""}, {11, "Motor Vehicle"},
                 {12, "Non-motor Vehicle"}, {13, ""},     {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CRoadTrafficDlg::GetVehicleType(c.type), c.text) << c.type;
}

TEST_F(RoadTrafficDlgTest, ARowsPreviewShowsThePicturesOfItsCapture)
{
    SelectCamera(kDoor);
    Search();
    const std::vector<Capture> captures = DeviceCaptures();
    ASSERT_GT(captures.size(), 1u);

    std::vector<std::string> shown;
    CorvaGUIToolkit::CDialogScript::Push({"Corvane::CRoadTrafficPictureDlg", 0, [&](CorvaGUIToolkit::CBaseDialog& d) {
                                              auto& viewer = dynamic_cast<CRoadTrafficPictureDlg&>(d);
                                              for (const RoadTrafficPictureStruct& p : viewer.GetPictures()) {
                                                  EXPECT_TRUE(p.strErrorText.isEmpty());
                                                  shown.push_back(p.strDevicePictureName.toStdString());
                                              }
                                          }});
    ClickPictureCell(1);
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0);
    EXPECT_EQ(shown, captures[1].names);
}

TEST_F(RoadTrafficDlgTest, TickedRowsAreSavedAndASecondSaveReplacesNothing)
{
    SelectCamera(kDoor);
    Search();
    const std::vector<Capture> captures = DeviceCaptures();
    ASSERT_GT(captures.size(), 2u);

    // Nothing ticked: no folder is asked for.
    QTest::mouseClick(Child<QPushButton>("m_pBtnDownload"), Qt::LeftButton);
    EXPECT_EQ(InformationNotices(), QStringList{"Please select picture(s)."});

    Table()->SetCheckState(0, 0, true);
    Table()->SetCheckState(2, 0, true);
    QTemporaryDir folder;
    CloseInformationNotices();
    Download(folder.path());
    EXPECT_EQ(InformationNotices(), QStringList{"Picture(s) are downloaded."});
    QStringList expected = FilesOf(captures[0]) + FilesOf(captures[2]);
    expected.sort();
    EXPECT_EQ(Files(folder.path()), expected);

    Download(folder.path());
    expected += FilesOf(captures[0], "_1") + FilesOf(captures[2], "_1");
    expected.sort();
    EXPECT_EQ(Files(folder.path()), expected);
}

TEST_F(RoadTrafficDlgTest, AFailedPictureReportsTheDevicesOwnError)
{
    SelectCamera(kDoor);
    Search();
    Table()->SetCheckState(0, 0, true);
    Site().ScriptOutcome("NVX_GetPicture_V30", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    QTemporaryDir folder;
    Download(folder.path());
    EXPECT_EQ(InformationNotices(),
              QStringList{"Downloading picture(s) failed." +
                          Controller().GetErrorInfoByCode(Foundry::Error::kSourceNetSDK, NVX_ERR_TIMEOUT)});
}

TEST_F(RoadTrafficDlgTest, CancelFinishesTheCaptureUnderWayAndFetchesNoMore)
{
    SelectCamera(kDoor);
    Search();
    const std::vector<Capture> captures = DeviceCaptures();
    ASSERT_GT(captures.size(), 2u);
    Table()->SetCheckState(0, 0, true);
    Table()->SetCheckState(1, 0, true);

    HoldCalls("NVX_GetPicture_V30");
    auto* timer = new QTimer(m_page.get());
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
        auto* dialog = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget());
        if (!dialog || Gate().Held() == 0)
            return;
        QTest::keyClick(dialog, Qt::Key_Escape);
        timer->stop();
        OpenGate();
    });
    timer->start(1);
    QTemporaryDir folder;
    Download(folder.path());

    EXPECT_EQ(InformationNotices(), QStringList{"Downloading picture(s) failed."});
    QStringList expected = FilesOf(captures[0]);
    expected.sort();
    EXPECT_EQ(Files(folder.path()), expected);
}

}  // namespace road_traffic_dlg_test
}  // namespace Corvane
