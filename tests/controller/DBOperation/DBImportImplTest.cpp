#include "controller/DBOperation/DBImportImpl.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "DBTransferFiles.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/DBCheckOperation.h"
#include "Dataloom/DBExportOperation.h"
#include "Dataloom/DBFiles.h"
#include "Dataloom/DBImportOperation.h"
#include "Rowkeep/SQLite3Conn.h"
#include "SimulatedSite/DeviceList.h"
#include "SimulatedSite/StateStore.h"
#include "controller/DBOperation/ArchiveTool.h"
#include "controller/DBOperation/CarriedSecrets.h"
#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "libFoundry/Error.h"
#include "libFoundry/SetAsideDatabases.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "support/DamagedDatabase.h"
#include "support/EarlierDatabase.h"
#include "support/FaultyDisk.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/ZipArchive.h"

namespace corvane::test {
namespace db_import_impl_test {

using Foundry::CSetAsideDatabases;

const char kNoValid[] = "Failed to import database, no valid databasees.";
constexpr std::int32_t kNoValidData = 53;
constexpr std::int32_t kUnreadableArchive = 54;
constexpr std::int32_t kEncryptedValues = 55;
constexpr std::int32_t kDiskFault = 56;
// The settings of the client that exported, and of this one.
const Foundry::Encrypt::AESParams kExportingParams{"0123456789abcdef0123456789abcdef", "fedcba9876543210"};
const Foundry::Encrypt::AESParams kImportingParams{"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "0011223344556677"};

class DBImportImplTest : public DBTransferTest
{
protected:
    void SetUp() override
    {
        DBTransferTest::SetUp();
        CSetAsideDatabases::Take();
        m_previousParams = Foundry::Encrypt::GetAESParams();
    }

    void TearDown() override
    {
        Foundry::Encrypt::SetAESParams(m_previousParams);
        DBTransferTest::TearDown();
    }

    Foundry::Encrypt::AESParams m_previousParams;

    QStringList HandedOver() const { return EntriesOf(Data("maintain/handover")); }

    // The bytes of a sound item database.
    QByteArray ItemDatabase(const std::string& value)
    {
        const QString scratch = Out("scratch.db");
        QFile::remove(scratch);
        MakeItemDatabase(scratch, value);
        const QByteArray bytes = ReadBytes(scratch);
        QFile::remove(scratch);
        return bytes;
    }

    // The import's result and message.
    static std::pair<bool, QString> Import(const QString& path)
    {
        CDBImportImpl import;
        import.SetImportedFile(path);
        const bool imported = import.Import();
        return {imported, import.GetLastErrorMsg()};
    }

    // Through the data controller: its result and the last error it leaves.
    static std::pair<int, Foundry::Error::_ErrorCode> RunImport(const QString& path)
    {
        Dataloom::CDBImportOperation operation(new CDBImportImpl);
        operation.SetImportedFile(path);
        const int result = operation.Exec();
        return {result, Foundry::Error::GetLastError()};
    }

    struct Answered
    {
        int result;
        std::int32_t error;
        QString answer;  // what the System menu tells beside its own text
    };

    static Answered RunImportAnswered(const QString& path)
    {
        auto* import = new CDBImportImpl;
        Dataloom::CDBImportOperation operation(import);
        operation.SetImportedFile(path);
        const int result = operation.Exec();
        return {result, Foundry::Error::GetLastError().code, import->GetAnswer()};
    }
};

std::string GroupNames()
{
    Rowkeep::CSQLite3Recordset rs;
    Foundry::CSingleton<CEntityDBConn>::Instance()->Execute("SELECT group_concat(Name) FROM Grouping", rs);
    return rs.GetString(0);
}

// What was exported comes back at the next start, when the start-up check
// takes the handed-over databases into use.
TEST_F(DBImportImplTest, AnExportedArchiveImportedBackRestoresItsRows)
{
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    CEntityDBConn* entity = Foundry::CSingleton<CEntityDBConn>::Instance();
    ASSERT_TRUE(entity->Execute("INSERT INTO Grouping (ID, Name) VALUES (1, 'Lobby')"));
    MakeItemDatabase(Data("EventLinkage"), "exported linkage");
    WriteBytes(Data("Setup.xml"), "<Setup language=\"en\"/>");
    WriteBytes(Data("WidgetLayout/CustomWidgetLayout.xml"), "<Layout/>");
    const QByteArray floor = PictureBytes(32, 24);
    WriteBytes(Data("map/floor.jpg"), floor);
    Dataloom::CDBExportOperation exporting(new CDBExportImpl);
    exporting.SetExportedFile(Out("conf.zip"));
    ASSERT_EQ(exporting.Exec(), 0);
    ASSERT_TRUE(entity->Execute("DELETE FROM Grouping"));
    ASSERT_TRUE(QFile::remove(Data("map/floor.jpg")));
    ASSERT_TRUE(QFile::remove(Data("EventLinkage")));

    const auto [result, error] = RunImport(Out("conf.zip"));

    ASSERT_EQ(result, 0);
    EXPECT_EQ(GroupNames(), "") << "nothing running is replaced";
    EXPECT_EQ(HandedOver(), (QStringList{"Entity", "EventLinkage", "Setup.xml", "SiteDeviceState.json", "System",
                                         "WidgetLayout", "map"}));
    EXPECT_EQ(ReadBytes(Data("maintain/handover/Setup.xml")), "<Setup language=\"en\"/>");
    EXPECT_EQ(ReadBytes(Data("maintain/handover/WidgetLayout/CustomWidgetLayout.xml")), "<Layout/>");
    EXPECT_EQ(ReadBytes(Data("maintain/handover/map/floor.jpg")), floor);
    EXPECT_FALSE(QFileInfo::exists(Data("map/floor.jpg")));
    EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"conf.zip"}) << "the extraction folder is gone";

    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    EXPECT_EQ(GroupNames(), "Lobby");
    EXPECT_EQ(ReadBytes(Data("map/floor.jpg")), floor);
    EXPECT_EQ(ItemOf(Data("EventLinkage")), "exported linkage") << "taken in before the plug-ins open it";
}

// The export names its top folder "ClientConfig"; earlier ones named it after
// their working folder, the archive's path with a dot and a number. Both read.
TEST_F(DBImportImplTest, ArchivesOfEitherTopFolderNameAreImported)
{
    const struct
    {
        const char* kind;
        QByteArray top;
    } cases[] = {
        {"as exported now", "ClientConfig/"},
        {"as exported before", "conf.zip.117540414/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(QDir(Data("maintain")).removeRecursively());
        const QString archive = Out("conf.zip");
        ASSERT_TRUE(WriteZipArchive(archive, {{c.top + "Entity", ItemDatabase("resources")},
                                              {c.top + "Setup.xml", "<Setup/>"},
                                              {c.top + "CustomWidgetLayout.xml", "<Layout/>"},
                                              {c.top + "map/", ""}}));

        const auto [imported, message] = Import(archive);

        ASSERT_TRUE(imported) << message.toStdString();
        EXPECT_EQ(HandedOver(), (QStringList{"Entity", "Setup.xml", "WidgetLayout"}));
        EXPECT_EQ(ItemOf(Data("maintain/handover/Entity")), "resources");
        EXPECT_EQ(ReadBytes(Data("maintain/handover/WidgetLayout/CustomWidgetLayout.xml")), "<Layout/>");
        EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"conf.zip"}) << "the extraction folder is gone";
        ASSERT_TRUE(QFile::remove(archive));
    }
}

// Whatever its members are named, an archive writes nothing outside the
// folder it is extracted into, and hands nothing over.
TEST_F(DBImportImplTest, AnArchiveWithAMemberReachingOutsideIsRefusedWhole)
{
    const QString outside = Out("escaped");
    const struct
    {
        const char* what;
        ZipMember member;
    } cases[] = {
        {"a step up", {"../escaped", "x"}},
        {"a step up inside the name", {"top/../../escaped", "x"}},
        {"a backslash step up", {"top\\..\\..\\escaped", "x"}},
        {"an absolute name", {outside.toUtf8(), "x"}},
        {"a link out", {"top/link", m_out.path().toUtf8(), true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = Out("evil.zip");
        ASSERT_TRUE(WriteZipArchive(
            archive, {{"top/Entity", ItemDatabase("resources")}, c.member, {"top/link/escaped", "through the link"}}));

        const auto [imported, message] = Import(archive);

        EXPECT_FALSE(imported);
        EXPECT_EQ(message, kNoValid);
        EXPECT_EQ(HandedOver(), QStringList());
        EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"evil.zip"}) << "nothing extracted, nothing escaped";
        EXPECT_FALSE(QFileInfo::exists(outside));
    }
}

// A bomb fills the disk as it is extracted: what the archive lists is
// looked at first, and the extraction stops at what it lists.
TEST_F(DBImportImplTest, AnArchiveTooLargeIsRefusedBeforeAnythingIsExtracted)
{
    const QByteArray entity = ItemDatabase("resources");
    std::vector<ZipMember> manyMembers;
    for (int i = 0; i <= CDBImportImpl::kMaxArchiveMembers; ++i)
        manyMembers.push_back({"top/f" + QByteArray::number(i), QByteArray()});
    const qint64 threeGiB = qint64(3) << 30;
    const struct
    {
        const char* what;
        std::vector<ZipMember> members;
        const char* logged;
    } cases[] = {
        {"more members than an import takes", manyMembers, "holds 10001 members, more than 10000"},
        {"more bytes than an import takes",
         {{"top/EventDB_1", "x", false, threeGiB},
          {"top/EventDB_2", "x", false, threeGiB},
          {"top/EventDB_3", "x", false, threeGiB}},
         "unpacks to 9663676416 bytes"},
        {"a map picture listing more than a picture holds",
         {{"top/Entity", entity}, {"top/map/huge.jpg", "x", false, 400 << 20}},
         "top/map/huge.jpg lists 419430400 bytes, more than 33554432"},
        {"a member unpacking to more than it lists",
         {{"top/Entity", entity, false, 100}},
         "does not unpack whole within the 100 bytes it lists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = Out("big.zip");
        ASSERT_TRUE(WriteZipArchive(archive, c.members));
        LogCapture log;

        const auto [imported, message] = Import(archive);
        const auto [result, error] = RunImport(archive);

        EXPECT_FALSE(imported);
        EXPECT_EQ(message, kNoValid);
        EXPECT_NE(result, 0);
        EXPECT_EQ(error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, kUnreadableArchive}));
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_EQ(HandedOver(), QStringList());
        EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"big.zip"}) << "nothing was extracted";
    }
}

// The archive is unpacked once, the listing's bound keeping that one pass
// safe: no unzip run but one writes the members out.
TEST_F(DBImportImplTest, AnArchiveIsUnpackedOnce)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    ASSERT_FALSE(unzip.isEmpty());
    QTemporaryDir bin;
    const QString calls = bin.filePath("calls");
    {
        QFile wrapper(bin.filePath("unzip"));
        ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
        wrapper.write("#!/bin/sh\necho \"$*\" >> '" + calls.toUtf8() + "'\nexec '" + unzip.toUtf8() + "' \"$@\"\n");
        ASSERT_TRUE(wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    const QString archive = Out("conf.zip");
    ASSERT_TRUE(WriteZipArchive(archive, {{"top/Entity", ItemDatabase("resources")}, {"top/Setup.xml", "<Setup/>"}}));

    const auto [imported, message] = Import(archive);

    qputenv("PATH", path);
    ASSERT_TRUE(imported) << message.toStdString();
    EXPECT_EQ(ItemOf(Data("maintain/handover/Entity")), "resources");
    QStringList unpacking;
    for (const QString& call : QString::fromUtf8(ReadBytes(calls)).split('\n', Qt::SkipEmptyParts)) {
        if (!call.startsWith("-Z"))
            unpacking << call;
    }
    EXPECT_EQ(unpacking, QStringList{"-p archive.zip"});
}

// The import hands the disks' free room in: the archive's file system for
// the extraction, the data directory's for the copies.
TEST_F(DBImportImplTest, AnArchiveUnpackingToMoreThanTheRoomIsRefused)
{
    ASSERT_TRUE(WriteZipArchive(Out("room.zip"), {{"top/Entity", QByteArray(1000, 'e')}, {"top/map/", ""}}));
    const struct
    {
        qint64 room;
        ImportArchiveVerdict verdict;
    } cases[] = {
        {-1, ImportArchiveVerdict::TooLarge},
        {999, ImportArchiveVerdict::TooLarge},
        {1000, ImportArchiveVerdict::Fits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(CDBImportImpl::CheckArchive(m_out.path(), "room.zip", c.room), c.verdict);
    }
    EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"room.zip"}) << "looking extracts nothing";
}

// An archive states its members before it is listed; its listings are read
// only as far as that many names of the longest path take, and a longer name
// is refused. unzip itself refuses names past 4095 bytes (64 KiB ones too).
TEST_F(DBImportImplTest, AnArchiveIsListedOnlyAsFarAsItsNamesMayReach)
{
    const auto name = [](char first, qint64 length) { return "top/" + QByteArray(int(length - 4), first); };
    const qint64 longest = ArchiveTool::kMaxNameBytes;
    const auto many = [&name](qint64 length) {
        std::vector<ZipMember> members;
        for (char first = 'a'; first < 'k'; ++first)
            members.push_back({name(first, length), "x"});
        return members;
    };
    const struct
    {
        const char* what;
        std::vector<ZipMember> members;
        ImportArchiveVerdict verdict;
        const char* logged;  // null: nothing
    } cases[] = {
        {"names of the longest path", many(longest), ImportArchiveVerdict::Fits, nullptr},
        {"a name a byte longer",
         {{name('a', longest), "x"}, {name('b', longest + 1), "y"}},
         ImportArchiveVerdict::Unreadable,
         "holds a member name of 1024 bytes, more than 1023."},
        {"names of the longest unzip lists", many(4095), ImportArchiveVerdict::Unreadable,
         "unzip was stopped: it wrote more than the 16627 bytes it may write"},
        {"names of 64 KiB", many(65000), ImportArchiveVerdict::Unreadable, "filename too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteZipArchive(Out("names.zip"), c.members));
        LogCapture log;
        EXPECT_EQ(CDBImportImpl::CheckArchive(m_out.path(), "names.zip", qint64(1) << 30), c.verdict);
        EXPECT_TRUE(!c.logged || log.Contains(c.logged)) << log.Text();
        EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"names.zip"}) << "looking extracts nothing";
    }
}

// A map picture must decode as the picture its name claims, as a database
// must open; it is handed over with the databases and taken at the next start.
TEST_F(DBImportImplTest, AMapPictureIsCheckedAndTakenInAtTheNextStart)
{
    const QByteArray picture = PictureBytes(64, 48);
    const struct
    {
        const char* what;
        QByteArray content;
        bool imported;
    } cases[] = {
        {"a picture", picture, true},
        {"a text named as a picture", "not a picture", false},
        {"a PNG picture named as a JPEG one", PictureBytes(64, 48, "PNG"), false},
        {"a picture its header makes too large", WithStatedJpegSize(picture, 20000, 20000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Data("maintain")).removeRecursively();
        QDir(Data("map")).removeRecursively();
        const QString archive = Out("maps.zip");
        ASSERT_TRUE(
            WriteZipArchive(archive, {{"top/Entity", ItemDatabase("resources")}, {"top/map/floor.jpg", c.content}}));

        const auto [imported, message] = Import(archive);
        const auto [result, error] = RunImport(archive);

        EXPECT_EQ(imported, c.imported) << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Data("map/floor.jpg"))) << "nothing running is replaced";
        EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"maps.zip"}) << "no extraction folder is left";
        if (!c.imported) {
            EXPECT_EQ(message, kNoValid);
            EXPECT_EQ(error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, kNoValidData}));
            EXPECT_EQ(HandedOver(), QStringList()) << "the sound database is not handed over either";
            continue;
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(HandedOver(), (QStringList{"Entity", "map"}));
        EXPECT_EQ(ReadBytes(Data("maintain/handover/map/floor.jpg")), c.content);

        ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
        EXPECT_EQ(ReadBytes(Data("map/floor.jpg")), c.content);
        EXPECT_EQ(EntriesOf(Data("maintain/handover/map")), QStringList()) << "taken in once";
    }
}

TEST_F(DBImportImplTest, ADamagedArchiveOrDatabaseLeavesTheDatabasesAsTheyWere)
{
    MakeItemDatabase(Data("Entity"), "current resources");
    MakeItemDatabase(Data("System"), "current settings");
    const QByteArray entity = ReadBytes(Data("Entity"));
    const QByteArray system = ReadBytes(Data("System"));
    const QByteArray good = ItemDatabase("imported");
    const QString damagedPath = Out("damaged.db");
    MakeItemDatabase(damagedPath, "damaged");
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(damagedPath.toStdString(), false, std::string());
        ASSERT_TRUE(conn.Execute("CREATE TABLE Filler (Value TEXT)"));
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(conn.Execute("INSERT INTO Filler (Value) VALUES (?)", {std::string(200, 'f')}));
    }
    ASSERT_TRUE(DamageMiddlePage(damagedPath));
    const QByteArray damaged = ReadBytes(damagedPath);
    ASSERT_TRUE(QFile::remove(damagedPath));
    QByteArray wholeArchive;
    {
        const QString scratch = Out("scratch.zip");
        ASSERT_TRUE(WriteZipArchive(scratch, {{"top/System", good}, {"top/Entity", good}}));
        wholeArchive = ReadBytes(scratch);
        ASSERT_TRUE(QFile::remove(scratch));
    }

    const struct
    {
        const char* what;
        std::vector<ZipMember> members;  // none: the bytes below
        QByteArray bytes;
        std::int32_t lastError;
    } cases[] = {
        {"no archive at all", {}, "these are no zip archive", 54},
        {"a cut archive", {}, wholeArchive.left(wholeArchive.size() / 2), 54},
        {"a text in place of a database", {{"top/System", good}, {"top/Entity", "not a database"}}, {}, 53},
        {"a database damaged inside", {{"top/System", good}, {"top/Entity", damaged}}, {}, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = Out("bad.zip");
        if (c.members.empty())
            WriteBytes(archive, c.bytes);
        else
            ASSERT_TRUE(WriteZipArchive(archive, c.members));

        const auto [imported, message] = Import(archive);
        const auto [result, error] = RunImport(archive);

        EXPECT_FALSE(imported);
        EXPECT_EQ(message, kNoValid);
        EXPECT_NE(result, 0);
        EXPECT_EQ(error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, c.lastError}));
        EXPECT_EQ(HandedOver(), QStringList()) << "the sound database is not handed over either";
        EXPECT_EQ(ReadBytes(Data("Entity")), entity);
        EXPECT_EQ(ReadBytes(Data("System")), system);
        EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"bad.zip"}) << "no extraction folder is left";
    }
}

TEST_F(DBImportImplTest, TheEndOfThePathChoosesTheImport)
{
    ASSERT_TRUE(WriteZipArchive(Out("conf.ZIP"), {{"top/Entity", ItemDatabase("resources")}}));
    ASSERT_TRUE(WriteZipArchive(Out("conf.txt"), {{"top/Entity", ItemDatabase("resources")}}));
    ASSERT_TRUE(WriteZipArchive(Out("unknown.zip"), {{"top/readme.txt", "hello"}, {"top/map/plan.png", "png"}}));
    const struct
    {
        QString path;
        const char* message;
    } cases[] = {
        {QString(), ""},
        {Out("conf.ZIP"), kNoValid},
        {Out("conf.txt"), kNoValid},
        {Out("unknown.zip"), kNoValid},
        {Out("missing.db"), kNoValid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto [imported, message] = Import(c.path);
        EXPECT_FALSE(imported);
        EXPECT_EQ(message, c.message);
    }
    EXPECT_EQ(HandedOver(), QStringList());
    EXPECT_EQ(EntriesOf(m_out.path()), (QStringList{"conf.ZIP", "conf.txt", "unknown.zip"}));
}

TEST_F(DBImportImplTest, FilesGoToTheirStepByTheirWholeName)
{
    const QString folder = Out("EventDB and FaceTable exports");
    const QString eventDB = "EventDB_20240301_00000001";
    ASSERT_EQ(eventDB.size(), 25);
    const QByteArray kSettings = EncryptionSettings(kExportingParams);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteZipArchive(folder + "/conf.zip", {{"top/Setup.xml", "<Setup/>"},
                                                       {"top/DESetup.xml", kSettings},
                                                       {"top/System", ItemDatabase("settings")},
                                                       {"top/map/plan.png", "not a database"},
                                                       {"top/" + eventDB.toUtf8(), ItemDatabase("events")}}));

    const auto [imported, message] = Import(folder + "/conf.zip");

    ASSERT_TRUE(imported) << message.toStdString();
    EXPECT_EQ(HandedOver(), (QStringList{"DESetup.xml", eventDB, "Setup.xml", "System"}))
        << "the words in the operator's own folder name make no event database";
    EXPECT_EQ(ReadBytes(Data("maintain/handover/Setup.xml")), "<Setup/>");
    EXPECT_EQ(ReadBytes(Data("maintain/handover/DESetup.xml")), kSettings);
    EXPECT_EQ(ItemOf(Data("maintain/handover/System")), "settings");
}

// unzip would read "conf*.zip" as a pattern and take "confA.zip" too.
TEST_F(DBImportImplTest, OnlyThePickedArchiveIsImportedWhateverItsName)
{
    ASSERT_TRUE(WriteZipArchive(Out("conf*.zip"), {{"top/Entity", ItemDatabase("picked")}}));
    ASSERT_TRUE(WriteZipArchive(Out("confA.zip"), {{"top/System", ItemDatabase("another")}}));

    const auto [imported, message] = Import(Out("conf*.zip"));

    ASSERT_TRUE(imported) << message.toStdString();
    EXPECT_EQ(HandedOver(), QStringList{"Entity"});
    EXPECT_EQ(ItemOf(Data("maintain/handover/Entity")), "picked");
}

TEST_F(DBImportImplTest, TheStorageServerDatabaseIsReplacedWholeOrNotAtAll)
{
    MakeItemDatabase(Out("StorageSvr.db"), "new");
    CDBImportImpl import;
    ASSERT_TRUE(import.ImporteStorageSvrDB(Out("StorageSvr.db")));
    EXPECT_EQ(ItemOf(Data("maintain/StorageSvr.db")), "new");

    EXPECT_FALSE(import.ImporteStorageSvrDB(Out("missing.db")));
    EXPECT_EQ(import.GetLastErrorMsg(), "Failed to replace database, unable to copy database.");
    EXPECT_EQ(ItemOf(Data("maintain/StorageSvr.db")), "new");
}

std::string Encrypted(const std::string& plain, const Foundry::Encrypt::AESParams& params)
{
    std::string stored;
    EXPECT_TRUE(Foundry::Encrypt::Base64AndAESEncode(stored, plain, params));
    return stored;
}

// The one value of the column in the database file; "<none>" when there is none.
std::string ValueOf(const QString& path, const std::string& table, const std::string& column)
{
    Rowkeep::CSQLite3Conn conn;
    conn.Open(path.toStdString(), true, std::string());
    Rowkeep::CSQLite3Recordset rs;
    conn.Execute("SELECT " + column + " FROM " + table + " WHERE " + column + " <> ''", rs);
    return rs.IsEOF() ? "<none>" : rs.GetString(0);
}

// One stored value that an archive carries.
struct CarriedValue
{
    const char* database;
    const char* table;
    const char* column;
    const char* plain;
    bool encrypted;  // else kept in clear, as an access-control device's login may be
};

const CarriedValue kCarriedValues[] = {
    {"System", "User", "Name", "admin", true},
    {"System", "Email", "SMTPUserName", "mailer@example.org", true},
    {"System", "Email", "SMTPPwd", "smtp secret", true},
    {"Entity", "OtherClientUser", "UserName", "wall operator", true},
    {"Entity", "OtherClientUser", "UserPwd", "wall secret", true},
    {"Entity", "StorageServer", "UserName", "archive", true},
    {"Entity", "StorageServer", "UserPwd", "archive secret", true},
    {"Entity", "ACSDevice", "UserName", "door admin", true},
    {"Entity", "ACSDevice", "UserPwd", "door1234", false},
};

// Exported by a client under its own encryption settings, the encrypted
// values are handed over encrypted under this client's, which reads them at
// the next start; a login kept in clear stays so.
TEST_F(DBImportImplTest, EncryptedValuesAreHandedOverUnderThisClientsEncryptionSettings)
{
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    WriteBytes(Data("DESetup.xml"), EncryptionSettings(kExportingParams));
    for (const CarriedValue& value : kCarriedValues) {
        const std::string stored = value.encrypted ? Encrypted(value.plain, kExportingParams) : value.plain;
        ASSERT_TRUE(ExecSql(Data(value.database), std::string("INSERT INTO ") + value.table + " (" + value.column +
                                                      ") VALUES ('" + stored + "')"))
            << value.table << "." << value.column;
    }
    Dataloom::CDBExportOperation exporting(new CDBExportImpl);
    exporting.SetExportedFile(Out("conf.zip"));
    ASSERT_EQ(exporting.Exec(), 0);
    // This data directory now plays the client that imports: none of the rows are its own.
    for (const CarriedValue& value : kCarriedValues)
        ASSERT_TRUE(ExecSql(Data(value.database), std::string("DELETE FROM ") + value.table));
    Foundry::Encrypt::SetAESParams(kImportingParams);

    const auto [result, error] = RunImport(Out("conf.zip"));

    ASSERT_EQ(result, 0);
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    for (const CarriedValue& value : kCarriedValues) {
        const std::string stored = ValueOf(Data(value.database), value.table, value.column);
        std::string plain = stored;
        EXPECT_TRUE(!value.encrypted || Foundry::Encrypt::AESBase64Decode(plain, stored))
            << value.table << "." << value.column << " is not encrypted under this client's settings";
        EXPECT_EQ(plain, value.plain) << value.table << "." << value.column;
    }
}

// What the archive's encrypted values cannot be read with, or a device list
// that is damaged, refuses the archive before anything is handed over, and
// the menu's box says why.
TEST_F(DBImportImplTest, AnArchiveThatCannotBeCarriedWholeHandsNothingOver)
{
    const QString users = Out("System");
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(users.toStdString(), false, std::string());
        ASSERT_TRUE(conn.Execute("CREATE TABLE User (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL DEFAULT '')"));
        ASSERT_TRUE(conn.Execute("INSERT INTO User (ID, Name) VALUES (1, ?)", {Encrypted("admin", kExportingParams)}));
    }
    const Foundry::Encrypt::AESParams kThirdParams{"thirdthirdthirdthirdthirdthird12", "1234567890abcdef"};
    const QByteArray kDeviceList = R"({"format":"corvane-site-state","version":1,"entries":[]})";
    const struct
    {
        const char* what;
        std::vector<ZipMember> members;
        std::int32_t error;
    } cases[] = {
        {"no encryption settings", {{"top/Setup.xml", "<Setup/>"}}, kEncryptedValues},
        {"encryption settings that do not load", {{"top/DESetup.xml", "<DESetup/>"}}, kEncryptedValues},
        {"the settings of another client", {{"top/DESetup.xml", EncryptionSettings(kThirdParams)}}, kEncryptedValues},
        {"a damaged device list",
         {{"top/DESetup.xml", EncryptionSettings(kExportingParams)}, {"top/SiteDeviceState.json", "{\"format\""}},
         kNoValidData},
        {"a device list whose entry is not true or false",
         {{"top/DESetup.xml", EncryptionSettings(kExportingParams)},
          {"top/SiteDeviceState.json",
           R"({"format":"corvane-site-state","version":1,"entries":[{"kind":"deviceAdded","key":"x","value":1}]})"}},
         kNoValidData},
    };
    Foundry::Encrypt::SetAESParams(kImportingParams);
    for (const auto& testCase : cases) {
        std::vector<ZipMember> members = testCase.members;
        members.push_back({"top/System", ReadBytes(users)});
        ASSERT_TRUE(WriteZipArchive(Out("conf.zip"), members)) << testCase.what;

        const auto [result, error] = RunImport(Out("conf.zip"));

        EXPECT_NE(result, 0) << testCase.what;
        EXPECT_EQ(error.code, testCase.error) << testCase.what;
        EXPECT_EQ(HandedOver(), QStringList()) << testCase.what;
        EXPECT_EQ(EntriesOf(m_out.path()), (QStringList{"System", "conf.zip"})) << testCase.what;
    }
    // The same archive with its own settings and a sound device list is taken.
    ASSERT_TRUE(WriteZipArchive(Out("conf.zip"), {{"top/DESetup.xml", EncryptionSettings(kExportingParams)},
                                                  {"top/SiteDeviceState.json", kDeviceList},
                                                  {"top/System", ReadBytes(users)}}));
    EXPECT_EQ(RunImport(Out("conf.zip")).first, 0);
}

// Which devices were added comes with the groups that hold their cameras and
// is laid over this data directory's list at the next start; what the
// devices keep of their own stays this directory's.
TEST_F(DBImportImplTest, TheDeviceListComesWithTheConfigurationAndIsTakenAtTheNextStart)
{
    const QString store = Data("SiteDeviceState.json");
    {
        simsite::CStateStore exported(store.toStdString());
        ASSERT_TRUE(exported.Load());
        ASSERT_TRUE(exported.Put(simsite::device_list::kAddedKind, "warehouse-recorder", true));
        ASSERT_TRUE(exported.Put("ptzPresets", "lobby", "exported presets"));
    }
    Dataloom::CDBExportOperation exporting(new CDBExportImpl);
    exporting.SetExportedFile(Out("conf.zip"));
    ASSERT_EQ(exporting.Exec(), 0);
    simsite::CStateStore live(store.toStdString());
    ASSERT_TRUE(live.Load());
    ASSERT_TRUE(live.ReplaceKind(simsite::device_list::kAddedKind, {{"lobby-recorder", false}}));
    ASSERT_TRUE(live.Put("ptzPresets", "lobby", "own presets"));

    ASSERT_EQ(RunImport(Out("conf.zip")).first, 0);
    EXPECT_TRUE(HandedOver().contains("SiteDeviceState.json"));
    ASSERT_TRUE(live.Load());
    EXPECT_EQ(live.Kind(simsite::device_list::kAddedKind).size(), 1u) << "nothing running is replaced";

    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    ASSERT_TRUE(live.Load());
    const std::map<std::string, Json::Value> added = live.Kind(simsite::device_list::kAddedKind);
    EXPECT_EQ(added, (std::map<std::string, Json::Value>{{"warehouse-recorder", true}}));
    EXPECT_EQ(live.Get("ptzPresets", "lobby"), "own presets");
    EXPECT_FALSE(HandedOver().contains("SiteDeviceState.json")) << "taken once";
}

// Told in the System menu's box after its own text: what was refused, and why.
TEST_F(DBImportImplTest, ARefusedArchiveIsToldWhatWasRefusedAndWhy)
{
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    const QByteArray users = ReadBytes(Data("System"));
    const QByteArray settings = EncryptionSettings(kImportingParams);
    const struct
    {
        const char* what;
        std::vector<ZipMember> members;
        std::int32_t error;
        QString answer;
    } cases[] = {
        {"a member outside its folder",
         {{"top/../escaped", "x"}},
         kNoValidData,
         "The archive is refused: its member top/../escaped would be unpacked outside the folder it is unpacked in."},
        {"a link",
         {{"top/link", m_out.path().toUtf8(), true}},
         kNoValidData,
         "The archive is refused: its member top/link is a link, which could reach outside the folder it is "
         "unpacked in."},
        {"an empty DESetup.xml",
         {{"top/DESetup.xml", ""}},
         kNoValidData,
         "The archive is refused: its top/DESetup.xml is no readable XML file: not well-formed XML: "},
        {"a garbled DESetup.xml",
         {{"top/DESetup.xml", "<DESetup><AESKey>"}},
         kNoValidData,
         "The archive is refused: its top/DESetup.xml is no readable XML file: not well-formed XML: "},
        {"a device list with a null value",
         {{"top/DESetup.xml", settings},
          {"top/SiteDeviceState.json",
           R"({"format":"corvane-site-state","version":1,"entries":[{"kind":"deviceAdded","key":"x","value":null}]})"}},
         kNoValidData,
         "The archive is refused: its device list top/SiteDeviceState.json is damaged: an entry lacks its kind, key "
         "or value."},
        {"a map picture listing more than a picture may hold",
         {{"top/map/floor.jpg", "x", false, Dataloom::DBFiles::kMaxPictureBytes + 1}},
         kUnreadableArchive,
         "The archive is refused: it holds more than an import takes, or unpacks to more than the disks have room "
         "for."},
        {"a damaged database",
         {{"top/DESetup.xml", settings}, {"top/Entity", "no database at all, only text"}},
         kNoValidData,
         "The archive is refused: its database top/Entity is damaged or is no database."},
    };
    Foundry::Encrypt::SetAESParams(kImportingParams);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ZipMember> members = c.members;
        members.push_back({"top/System", users});
        ASSERT_TRUE(WriteZipArchive(Out("conf.zip"), members));

        const Answered answered = RunImportAnswered(Out("conf.zip"));

        EXPECT_NE(answered.result, 0);
        EXPECT_EQ(answered.error, c.error);
        EXPECT_TRUE(answered.answer.startsWith(c.answer)) << answered.answer.toStdString();
        EXPECT_EQ(HandedOver(), QStringList());
    }
}

// Keys that "decrypt" the stored value as far as its padding tells, drawn
// from a seeded generator: about one key in 256 is one.
std::vector<Foundry::Encrypt::AESParams> KeysPassingThePadding(const std::string& stored, std::size_t count)
{
    std::mt19937 random(104);
    std::uniform_int_distribution<int> byte('!', '~');
    std::vector<Foundry::Encrypt::AESParams> keys;
    for (int tries = 0; tries < 100000 && keys.size() < count; ++tries) {
        Foundry::Encrypt::AESParams params{std::string(32, ' '), kExportingParams.iv};
        for (char& c : params.key)
            c = char(byte(random));
        std::string plain;
        if (Foundry::Encrypt::AESBase64Decode(plain, stored, params))
            keys.push_back(params);
    }
    return keys;
}

// Encryption settings the archive's values were not written under are
// refused, this client's own among them, and a key that passes the padding
// by chance as well: by the check the export writes beside the settings,
// or, in an earlier archive without it, by what the values decrypt to.
TEST_F(DBImportImplTest, SettingsTheValuesWereNotWrittenUnderAreRefusedWhateverTheirKey)
{
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    WriteBytes(Data("DESetup.xml"), EncryptionSettings(kExportingParams));
    const std::string admin = Encrypted("a-super", kExportingParams);
    ASSERT_TRUE(ExecSql(Data("System"), "INSERT INTO User (ID, Name) VALUES (1, '" + admin + "')"));
    Dataloom::CDBExportOperation exporting(new CDBExportImpl);
    exporting.SetExportedFile(Out("a.zip"));
    ASSERT_EQ(exporting.Exec(), 0);
    ASSERT_TRUE(ArchiveMembers(Out("a.zip")).contains("ClientConfig/DESetup.check"));
    const std::vector<Foundry::Encrypt::AESParams> lucky = KeysPassingThePadding(admin, 3);
    ASSERT_EQ(lucky.size(), 3u);

    const std::optional<QByteArray> kept = std::nullopt;
    const QByteArray own = EncryptionSettings(kImportingParams);
    Foundry::Encrypt::AESParams otherIv = kExportingParams;
    otherIv.iv[0] = char(otherIv.iv[0] ^ 1);
    struct Case
    {
        std::string what;
        std::map<QByteArray, std::optional<QByteArray>> changed;
        int result;
    };
    std::vector<Case> cases = {
        {"as exported", {}, 0},
        {"this client's own settings beside the check", {{"DESetup.xml", own}}, 1},
        {"this client's own settings, no check as in an earlier archive",
         {{"DESetup.xml", own}, {"DESetup.check", kept}},
         1},
        // A's value then decrypts to "`-super", which reads as text: only
        // the check tells.
        {"A's key with an IV one bit apart, beside the check", {{"DESetup.xml", EncryptionSettings(otherIv)}}, 1},
    };
    for (const Foundry::Encrypt::AESParams& params : lucky) {
        cases.push_back(
            {"a key passing the padding beside the check", {{"DESetup.xml", EncryptionSettings(params)}}, 1});
        cases.push_back({"a key passing the padding, no check",
                         {{"DESetup.xml", EncryptionSettings(params)}, {"DESetup.check", kept}},
                         1});
    }
    Foundry::Encrypt::SetAESParams(kImportingParams);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(Data("maintain")).removeRecursively());
        ASSERT_TRUE(RewriteZipArchive(Out("a.zip"), Out("conf.zip"), c.changed));

        const Answered answered = RunImportAnswered(Out("conf.zip"));

        EXPECT_EQ(answered.result, c.result);
        if (c.result == 0)
            continue;
        EXPECT_EQ(answered.error, kEncryptedValues);
        EXPECT_EQ(HandedOver(), QStringList());
    }
}

// The next start decrypts the client configuration's encrypted values with
// the archive's settings: one that does not decrypt refuses the archive at
// the import, not at the start. A cloud application value is bytes of any
// kind, the legacy camera database's password is text.
TEST_F(DBImportImplTest, AClientConfigurationValueThatDoesNotDecryptIsRefusedAtTheImport)
{
    using Config = Dataloom::CClientConfigManager;
    const Foundry::Encrypt::AESParams kThirdParams{"thirdthirdthirdthirdthirdthird12", "1234567890abcdef"};
    std::string cloudBytes(36, '\0');
    for (std::size_t i = 0; i < cloudBytes.size(); ++i)
        cloudBytes[i] = char(i * 7);
    const struct
    {
        const char* what;
        Config::ConfigKey key;
        std::string plain;
        Foundry::Encrypt::AESParams writtenWith;
        int result;
    } cases[] = {
        {"a cloud value under the archive's settings", Config::SkyletOpenSDKApp1, cloudBytes, kExportingParams, 0},
        {"a cloud value under other settings", Config::SkyletOpenSDKApp1, cloudBytes, kThirdParams, 1},
        {"the camera database's password under the archive's settings", Config::TesselDatabasePassword, "tessel",
         kExportingParams, 0},
        {"the camera database's password under other settings", Config::TesselDatabasePassword, "tessel", kThirdParams,
         1},
    };
    WriteBytes(Data("DESetup.xml"), EncryptionSettings(kExportingParams));
    Foundry::Encrypt::SetAESParams(kImportingParams);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(Data("maintain")).removeRecursively());
        const QByteArray key = Config::GetKeyName(c.key).toUtf8();
        WriteBytes(Data("Setup.xml"), "<Setup Version=\"2.8.0.0\"><" + key + "><Value>" +
                                          QByteArray::fromStdString(Encrypted(c.plain, c.writtenWith)) + "</Value></" +
                                          key + "></Setup>");
        Dataloom::CDBExportOperation exporting(new CDBExportImpl);
        exporting.SetExportedFile(Out("conf.zip"));
        ASSERT_EQ(exporting.Exec(), 0);

        const Answered answered = RunImportAnswered(Out("conf.zip"));

        EXPECT_EQ(answered.result, c.result);
        EXPECT_EQ(HandedOver().contains("Setup.xml"), c.result == 0);
        EXPECT_EQ(answered.error, c.result == 0 ? 0 : kEncryptedValues);
    }
}

// An account's password is a digest in this edition and encrypted in the
// recorder edition: the encrypted one is carried, a digest stays as it is,
// even one whose text passes the padding of the archive's key.
TEST_F(DBImportImplTest, AnAccountsPasswordIsCarriedWhereItIsEncryptedAndKeptOtherwise)
{
    std::string luckyDigest;
    for (int i = 0; i < 100000 && luckyDigest.empty(); ++i) {
        std::string digest;
        std::string plain;
        ASSERT_TRUE(Foundry::Encrypt::Sha256AndBase64(digest, "password " + std::to_string(i), 1));
        if (Foundry::Encrypt::AESBase64Decode(plain, digest, kExportingParams))
            luckyDigest = digest;
    }
    ASSERT_FALSE(luckyDigest.empty());
    const struct
    {
        const char* what;
        std::string stored;
        std::string plain;  // empty: kept as it is
    } cases[] = {
        {"the recorder edition's password", Encrypted("recorder secret", kExportingParams), "recorder secret"},
        {"a stored digest", "pbkdf2-sha256$150000$c2FsdA==$aGFzaA==", ""},
        {"an earlier digest passing the padding", luckyDigest, ""},
    };
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    WriteBytes(Data("DESetup.xml"), EncryptionSettings(kExportingParams));
    int id = 0;
    for (const auto& c : cases)
        ASSERT_TRUE(ExecSql(Data("System"), "INSERT INTO User (ID, Name, Password) VALUES (" + std::to_string(++id) +
                                                ", '" + Encrypted("user", kExportingParams) + "', '" + c.stored +
                                                "')"));
    Dataloom::CDBExportOperation exporting(new CDBExportImpl);
    exporting.SetExportedFile(Out("conf.zip"));
    ASSERT_EQ(exporting.Exec(), 0);
    Foundry::Encrypt::SetAESParams(kImportingParams);

    ASSERT_EQ(RunImport(Out("conf.zip")).first, 0);

    id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rowkeep::CSQLite3Conn conn;
        conn.Open(Data("maintain/handover/System").toStdString(), true, std::string());
        Rowkeep::CSQLite3Recordset rs;
        conn.Execute("SELECT Password FROM User WHERE ID = " + std::to_string(++id), rs);
        ASSERT_FALSE(rs.IsEOF());
        std::string plain;
        if (c.plain.empty()) {
            EXPECT_EQ(rs.GetString(0), c.stored);
        } else {
            EXPECT_TRUE(Foundry::Encrypt::AESBase64Decode(plain, rs.GetString(0), kImportingParams));
            EXPECT_EQ(plain, c.plain);
        }
    }
}

// A database of the archive that cannot be written where it was unpacked is
// a fault of the disk, told with the file and the cause, not of the
// encryption settings.
TEST_F(DBImportImplTest, ADatabaseTheCarryCannotWriteIsToldAsADiskFault)
{
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    ASSERT_TRUE(ExecSql(Data("System"),
                        "INSERT INTO User (ID, Name) VALUES (1, '" + Encrypted("admin", kExportingParams) + "')"));
    ASSERT_TRUE(WriteZipArchive(Out("conf.zip"), {{"top/DESetup.xml", EncryptionSettings(kExportingParams)},
                                                  {"top/System", ReadBytes(Data("System"))}}));
    const QString kStart = "The archive's database top/System cannot be carried over on this disk: ";
    const QString kEnd = ". Nothing was imported; make room on the disk or mend it, then import again.";
    const struct
    {
        const char* what;
        FaultyDisk::Fault fault;
        QString cause;
    } cases[] = {
        {"a full disk", FaultyDisk::Fault::Full, "database or disk is full"},
        {"a full disk at the commit", FaultyDisk::Fault::FullAtCommit,
         "it cannot be written: database or disk is full"},
        {"a journal that cannot be written", FaultyDisk::Fault::JournalWriteError, "disk I/O error"},
        {"a file the system will not let be written", FaultyDisk::Fault::ReadOnly,
         "attempt to write a readonly database"},
    };
    Foundry::Encrypt::SetAESParams(kImportingParams);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FaultyDisk disk;
        disk.Set(c.fault);

        const Answered answered = RunImportAnswered(Out("conf.zip"));

        disk.Set(FaultyDisk::Fault::None);
        EXPECT_NE(answered.result, 0);
        EXPECT_EQ(answered.error, kDiskFault);
        EXPECT_TRUE(answered.answer.startsWith(kStart)) << answered.answer.toStdString();
        EXPECT_TRUE(answered.answer.contains(c.cause)) << answered.answer.toStdString();
        EXPECT_TRUE(answered.answer.endsWith(kEnd)) << answered.answer.toStdString();
        EXPECT_EQ(HandedOver(), QStringList());
    }
}

// An archive of an earlier version brings no device list: the answer says
// what stays of this client's and what the groups may then hold.
TEST_F(DBImportImplTest, AnArchiveWithoutADeviceListIsToldSo)
{
    const QString kNoDeviceList =
        "The archive holds no device list (an archive of an earlier version holds none): this "
        "client's devices stay as they are, and the imported groups may hold cameras of "
        "devices it does not list. Add those devices again in Device Management.";
    const QByteArray kDeviceList = R"({"format":"corvane-site-state","version":1,"entries":[]})";
    const struct
    {
        const char* what;
        std::vector<ZipMember> members;
        QString answer;
    } cases[] = {
        {"with a device list",
         {{"top/Entity", ItemDatabase("resources")}, {"top/SiteDeviceState.json", kDeviceList}},
         ""},
        {"without", {{"top/Entity", ItemDatabase("resources")}}, kNoDeviceList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteZipArchive(Out("conf.zip"), c.members));

        const Answered answered = RunImportAnswered(Out("conf.zip"));

        EXPECT_EQ(answered.result, 0);
        EXPECT_EQ(answered.answer, c.answer);
    }
}

}  // namespace db_import_impl_test
}  // namespace corvane::test
