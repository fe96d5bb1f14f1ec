#include "ui/LocalLog/ClientLog/ExportPictureThread.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "SkyletOpenSDKComm/SkyletOpenSDKComm.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Alarm/JpegPicture.h"
#include "logical/Entity/GroupManager.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace corvane::test {
namespace export_picture_thread_test {

constexpr std::uint32_t kOnDevice = static_cast<std::uint32_t>(-199);
constexpr int kEncryptedCloudID = 42;
const std::string kStorageServerGUID = "SS-1";

// One client-log row as the export reads it.
struct PictureRow
{
    bool ticked = true;
    QString device = "Porch";
    QString group = "Lobby";
    QString time = "2019-01-02 03:04:05";
    std::optional<std::uint32_t> cameraID;
    std::optional<int> category;
    std::optional<std::uint32_t> storageServerID;
    QString storageServerGUID;
    QString url;
};

// The resource site with a camera whose device serves its pictures over
// HTTP, a storage server keeping pictures, and an encrypted cloud camera, as
// the client's public controller knows them; pictures go to a folder of a
// temporary directory, so that anything written beside the folder shows.
class ExportPictureThreadTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        m_devicePicture = JpegPicture(32, 24);
        m_server = std::make_unique<LocalHttpServer>([this](const std::string& request) {
            const bool known = request.rfind("GET /pic/", 0) == 0;
            return std::optional<std::string>(known ? HttpResponse("200 OK", m_devicePicture)
                                                    : HttpResponse("404 Not Found", "no such picture"));
        });
        simsite::DeviceInfo camera;
        camera.guid = "CAM-1";
        camera.name = "Porch Camera";
        camera.address = "127.0.0.1";
        camera.port = 8000;
        camera.channels = {{"", 1, "Porch"}};
        ASSERT_TRUE(Site().AddDevice(61, camera));
        ASSERT_TRUE(ImportMarb("CAM-1"));

        simsite::DeviceInfo server;
        server.guid = kStorageServerGUID;
        server.name = "Archive";
        server.category = Device::StorageServer;
        ASSERT_TRUE(Site().AddDevice(62, server));
        Site().StorePicture("http://ss/pic/7", {'S', 'S', '7'});

        simsite::DeviceInfo cloud;
        cloud.family = simsite::DeviceFamily::Cloud;
        cloud.id = kEncryptedCloudID;
        cloud.name = "Cloud 42";
        cloud.serialNo = "CLD-42";
        cloud.encrypted = true;
        cloud.streamKey = "k42";
        cloud.channels = {{"", 1, "Balcony"}};
        ASSERT_TRUE(Site().AddDevice(cloud));
        ASSERT_TRUE(Tree().ImportDevice2Group(kEncryptedCloudID, "", "SkyletDevicePlugin", Device::CloudDevice, false));
        // Picture bytes: a cloud answer of four printable characters is an error text.
        Site().StorePicture("cloud://alarm/9", {0xFF, 0xD8, 'C', 'L', '9'});
        Deliver();

        m_pController = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_pController->InitController(nullptr, nullptr, nullptr, Host().GetIGroupManager());

        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkdir("pictures-2019:01"));
        m_folder = m_root.path() + "/pictures-2019:01/";
        m_model.SetColumnCount(12);
    }

    void TearDown() override
    {
        m_pController->UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    PictureRow FromDevice(const std::string& path = "/pic/1.jpg") const
    {
        PictureRow row = OnDeviceOf(CameraID("Porch_Porch Camera"));
        row.url = QString::fromStdString(m_server->Url(path)) + "##http://127.0.0.1:1/second.jpg";
        return row;
    }
    PictureRow OnDeviceOf(std::uint32_t cameraID) const
    {
        PictureRow row;
        row.cameraID = cameraID;
        row.storageServerID = kOnDevice;
        row.url = QString::fromStdString(m_server->Url("/pic/1.jpg"));
        return row;
    }
    static PictureRow FromStorageServer(const QString& url = "http://ss/pic/7",
                                        const std::string& guid = kStorageServerGUID)
    {
        PictureRow row;
        row.cameraID = 5;
        row.storageServerID = 0;
        row.storageServerGUID = QString::fromStdString(guid);
        row.url = url;
        return row;
    }
    static PictureRow FromCloud(std::uint32_t cameraID)
    {
        PictureRow row;
        row.cameraID = cameraID;
        row.category = Device::CloudDevice;
        row.url = "cloud://alarm/9";
        return row;
    }

    void Append(const PictureRow& row)
    {
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
        item->SetData(row.ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole, 0);
        item->SetData(row.time, Qt::DisplayRole, 0);
        item->SetData(row.device, Qt::DisplayRole, 4);
        item->SetData(row.group, Qt::DisplayRole, 7);
        if (row.cameraID)
            item->SetData(*row.cameraID, CorvaGUIToolkit::CameraIDRole, 10);
        if (row.category)
            item->SetData(*row.category, Dataloom::DeviceCategoryRole, 10);
        if (row.storageServerID)
            item->SetData(*row.storageServerID, CorvaGUIToolkit::StorageServerIDRole, 10);
        if (!row.storageServerGUID.isEmpty())
            item->SetData(row.storageServerGUID, CorvaGUIToolkit::StorageServerGUIDRole, 10);
        if (!row.url.isEmpty())
            item->SetData(row.url, CorvaGUIToolkit::PictureUrlRole, 10);
        m_model.AppendItem(nullptr, std::move(item));
    }

    // Runs one export of the rows so far; the codes it reported.
    std::pair<int, int> Export(const QString& folder)
    {
        CExportPictureThread thread;
        thread.SetFilePath(folder);
        thread.SetModel(&m_model);
        // The thread emits on itself; the results are taken on this thread.
        QObject receiver;
        QEventLoop loop;
        std::vector<std::pair<int, int>> results;
        QObject::connect(
            &thread, &CExportPictureThread::SignalSendExportPictureOver, &receiver,
            [&](int first, int second) {
                results.emplace_back(first, second);
                loop.quit();
            },
            Qt::QueuedConnection);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        thread.start();
        loop.exec();
        thread.wait();
        QCoreApplication::processEvents();
        if (results.empty()) {
            ADD_FAILURE() << "the export did not end";
            return {-1, -1};
        }
        EXPECT_EQ(results.size(), 1u);
        return results.front();
    }
    std::pair<int, int> Export() { return Export(m_folder); }

    QStringList Files() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QByteArray Content(const QString& name) const
    {
        QFile file(m_folder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    std::string m_devicePicture;
    std::unique_ptr<LocalHttpServer> m_server;
    CPublicClientController* m_pController = nullptr;
    QTemporaryDir m_root;
    QString m_folder;
    CorvaGUIToolkit::CTreeViewModel m_model;
};

TEST_F(ExportPictureThreadTest, SavesThePictureOfEveryTickedRowFromWhereItIsKept)
{
    Append(FromDevice());
    Append(FromStorageServer());
    PictureRow cloud = FromCloud(CameraID("Balcony_Cloud 42"));
    cloud.device = "Balcony";
    Append(cloud);
    PictureRow unticked = FromStorageServer();
    unticked.ticked = false;
    Append(unticked);
    PictureRow withoutPicture;
    Append(withoutPicture);
    // Same device, group and second as row 0: the row number tells them apart.
    Append(FromDevice("/pic/2.jpg"));

    EXPECT_EQ(Export(), std::make_pair(0, 0));

    EXPECT_EQ(Files(), QStringList({"BalconyLobby_20190102 0304052.png", "PorchLobby_20190102 0304050.png",
                                    "PorchLobby_20190102 0304051.png", "PorchLobby_20190102 0304055.png"}));
    EXPECT_EQ(Content("PorchLobby_20190102 0304050.png"), QByteArray::fromStdString(m_devicePicture));
    EXPECT_EQ(Content("PorchLobby_20190102 0304051.png"), "SS7");
    EXPECT_EQ(Content("BalconyLobby_20190102 0304052.png"), QByteArray("\xFF\xD8" "CL9"));
    EXPECT_EQ(Content("PorchLobby_20190102 0304055.png"), QByteArray::fromStdString(m_devicePicture));
    // Only the first of the row's URLs is asked for, and the cloud's key is never journalled.
    for (const std::string& request : m_server->Requests())
        EXPECT_EQ(request.find("second.jpg"), std::string::npos);
    const std::vector<simsite::SdkCall> cloudCalls = Site().GetCalls("NetSkyletDownloadPicture");
    ASSERT_EQ(cloudCalls.size(), 1u);
    EXPECT_EQ(cloudCalls[0].arguments, std::vector<std::string>({"cloud://alarm/9", "CLD-42", "hidden"}));
}

TEST_F(ExportPictureThreadTest, AFailedPictureCountsAndTheExportGoesOn)
{
    const struct
    {
        const char* what;
        std::vector<PictureRow> rows;
        std::function<void()> script;
        std::pair<int, int> codes;
    } cases[] = {
        {"storage server without the picture",
         {FromStorageServer("http://ss/none"), FromStorageServer()},
         [] {},
         {1, int(NVX_ERR_NO_PICTURE)}},
        {"device answering no picture", {FromDevice("/other/1.jpg"), FromStorageServer()}, [] {}, {1, 0}},
        {"device not logged in", {OnDeviceOf(CameraID("Door_Lobby Recorder")), FromStorageServer()}, [] {}, {1, 2}},
        {"storage server gone", {FromStorageServer("http://ss/pic/7", "SS-404"), FromStorageServer()}, [] {}, {0, 227}},
        {"cloud camera deleted", {FromCloud(987654), FromStorageServer()}, [] {}, {0, 207}},
        {"cloud service refusing",
         {FromCloud(CameraID("Balcony_Cloud 42")), FromStorageServer()},
         [] { Site().ScriptOutcome("NetSkyletDownloadPicture", simsite::Outcome::Failure(77)); },
         {SkyletOpenSDKComm::kErrorSource, 77}},
        {"the last failure is reported",
         {FromStorageServer("http://ss/none"), FromCloud(987654), FromStorageServer()},
         [] {},
         {0, 207}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        m_model.Clear();
        for (const PictureRow& row : test.rows)
            Append(row);
        test.script();
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        LogCapture log;

        EXPECT_EQ(Export(), test.codes);

        const QString last = QString("PorchLobby_20190102 030405%1.png").arg(test.rows.size() - 1);
        EXPECT_EQ(Files(), QStringList({last})) << "the row after the failure is saved";
        EXPECT_TRUE(log.Contains("ERROR Brenk")) << log.Text();
    }
}

// Device and group names come from outside: whatever they hold, each picture
// lands inside the chosen folder under a readable name.
TEST_F(ExportPictureThreadTest, NamesFromDevicesStayInsideTheFolder)
{
    const struct
    {
        const char* device;
        const char* group;
        const char* file;
    } cases[] = {
        {"../../x", "G", "_._xG_20190102 0304050.png"},
        {"..", "..", "_20190102 0304051.png"},
        {"a/b\\c", "/etc", "a_b_c_etc_20190102 0304052.png"},
        {"Cam-1:\tnorth\n", "Yard", "Cam1_northYard_20190102 0304053.png"},
        {".hidden", "G", "hiddenG_20190102 0304054.png"},
    };
    for (const auto& test : cases) {
        PictureRow row = FromStorageServer();
        row.device = test.device;
        row.group = test.group;
        Append(row);
    }

    EXPECT_EQ(Export(m_folder.chopped(1)), std::make_pair(0, 0)) << "the folder given without its separator";

    QStringList expected;
    for (const auto& test : cases)
        expected << test.file;
    expected.sort();
    EXPECT_EQ(Files(), expected);
    EXPECT_EQ(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"pictures-2019:01"}))
        << "nothing beside the folder";
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList()) << "no folder inside";
}

TEST_F(ExportPictureThreadTest, AnExistingFileIsNeverReplaced)
{
    const QString name = "PorchLobby_20190102 0304050.png";
    QFile existing(m_folder + name);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the operator's own file");
    existing.close();
    Append(FromStorageServer());

    EXPECT_EQ(Export(), std::make_pair(0, 0));
    EXPECT_EQ(Export(), std::make_pair(0, 0));

    EXPECT_EQ(Content(name), "the operator's own file");
    EXPECT_EQ(Content("PorchLobby_20190102 0304050 (2).png"), "SS7");
    EXPECT_EQ(Content("PorchLobby_20190102 0304050 (3).png"), "SS7");
    EXPECT_EQ(Files().size(), 3);
}

TEST_F(ExportPictureThreadTest, AFolderThatCannotTakeThePictureFailsEachRow)
{
    Append(FromStorageServer());
    PictureRow unticked = FromDevice();
    unticked.ticked = false;
    Append(unticked);
    EXPECT_EQ(Export(m_root.path() + "/missing/"), std::make_pair(int(Foundry::Error::kSourceKPX), ENOENT));

    m_model.Clear();
    Append(unticked);
    EXPECT_EQ(Export(m_root.path() + "/missing/"), std::make_pair(0, 0)) << "no ticked row, nothing tried";
}

}  // namespace export_picture_thread_test
}  // namespace corvane::test
