#include "controller/DBOperation/DBExportImpl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <json/value.h>

#include "DBTransferFiles.h"
#include "Dataloom/DBExportOperation.h"
#include "Rowkeep/SQLite3Conn.h"
#include "SimulatedSite/DeviceList.h"
#include "SimulatedSite/StateStore.h"
#include "libFoundry/Error.h"
#include "support/FileMode.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace db_export_impl_test {

QString Sized(const char* prefix, int length)
{
    QString name = QLatin1String(prefix);
    return name + QString(length - name.size(), QLatin1Char('x'));
}

class DBExportImplTest : public DBTransferTest
{
protected:
    static int Export(const QString& archive)
    {
        Dataloom::CDBExportOperation operation(new CDBExportImpl);
        operation.SetExportedFile(archive);
        return operation.Exec();
    }

    // The members below the archive's one top folder, which must be named
    // plainly "ClientConfig", never after the working folder.
    static QStringList MembersBelowTop(const QString& archive)
    {
        const QString top = QStringLiteral("ClientConfig/");
        QStringList below;
        for (const QString& member : ArchiveMembers(archive)) {
            EXPECT_TRUE(member.startsWith(top)) << member.toStdString();
            below.append(member.mid(top.size()));
        }
        return below;
    }

    // Extracts the archive into a folder of its own; the folder's top entry.
    QString Extract(const QString& archive)
    {
        const QString into = Out("extracted");
        QProcess unzip;
        unzip.start("unzip", {"-q", archive, "-d", into});
        EXPECT_TRUE(unzip.waitForFinished() && unzip.exitCode() == 0);
        return into + "/" + EntriesOf(into).value(0) + "/";
    }
};

TEST_F(DBExportImplTest, AnArchiveHoldsTheClientsDataUnderOneTopFolder)
{
    MakeItemDatabase(Data("Entity"), "resources");
    MakeItemDatabase(Data("System"), "settings");
    MakeItemDatabase(Data("Local"), "logs");
    MakeItemDatabase(Data("AlarmHost"), "device database");
    MakeItemDatabase(Data("EventLinkage"), "linkage");
    for (int length : {24, 25, 26})
        MakeItemDatabase(Data(Sized("EventDB", length)), "events");
    for (int length : {22, 23})
        MakeItemDatabase(Data(Sized("FaceTable", length)), "faces");
    WriteBytes(Data("Setup.xml"), "<Setup/>");
    WriteBytes(Data("DESetup.xml"), "<DESetup/>");
    WriteBytes(Data("WidgetLayout/CustomWidgetLayout.xml"), "<Layout/>");
    WriteBytes(Data("map/floor.jpg"), "floor");
    WriteBytes(Data("map/level/2.jpg"), "second");
    const QString archive = Out("conf.zip");

    ASSERT_EQ(Export(archive), 0);

    QStringList expected{"",
                         "CustomWidgetLayout.xml",
                         "DESetup.xml",
                         "Entity",
                         Sized("EventDB", 25),
                         "EventLinkage",
                         Sized("FaceTable", 23),
                         "Setup.xml",
                         "SiteDeviceState.json",
                         "System",
                         "map/",
                         "map/floor.jpg",
                         "map/level/",
                         "map/level/2.jpg"};
    expected.sort();
    QStringList members = MembersBelowTop(archive);
    members.sort();
    EXPECT_EQ(members, expected) << "never \"Local\", the device databases or odd-sized event and face tables";
    EXPECT_EQ(EntriesOf(m_out.path()), QStringList{"conf.zip"}) << "the working folder is gone";
    EXPECT_EQ(FileMode(archive), kOwnerReadWrite) << "it holds password digests and keys";
    for (const char* database : {"Entity", "System", "EventLinkage"})
        EXPECT_EQ(ArchiveMemberMode(archive, QStringLiteral("ClientConfig/") + database), "-rw-------")
            << database << " is unpacked for its owner alone";

    const QString top = Extract(archive);
    EXPECT_EQ(ItemOf(top + "Entity"), "resources");
    EXPECT_EQ(ItemOf(top + "System"), "settings");
    EXPECT_EQ(ItemOf(top + "EventLinkage"), "linkage");
    EXPECT_EQ(ReadBytes(top + "CustomWidgetLayout.xml"), "<Layout/>");
    EXPECT_EQ(ReadBytes(top + "map/level/2.jpg"), "second");
}

// Without a map folder or a device store the archive holds an empty map
// folder and a device list of no device, so that an import tells it from an
// archive of an earlier version, which holds none.
TEST_F(DBExportImplTest, WithoutMapsOrDevicesTheArchiveHoldsAnEmptyFolderAndList)
{
    MakeItemDatabase(Data("Entity"), "resources");
    const QString archive = Out("conf.zip");

    ASSERT_EQ(Export(archive), 0);

    EXPECT_EQ(MembersBelowTop(archive), (QStringList{"", "Entity", "SiteDeviceState.json", "map/"}));
    const std::string list = (Extract(archive) + "SiteDeviceState.json").toStdString();
    EXPECT_EQ(simsite::device_list::Check(list), "");
    std::map<std::string, Json::Value> added;
    std::string problem;
    simsite::CStateStore::ReadKind(list, simsite::device_list::kAddedKind, added, problem);
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(QFileInfo::exists(Data("SiteDeviceState.json"))) << "the client's own store is not made";
}

// Rows the client has committed may still lie in the write-ahead log beside
// the file: a copy of the file alone would lose them.
TEST_F(DBExportImplTest, ALiveDatabaseIsExportedAsItsConnectionsCommittedIt)
{
    Rowkeep::CSQLite3Conn live;
    live.Open(Data("Entity").toStdString(), false, std::string());
    Rowkeep::CSQLite3Recordset mode;
    ASSERT_TRUE(live.Execute("PRAGMA journal_mode=WAL", mode));
    ASSERT_TRUE(live.Execute("PRAGMA wal_autocheckpoint=0"));
    ASSERT_TRUE(live.Execute("CREATE TABLE Item (Value TEXT)"));
    ASSERT_TRUE(live.Execute("INSERT INTO Item (Value) VALUES ('committed')"));
    ASSERT_TRUE(live.Begin());
    ASSERT_TRUE(live.Execute("UPDATE Item SET Value = 'not yet committed'"));
    ASSERT_TRUE(QFile::copy(Data("Entity"), Out("plain-copy")));
    ASSERT_EQ(ItemOf(Out("plain-copy")), "") << "the file alone lacks the committed row";
    const QString archive = Out("conf.zip");

    ASSERT_EQ(Export(archive), 0);
    live.Rollback();

    EXPECT_EQ(ItemOf(Extract(archive) + "Entity"), "committed");
}

TEST_F(DBExportImplTest, AnEarlierArchiveIsReplacedAndOneThatCannotBeRemovedFailsTheExport)
{
    MakeItemDatabase(Data("Entity"), "resources");
    WriteBytes(Out("conf.zip"), "an earlier archive");

    ASSERT_EQ(Export(Out("conf.zip")), 0);
    EXPECT_EQ(MembersBelowTop(Out("conf.zip")), (QStringList{"", "Entity", "SiteDeviceState.json", "map/"}));

    ASSERT_TRUE(QDir().mkpath(Out("folder.zip/inside")));
    EXPECT_NE(Export(Out("folder.zip")), 0);
    EXPECT_EQ(EntriesOf(m_out.path()), (QStringList{"conf.zip", "folder.zip"})) << "no working folder was made";
    EXPECT_EQ(EntriesOf(Out("folder.zip")), QStringList{"inside"});
}

TEST_F(DBExportImplTest, APathTooLongFailsTheExportAndLeavesNothingBehind)
{
    MakeItemDatabase(Data("Entity"), "resources");
    WriteBytes(Data("Setup.xml"), "<Setup/>");
    // 245 bytes leave room for the working folder but not for the files in
    // it; 258 not even for the folder.
    for (int length : {245, 258}) {
        SCOPED_TRACE(length);
        QString folder = m_out.path() + "/" + QString::number(length);
        while (folder.size() < length - 110)
            folder += "/" + QString(100, QLatin1Char('d'));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString archive = folder + "/" + QString(length - folder.size() - 5, QLatin1Char('a')) + ".zip";
        ASSERT_EQ(archive.toUtf8().size(), length);
        LogCapture log;

        EXPECT_NE(Export(archive), 0);

        EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, 52}));
        EXPECT_TRUE(log.Contains("INFO Torq The file path is too long. The file path is [" + folder.toStdString()))
            << log.Text();
        EXPECT_EQ(EntriesOf(folder), QStringList());
    }
}

TEST_F(DBExportImplTest, AnArchiverThatCannotBeRunFailsTheExportAndLeavesNothingBehind)
{
    MakeItemDatabase(Data("Entity"), "resources");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", Out("no-programs").toUtf8());

    const int result = Export(Out("conf.zip"));
    qputenv("PATH", path);

    EXPECT_NE(result, 0);
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, 52}));
    EXPECT_EQ(EntriesOf(m_out.path()), QStringList());
}

// zip gives its archive the usual mode (readable by all) once it is whole: the
// archive of password digests and keys is never in a folder others may
// enter while it is so, though the operator's folder for it is open to all.
TEST_F(DBExportImplTest, TheArchiveIsNeverOpenToOthersOnItsWay)
{
    MakeItemDatabase(Data("System"), "settings");
    const QString shared = Out("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::permissions(shared) | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup));
    // A zip that notes, as it ends, the modes of what it wrote and of the folder it lies in.
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    ASSERT_FALSE(zip.isEmpty());
    const QString programs = Out("programs");
    const QString noted = Out("noted");
    const QString script = QStringLiteral(
        "#!/bin/sh\n\"%1\" \"$@\" || exit $?\n"
        "stat -c %a \"$2\" \"$(dirname \"$2\")\" > \"%2\"\n");
    WriteBytes(programs + "/zip", script.arg(zip, noted).toUtf8());
    ASSERT_TRUE(QFile::setPermissions(programs + "/zip", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", programs.toUtf8() + ':' + path);

    const int result = Export(shared + "/conf.zip");
    qputenv("PATH", path);

    ASSERT_EQ(result, 0);
    const QStringList modes = QString::fromLatin1(ReadBytes(noted)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(modes.size(), 2) << ReadBytes(noted).toStdString();
    EXPECT_TRUE(modes[0].endsWith("00") || modes[1].endsWith("00"))
        << "the archive, mode " << modes[0].toStdString() << ", lay in a folder of mode " << modes[1].toStdString();
    EXPECT_EQ(FileMode(shared + "/conf.zip"), kOwnerReadWrite);
    EXPECT_EQ(EntriesOf(shared), QStringList{"conf.zip"});
}

TEST(IsFilePathValidTest, AtMost260Bytes)
{
    LogCapture log;
    const std::string longest(260, 'p');
    EXPECT_TRUE(IsFilePathValid(longest));
    EXPECT_TRUE(IsFilePathValid(std::string()));
    EXPECT_FALSE(log.Contains("too long"));

    Foundry::Error::SetLastError({});
    EXPECT_FALSE(IsFilePathValid(longest + "p"));
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceClient, 52}));
    EXPECT_TRUE(log.Contains("INFO Torq The file path is too long. The file path is [" + longest + "p]."));
}

}  // namespace db_export_impl_test
}  // namespace corvane::test
