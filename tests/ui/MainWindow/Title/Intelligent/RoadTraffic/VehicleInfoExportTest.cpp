// The vehicle-information export over the resource site, worked through the
// road-traffic page's widgets as an operator works them: a camera clicked, a
// picture type chosen, the button pressed and a file chosen; the device's
// records arrive on the SDK's thread and become the file's lines.
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/VehicleInfoExport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/VehicleInfoQuery.h"
#include "SimulatedSite/RoadTrafficCaptures.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "tests/ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficTestSupport.h"

namespace Corvane {
namespace vehicle_info_export_test {

using corvane::test::CloseInformationNotices;
using corvane::test::InformationNotices;
using corvane::test::LogInWithCapability;

// 2026-03-09, 08:00:00 to 08:20:05 local time.
const QDateTime kBegin(QDate(2026, 3, 9), QTime(8, 0, 0));
const QDateTime kEnd(QDate(2026, 3, 9), QTime(8, 20, 5));
constexpr char kDoor[] = "Door_Lobby Recorder";
constexpr char kSupports[] = "<BasicCapability><isSupportVehicleInfo>true</isSupportVehicleInfo></BasicCapability>";
constexpr char kLacks[] = "<BasicCapability><isSupportHeatMap>true</isSupportHeatMap></BasicCapability>";
const QStringList kHeader{"Index", "Camera",    "Device No.", "License Plate Number", "Capture Time", "Country",
                          "Lane",  "Direction", "Validity",   "Matching Result"};

class VehicleInfoExportTest : public corvane::test::ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        m_login = LogInWithCapability(Site(), "REC-1", "BasicCapability", kSupports);
        ASSERT_GE(m_login, 0);
        ASSERT_TRUE(Site().SetCapability(m_login, "VehicleInfoResultCap", "<VehicleInfoResultCap/>"));
        CloseInformationNotices();

        m_page = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_page.get());
        m_tree = new QTreeView;
        m_type = new QComboBox;
        m_start = new QDateTimeEdit(kBegin);
        m_end = new QDateTimeEdit(kEnd);
        m_plate = new QLineEdit;
        m_button = new QPushButton(QStringLiteral("Export Vehicle Information"));
        for (QWidget* widget : std::initializer_list<QWidget*>{m_tree, m_type, m_start, m_end, m_plate, m_button})
            layout->addWidget(widget);
        m_type->addItem(QStringLiteral("Vehicle Detection"), 27);
        m_type->addItem(QStringLiteral("Mixed-traffic Detection"), 28);
        m_type->addItem(QStringLiteral("Traffic Violations"), 29);
        auto* group = new QStandardItem(QStringLiteral("Lobby"));
        auto* camera = new QStandardItem(QString::fromLatin1(kDoor));
        camera->setData(CameraID(kDoor), CorvaGUIToolkit::CameraIDRole);
        group->appendRow(camera);
        m_model.appendRow(group);
        m_tree->setModel(&m_model);
        m_tree->expandAll();
        m_export = new CVehicleInfoExport({m_page.get(), m_tree, m_type, m_start, m_end, m_plate, m_button});
        m_page->resize(400, 600);
        m_page->show();
    }
    void TearDown() override
    {
        m_page.reset();
        CloseInformationNotices();
        ReportManagerSiteTest::TearDown();
    }

    int Channel() const { return Controller().GetICameraByID(CameraID(kDoor))->GetChannelNo(); }
    QModelIndex CameraRow() const { return m_model.index(0, 0, m_model.index(0, 0)); }
    void ClickRow(const QModelIndex& row)
    {
        m_tree->setCurrentIndex(row);
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, m_tree->visualRect(row).center());
    }
    bool ButtonShown() const { return m_button->isVisible(); }

    // Presses the button; the file dialog, if one comes, is answered with path
    // (cancelled when empty). Whether a file dialog came.
    bool Export(const QString& path)
    {
        auto asked = std::make_shared<bool>(false);
        QTimer::singleShot(0, [path, asked] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            *asked = true;
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        Site().ClearJournal();
        m_button->click();
        return *asked;
    }
    // Lets the SDK's final status reach the GUI thread.
    void WaitForEnd()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_export->IsQueryRunning() || !InformationNotices().isEmpty(), 20000);
        Settle();
    }
    int QueriesStarted() const
    {
        int started = 0;
        for (const simsite::SdkCall& call : Site().GetCalls("NVX_StartRemoteConfig"))
            started += call.arguments.at(1) == "3785" ? 1 : 0;
        return started;
    }
    static QStringList Lines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.pop_back();
        return lines;
    }
    // Holds the device's answer until the query is stopped.
    void HoldDevice() { Site().Config().SetFault("REC-1", NVX_GET_VEHICLE_INFO, {0, 24 * 3600 * 1000}); }
    static void Deliver(CVehicleInfoExport* exporter, std::uint32_t status)
    {
        VehicleInformationCallBack(NVX_REMOTECONFIG_STATUS, &status, sizeof status, exporter);
    }
    static void Deliver(CVehicleInfoExport* exporter, NVX_VEHICLE_INFO_CFG record, std::uint32_t length = 660)
    {
        VehicleInformationCallBack(NVX_REMOTECONFIG_DATA, &record, length, exporter);
    }

    int m_login = -1;
    QTemporaryDir m_folder;
    QStandardItemModel m_model;
    std::unique_ptr<QWidget> m_page;
    QTreeView* m_tree = nullptr;
    QComboBox* m_type = nullptr;
    QDateTimeEdit* m_start = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QLineEdit* m_plate = nullptr;
    QPushButton* m_button = nullptr;
    CVehicleInfoExport* m_export = nullptr;
};

TEST_F(VehicleInfoExportTest, TheButtonShowsForVehicleDetectionOnADeviceThatKeepsVehicleInformation)
{
    EXPECT_FALSE(ButtonShown()) << "no camera clicked yet";
    ClickRow(m_model.index(0, 0));
    EXPECT_FALSE(ButtonShown()) << "a group is no camera";
    ClickRow(CameraRow());
    EXPECT_TRUE(ButtonShown());
    for (int index : {1, 2}) {
        m_type->setCurrentIndex(index);
        EXPECT_FALSE(ButtonShown()) << index;
    }
    m_type->setCurrentIndex(0);
    EXPECT_TRUE(ButtonShown()) << "back to vehicle detection";

    // A device without the support hides it; a failed capability query keeps the last state.
    ASSERT_TRUE(Site().SetCapability(m_login, "BasicCapability", kLacks));
    ClickRow(CameraRow());
    EXPECT_FALSE(ButtonShown());
    ASSERT_TRUE(Site().SetCapability(m_login, "BasicCapability", kSupports));
    ClickRow(CameraRow());
    EXPECT_TRUE(ButtonShown());
    ASSERT_TRUE(Site().LogOut(m_login));
    ClickRow(CameraRow());
    EXPECT_TRUE(ButtonShown()) << "the device did not answer";
}

TEST_F(VehicleInfoExportTest, AnExportWritesTheHeaderAndOneLinePerRecordOfTheDevice)
{
    ClickRow(CameraRow());
    const QString path = m_folder.filePath(QStringLiteral("vehicles.xlsx"));
    ASSERT_TRUE(Export(path));
    WaitForEnd();
    EXPECT_EQ(InformationNotices(), QStringList{"Export completed."});
    EXPECT_FALSE(m_export->IsQueryRunning());
    EXPECT_EQ(QueriesStarted(), 1);
    EXPECT_EQ(Site().GetCalls("NVX_StopRemoteConfig").size(), 1u);

    // The lines follow the site's vehicle detections of the range, in order.
    std::vector<simsite::RoadTrafficCapture> captures;
    const std::int64_t begin = simsite::DeviceSeconds(2026, 3, 9, 8, 0, 0);
    const std::int64_t end = simsite::DeviceSeconds(2026, 3, 9, 8, 20, 5);
    const simsite::ChannelRef source = Site().SourceOf({"REC-1", Channel()});
    for (std::int64_t slot = simsite::RoadTrafficSlotOf(begin); slot <= simsite::RoadTrafficSlotOf(end); ++slot) {
        const simsite::RoadTrafficCapture capture =
            simsite::RoadTrafficCaptureAt(source.device, static_cast<std::uint32_t>(source.channel), slot);
        if (capture.pictureType == 27 && capture.time >= begin && capture.time <= end)
            captures.push_back(capture);
    }
    const QStringList lines = Lines(path);
    ASSERT_FALSE(captures.empty());
    ASSERT_EQ(lines.size(), static_cast<int>(captures.size()) + 1);
    EXPECT_EQ(lines.front(), kHeader.join(','));
    for (std::size_t i = 0; i < captures.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList fields = lines[static_cast<int>(i) + 1].split(',');
        ASSERT_EQ(fields.size(), 10);
        EXPECT_EQ(fields[0], QString::number(i + 1));
        EXPECT_TRUE(fields[2].startsWith('\'')) << fields[2].toStdString();
        EXPECT_EQ(fields[3], QString::fromStdString(captures[i].plate));
        EXPECT_TRUE(QDateTime::fromString(fields[4], "yyyy-MM-dd HH:mm:ss").isValid()) << fields[4].toStdString();
        EXPECT_EQ(fields[5], CVehicleInfoExport::GetCountryName(captures[i].country));
        EXPECT_EQ(fields[6], QString::number(captures[i].lane));
        EXPECT_EQ(fields[7], CVehicleInfoExport::GetDirection(captures[i].direction));
        EXPECT_EQ(fields[8], QString::number(captures[i].validity) + "%");
        EXPECT_EQ(fields[9], CVehicleInfoExport::GetMatchResult(captures[i].matchResult));
    }
}

TEST_F(VehicleInfoExportTest, TheOfferedFileNameHoldsBothTimesToTheSecondOnTheDayClock)
{
    m_start->setDateTime(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 9)));
    m_end->setDateTime(QDateTime(QDate(2026, 3, 9), QTime(23, 59, 59)));
    m_tree->setCurrentIndex(CameraRow());
    QString offered;
    QTimer::singleShot(0, [&offered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    });
    m_button->click();
    EXPECT_EQ(offered, "20260309140509-20260309235959");
    EXPECT_EQ(m_export->SetExcelFileName(), offered);
}

TEST_F(VehicleInfoExportTest, ExportsThatCannotRunAskNothingOfTheDevice)
{
    const QString longPath = m_folder.filePath(QString(219, 'v'));
    const struct
    {
        const char* what;
        std::function<void()> prepare;
        QString path;
        bool dialog;
        QString notice;
    } cases[] = {
        {"no camera", [] {}, QString(), false, "Please select a camera."},
        {"a group", [this] { m_tree->setCurrentIndex(m_model.index(0, 0)); }, QString(), false,
         "Please select a camera."},
        {"dialog cancelled", [this] { m_tree->setCurrentIndex(CameraRow()); }, QString(), true, QString()},
        {"path of 219 characters", [this] { m_tree->setCurrentIndex(CameraRow()); }, longPath.left(219), true,
         "Exporting failed.The file path should be less than 219 characters."},
        {"start equal to end",
         [this] {
             m_tree->setCurrentIndex(CameraRow());
             m_end->setDateTime(kBegin);
         },
         m_folder.filePath("equal.xlsx"), true, "The start time can't be later than or equal to end time."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseInformationNotices();
        c.prepare();
        EXPECT_EQ(Export(c.path), c.dialog);
        Settle();
        EXPECT_EQ(InformationNotices(), c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        EXPECT_EQ(QueriesStarted(), 0);
        EXPECT_FALSE(m_export->IsQueryRunning());
    }
}

TEST_F(VehicleInfoExportTest, APathOf218CharactersStartsTheQueryWithTheWholePlate)
{
    HoldDevice();
    m_tree->setCurrentIndex(CameraRow());
    m_plate->setText(QStringLiteral("ABCDEFGH12345678"));
    const QString folder = m_folder.path() + "/";
    const QString path = folder + QString(218 - folder.size(), 'v');
    ASSERT_EQ(path.size(), 218);
    ASSERT_TRUE(Export(path));
    EXPECT_TRUE(InformationNotices().isEmpty());
    EXPECT_TRUE(m_export->IsQueryRunning());
    const std::vector<simsite::SdkCall> calls = Site().GetCalls("NVX_StartRemoteConfig");
    ASSERT_EQ(calls.size(), 1u);
    // Condition bytes 20 to 35: all sixteen plate bytes, no terminator; 52: the channel; 56: 255.
    const std::string condition = calls[0].arguments.at(2);
    EXPECT_EQ(condition.substr(40, 32),
              "4142434445464748"
              "3132333435363738");
    const std::uint32_t channel = static_cast<std::uint32_t>(Channel());
    EXPECT_EQ(condition.substr(104, 8), QByteArray(reinterpret_cast<const char*>(&channel), 4).toHex().toStdString());
    EXPECT_EQ(condition.substr(112, 2), "ff");
    EXPECT_EQ(calls[0].arguments.at(3), "184");
}

TEST_F(VehicleInfoExportTest, StatusesDecideTheEndOfARunningQuery)
{
    HoldDevice();
    m_tree->setCurrentIndex(CameraRow());
    const QString path = m_folder.filePath("statuses.xlsx");
    NVX_VEHICLE_INFO_CFG kept{};
    kept.dwSize = 660;
    kept.dwIndex = 7;
    std::memcpy(kept.sLicense, "B12345", 6);
    NVX_VEHICLE_INFO_CFG empty = kept;
    empty.dwSize = 0;

    const struct
    {
        const char* what;
        std::function<void(CVehicleInfoExport*)> deliver;
        bool running;
        QString notice;
        int lines;  // of the file; -1 when there is none
    } cases[] = {
        {"still processing", [](CVehicleInfoExport* e) { Deliver(e, NVX_VEHICLE_INFO_PROCESSING); }, true, QString(),
         -1},
        {"unknown status", [](CVehicleInfoExport* e) { Deliver(e, 4711u); }, true, QString(), -1},
        {"failed", [](CVehicleInfoExport* e) { Deliver(e, NVX_VEHICLE_INFO_FAILED); }, false, "Export failed.", -1},
        {"finished without data", [](CVehicleInfoExport* e) { Deliver(e, NVX_VEHICLE_INFO_FINISHED); }, false,
         "No data is returned.", -1},
        {"only records of first word 0",
         [empty](CVehicleInfoExport* e) {
             Deliver(e, empty);
             Deliver(e, NVX_VEHICLE_INFO_FINISHED);
         },
         false, QString(), -1},
        {"a short buffer is no record",
         [kept](CVehicleInfoExport* e) {
             Deliver(e, kept, 100);
             Deliver(e, NVX_VEHICLE_INFO_FINISHED);
         },
         false, QString(), -1},
        {"a record",
         [kept, empty](CVehicleInfoExport* e) {
             Deliver(e, kept);
             Deliver(e, empty);
             Deliver(e, NVX_VEHICLE_INFO_FINISHED);
         },
         false, "Export completed.", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseInformationNotices();
        QFile::remove(path);
        ASSERT_TRUE(Export(path));
        ASSERT_TRUE(m_export->IsQueryRunning());
        c.deliver(m_export);
        Settle();
        EXPECT_EQ(m_export->IsQueryRunning(), c.running);
        EXPECT_EQ(InformationNotices(), c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        EXPECT_EQ(QFile::exists(path) ? Lines(path).size() : -1, c.lines);
        m_export->StopCallBack();
    }
    EXPECT_EQ(Lines(path).value(1).split(',').value(3), "B12345");
}

TEST_F(VehicleInfoExportTest, AnExportKeepsAtMostItsBoundOfRecordsAndEndsThere)
{
    m_tree->setCurrentIndex(CameraRow());
    const QString path = m_folder.filePath("bound.xlsx");
    const std::size_t most = CVehicleInfoExport::kMostRecords;
    const auto deliverRecords = [this](std::size_t count) {
        NVX_VEHICLE_INFO_CFG record{};
        record.dwSize = 660;
        for (std::size_t i = 1; i <= count; ++i) {
            record.dwIndex = static_cast<std::uint32_t>(i);
            Deliver(m_export, record);
        }
    };
    const struct
    {
        const char* what;
        bool hold;  // the test hands the records over itself
        QDateTime end;
        std::function<void()> deliver;
        bool cut;
    } cases[] = {
        {"at the bound, then the device finishes", true, kEnd,
         [&] {
             deliverRecords(most);
             Deliver(m_export, NVX_VEHICLE_INFO_FINISHED);
         },
         false},
        {"one past the bound: the export ends there", true, kEnd, [&] { deliverRecords(most + 1); }, true},
        // A capture every two minutes: two years hold several times the bound.
        {"a device with years of records", false, kBegin.addYears(2), [this] { WaitForEnd(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseInformationNotices();
        QFile::remove(path);
        if (c.hold)
            HoldDevice();
        else
            Site().Config().ClearFault("REC-1", NVX_GET_VEHICLE_INFO);
        m_end->setDateTime(c.end);
        corvane::test::LogCapture log;
        ASSERT_TRUE(Export(path));
        c.deliver();
        Settle();
        EXPECT_FALSE(m_export->IsQueryRunning());
        EXPECT_EQ(Site().GetCalls("NVX_StopRemoteConfig").size(), 1u);
        EXPECT_EQ(InformationNotices(), QStringList{"Export completed."});
        const QStringList lines = Lines(path);
        ASSERT_EQ(lines.size(), static_cast<int>(most) + 1) << "the header and the records kept";
        EXPECT_EQ(lines.back().split(',').value(0), QString::number(most));
        EXPECT_EQ(log.Contains("The vehicle information export was cut at 100000 records."), c.cut);
    }
}

TEST_F(VehicleInfoExportTest, AnOldQuerysLateStatusDoesNotEndTheNewOne)
{
    HoldDevice();
    m_tree->setCurrentIndex(CameraRow());
    ASSERT_TRUE(Export(m_folder.filePath("first.xlsx")));
    // The old query's final status is on its way when the next query starts.
    std::thread sdk([this] { Deliver(m_export, NVX_VEHICLE_INFO_FINISHED); });
    sdk.join();
    ASSERT_TRUE(m_export->StartCallBack(Controller().GetICameraByID(CameraID(kDoor))));
    Settle();
    EXPECT_TRUE(m_export->IsQueryRunning());
    EXPECT_TRUE(InformationNotices().isEmpty());
}

TEST_F(VehicleInfoExportTest, ADeviceThatStopsAnsweringEndsTheExportAsFailed)
{
    HoldDevice();
    m_export->SetSilenceBound(0);
    m_tree->setCurrentIndex(CameraRow());
    ASSERT_TRUE(Export(m_folder.filePath("silent.xlsx")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_export->IsQueryRunning(), 20000);
    EXPECT_EQ(InformationNotices(), QStringList{"Export failed."});
    EXPECT_EQ(Site().GetCalls("NVX_StopRemoteConfig").size(), 1u);
    EXPECT_FALSE(QFile::exists(m_folder.filePath("silent.xlsx")));
}

TEST_F(VehicleInfoExportTest, ClosingThePageStopsARunningQuery)
{
    HoldDevice();
    m_tree->setCurrentIndex(CameraRow());
    ASSERT_TRUE(Export(m_folder.filePath("closed.xlsx")));
    ASSERT_TRUE(m_export->IsQueryRunning());
    m_page.reset();
    EXPECT_EQ(Site().GetCalls("NVX_StopRemoteConfig").size(), 1u);
}

TEST(VehicleInfoExportCodesTest, CodesGiveTheirTextsAndNothingOutsideTheTables)
{
    const std::pair<int, const char*> countries[] = {
        {0, "Unknown"}, {1, "Czech Republic"}, {54, "San Marino"}, {55, ""}, {100, ""},
        {253, ""},      {254, "Unknown"},      {255, "all"},       {-1, ""}, {256, ""}};
    for (const auto& [code, text] : countries)
        EXPECT_EQ(CVehicleInfoExport::GetCountryName(code), QString::fromLatin1(text)) << code;
    const std::pair<int, const char*> directions[] = {{0, "Unknown"}, {1, "Reverse"}, {2, "Forward"},
                                                      {3, ""},        {8, "Unknown"}, {-1, ""}};
    for (const auto& [code, text] : directions)
        EXPECT_EQ(CVehicleInfoExport::GetDirection(code), QString::fromLatin1(text)) << code;
    const std::pair<int, const char*> matches[] = {{0, ""}, {1, "Whitelist"}, {2, "Blacklist"}, {3, "other"}, {4, ""}};
    for (const auto& [code, text] : matches)
        EXPECT_EQ(CVehicleInfoExport::GetMatchResult(code), QString::fromLatin1(text)) << code;
}

TEST(VehicleInfoExportCodesTest, ARecordsTextsEndAtTheirFieldsEvenWithoutATerminator)
{
    NVX_VEHICLE_INFO_CFG record{};
    record.dwSize = 660;
    record.dwIndex = 4000000000u;
    std::memset(record.sCameraNo, 'C', sizeof record.sCameraNo);
    std::memset(record.sLicense, 'P', sizeof record.sLicense);
    std::memset(record.sDevNo, 'D', sizeof record.sDevNo);
    record.byValidity = 97;
    record.byDirection = 2;
    record.byLane = 3;
    record.byCountry = 17;
    record.byMatchResult = 2;
    record.struCaptureTime = {2026, 3, 9, 14, 5, 9, 0};
    const QStringList fields = CVehicleInfoExport::listdaStructConvertToStringList(record);
    EXPECT_EQ(fields, (QStringList{"4000000000", QString(48, 'C'), "'" + QString(48, 'D'), QString(32, 'P'),
                                   "2026-03-09 14:05:09", "Great Britain", "3", "Forward", "97%", "Blacklist"}));
    record.struCaptureTime = {};
    EXPECT_EQ(CVehicleInfoExport::listdaStructConvertToStringList(record).at(4), "0000-00-00 00:00:00");
}

}  // namespace vehicle_info_export_test
}  // namespace Corvane
