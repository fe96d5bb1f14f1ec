#include "ui/Stornix/TesselImport.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QFile>
#include <QTemporaryDir>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "Dataloom/ClientConfigManager.h"
#include "MemoryAccessDatabase.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/RecorderRecords.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Encrypt.h"
#include "support/LogCapture.h"
#include "ui/Stornix/AccessDatabase.h"

namespace tessel_import_test {

using corvane::test::CMemoryDatabase;
using corvane::test::CMemoryResultset;
using corvane::test::MemoryRow;
using TesselImport::ImportEnd;
using TesselImport::ReadResult;

MemoryRow DeviceRow(int id, const char* address, int startCamera, int isLocal = 0)
{
    return {{"DeviceID", id},         {"DevIP", address},        {"cUserName", "admin"}, {"cPassword", "cam-pw"},
            {"ServPort", 8000},       {"StartCamera", startCamera}, {"IsLocal", isLocal}};
}

MemoryRow CameraRow(int deviceID, int index)
{
    return {{"iDevID", deviceID}, {"CameraIndex", index}};
}

TEST(TesselImportTest, TheNullReaderOpensLongPathsAndFindsNothingInThem)
{
    struct Case
    {
        const char* shows;
        std::string path;
        ReadResult result;
        QString notice;
    };
    const Case cases[] = {
        {"a path of five characters opens, and holds no rows", "a.mdb", ReadResult::Invalid, "Database invaild."},
        {"four characters do not open", ".mdb", ReadResult::OpenFailed, "Database open failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        AccessDatabase database;
        QList<ImportDeviceInfo> paired;
        EXPECT_EQ((TesselImport::ReadDatabase<AccessDatabase, AccessResultset>(database, c.path, "", paired)),
                  c.result);
        EXPECT_EQ(TesselImport::ReadNotice(c.result), c.notice);
        EXPECT_TRUE(paired.isEmpty());
    }
    EXPECT_FALSE(AccessDatabase().Init(nullptr, "pw"));
    EXPECT_FALSE(AccessResultset().Valid());
}

TEST(TesselImportTest, EachDeviceIsPairedWithItsFirstCamera)
{
    struct Case
    {
        const char* shows;
        std::vector<MemoryRow> devices;
        std::vector<MemoryRow> cameras;
        ReadResult result;
        QList<QPair<int, int>> paired;  // device ID, channel
    };
    const Case cases[] = {
        {"devices in read order, each with its first camera",
         {DeviceRow(4, "10.0.0.4", 1), DeviceRow(2, "10.0.0.2", 33)},
         {CameraRow(2, 3), CameraRow(4, 0), CameraRow(4, 7), CameraRow(2, 9)},
         ReadResult::Read,
         {{4, 1}, {2, 36}}},
        {"the older product's own machine is left out even with cameras",
         {DeviceRow(1, "127.0.0.1", 1, 1), DeviceRow(3, "10.0.0.3", 1)},
         {CameraRow(1, 0), CameraRow(3, 1)},
         ReadResult::Read,
         {{3, 2}}},
        {"cameras of no listed device pair nothing, yet the import goes on",
         {DeviceRow(3, "10.0.0.3", 1)},
         {CameraRow(9, 1)},
         ReadResult::Read,
         {}},
        {"no camera rows", {DeviceRow(3, "10.0.0.3", 1)}, {}, ReadResult::Invalid, {}},
        {"only the local machine", {DeviceRow(1, "127.0.0.1", 1, 1)}, {CameraRow(1, 0)}, ReadResult::Invalid, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        CMemoryDatabase database;
        database.m_tables["DeviceInfo"] = c.devices;
        database.m_tables["NVRCameraInfo"] = c.cameras;
        QList<ImportDeviceInfo> paired;
        EXPECT_EQ((TesselImport::ReadDatabase<CMemoryDatabase, CMemoryResultset>(database, "old.mdb", "secret",
                                                                                 paired)),
                  c.result);
        QList<QPair<int, int>> got;
        for (const ImportDeviceInfo& device : paired) {
            got.append({device.DeviceID, device.Channel});
            EXPECT_EQ(device.UserName, "admin");
            EXPECT_EQ(device.Password, "cam-pw");
            EXPECT_EQ(device.Port, 8000);
        }
        EXPECT_EQ(got, c.paired);
        EXPECT_EQ(database.m_strPassword, "secret");
        EXPECT_TRUE(database.m_bClosed);
    }
}

TEST(TesselImportTest, AFailedQueryEndsTheRead)
{
    for (const char* table : {"DeviceInfo", "NVRCameraInfo"}) {
        SCOPED_TRACE(table);
        CMemoryDatabase database;
        database.m_tables["DeviceInfo"] = {DeviceRow(3, "10.0.0.3", 1)};
        database.m_tables["NVRCameraInfo"] = {CameraRow(3, 0)};
        database.m_setFailingTables = {table};
        QList<ImportDeviceInfo> paired;
        EXPECT_EQ((TesselImport::ReadDatabase<CMemoryDatabase, CMemoryResultset>(database, "old.mdb", "", paired)),
                  ReadResult::QueryFailed);
        EXPECT_EQ(TesselImport::ReadNotice(ReadResult::QueryFailed), "Database query failed.");
    }
}

TEST(TesselImportTest, TheDatabasePasswordIsTheClientsEncryptedSettingAndHasNoDefault)
{
    const Foundry::Encrypt::AESParams previous = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
    std::string stored;
    ASSERT_TRUE(Foundry::Encrypt::Base64AndAESEncode(stored, "TESSEL-PW"));
    struct Case
    {
        const char* shows;
        QString value;  // of the setting; null: absent
        std::string password;
    };
    const Case cases[] = {
        {"none is built in", QString(), ""},
        {"the stored value, decrypted", QString::fromStdString(stored), "TESSEL-PW"},
        {"a value in clear is not taken", QStringLiteral("TESSEL-PW"), ""},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const QString path = dir.filePath(QStringLiteral("ClientConfig.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<ClientConfig>");
        if (!c.value.isNull())
            file.write(("<ConfigKey95><Value>" + c.value + "</Value></ConfigKey95>").toUtf8());
        file.write("</ClientConfig>");
        file.close();
        Dataloom::CClientConfigManager config;
        config.LoadConfigXml(path);
        corvane::test::LogCapture log;
        EXPECT_EQ(config.GetTesselDatabasePassword(), c.password);
        EXPECT_FALSE(log.Contains("TESSEL-PW"));
    }
    Foundry::Encrypt::SetAESParams(previous);
}

constexpr int kLogin = 7;

// The recorder logged in as 7; the page's copy of its IP channels starts empty.
class TesselImportRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite::Instance()->Reset();
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(
            kLogin, simsite::DeviceInfo{"NVR-TESSEL", "Stornix", "10.0.0.9", 8000, 0}));
        std::memset(&m_record, 0, sizeof m_record);
    }
    void TearDown() override { simsite::CSite::Instance()->Reset(); }
    ImportEnd Run(tagNVX_IPPARACFG_V40* record)
    {
        CorvaGUIToolkit::CChaseDialog wait(nullptr, QStringLiteral(":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif"),
                                           QStringLiteral("Processing..."), true);
        return TesselImport::RunImport({{2, 1, "10.0.0.21", "admin", "cam-pw", 8000}}, record, kLogin, wait, m_added);
    }

    tagNVX_IPPARACFG_V40 m_record;
    QList<tagAddedChannInfo> m_added;
};

TEST_F(TesselImportRunTest, ThePageTakesTheThreadsRecordOnlyWhenTheRecorderTookIt)
{
    EXPECT_EQ(Run(&m_record), ImportEnd::Taken);
    EXPECT_EQ(m_record.streams[2].deviceIDLow, 1);
    ASSERT_EQ(m_added.size(), 1);
    EXPECT_EQ(m_added[0].slotNumber, 3);

    std::memset(&m_record, 0, sizeof m_record);
    m_added.clear();
    simsite::CSite::Instance()->ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    EXPECT_EQ(Run(&m_record), ImportEnd::Refused) << "the page reads the recorder again";
    EXPECT_EQ(m_record.streams[2].deviceIDLow, 0) << "the page's copy is not the refused one";
    EXPECT_TRUE(m_added.isEmpty());

    EXPECT_EQ(Run(nullptr), ImportEnd::NoRecord) << "without a copy of the recorder's table nothing starts";
}

}  // namespace tessel_import_test
