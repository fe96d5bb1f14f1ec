#include "support/EarlierDatabase.h"

#include "support/BuildPaths.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvane::test {

namespace {

struct EarlierTable
{
    const char* name;
    const char* columns;
    // Only from 1.0.3.0 on; empty when the table has none such.
    const char* laterColumns;
};

const EarlierTable kNetSysTables[] = {
    {"Users", "UserID INTEGER PRIMARY KEY, UserName TEXT, PasswordDigest TEXT, UserLevel INTEGER, LoginCount INTEGER",
     ""},
    {"Groups", "GroupID INTEGER PRIMARY KEY, GroupName TEXT, ParentID INTEGER, SortNo INTEGER", ""},
    {"Devices",
     "DeviceID INTEGER PRIMARY KEY, DeviceName TEXT, DeviceType INTEGER, Address TEXT, Port INTEGER, "
     "LoginName TEXT, EncryptedPassword TEXT, ChannelCount INTEGER",
     ""},
    {"Cameras", "CameraID INTEGER PRIMARY KEY, DeviceID INTEGER, GroupID INTEGER, ChannelNo INTEGER, CameraName TEXT",
     ", StreamType INTEGER NOT NULL DEFAULT 0"},
    {"Logs",
     "LogID INTEGER PRIMARY KEY, LogKind INTEGER, LogType INTEGER, LogTime TEXT, UserName TEXT, DeviceName TEXT",
     ", Detail TEXT NOT NULL DEFAULT ''"},
    {"Maps", "MapID INTEGER PRIMARY KEY, MapName TEXT, PictureFile TEXT", ""},
    {"Views", "ViewID INTEGER PRIMARY KEY, ViewName TEXT, WindowCount INTEGER", ""},
};

const EarlierTable kResourceSysTables[] = {
    {"Decoders",
     "DecoderID INTEGER PRIMARY KEY, DecoderName TEXT, Address TEXT, Port INTEGER, LoginName TEXT, "
     "EncryptedPassword TEXT, OutputCount INTEGER",
     ""},
    {"TVWalls", "WallID INTEGER PRIMARY KEY, WallName TEXT, RowCount INTEGER, ColumnCount INTEGER", ""},
    {"WallScreens",
     "ScreenID INTEGER PRIMARY KEY, WallID INTEGER, DecoderID INTEGER, OutputNo INTEGER, Position INTEGER", ""},
};

struct DbCloser
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

DbHandle OpenEarlier(const QString& path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "Cannot open " << path.toStdString();
    return DbHandle(db);
}

bool RunEarlierSql(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    ADD_FAILURE() << sql << ": " << (message ? message : "failed");
    sqlite3_free(message);
    return false;
}

// "1.0.2.0" as the four numbers of an SQL values list.
std::string VersionValues(const std::string& version)
{
    std::string values = version;
    std::replace(values.begin(), values.end(), '.', ',');
    return values;
}

bool IsBefore103(const std::string& version)
{
    return version < "1.0.3.0";  // the fixtures use single-digit parts
}

template <std::size_t N>
void WriteEarlier(const QString& path, const char* kind, const std::string& version, const EarlierTable (&tables)[N],
                  const std::vector<std::string>& leftOut)
{
    QFile::remove(path);
    DbHandle db = OpenEarlier(path);
    std::string sql =
        "CREATE TABLE Version (Kind TEXT PRIMARY KEY, Major INTEGER, Minor INTEGER, Build INTEGER, Revision INTEGER);"
        "INSERT INTO Version VALUES ('" +
        std::string(kind) + "', " + VersionValues(version) + ");";
    for (const EarlierTable& table : tables) {
        if (std::find(leftOut.begin(), leftOut.end(), table.name) != leftOut.end())
            continue;
        sql += std::string("CREATE TABLE ") + table.name + " (" + table.columns +
               (IsBefore103(version) ? "" : table.laterColumns) + ");";
    }
    RunEarlierSql(db.get(), sql);
}

}  // namespace

void WriteEarlierNetSys(const QString& path, const std::string& version, const std::vector<std::string>& leftOut)
{
    WriteEarlier(path, "NetSys", version, kNetSysTables, leftOut);
}

void WriteEarlierResourceSys(const QString& path, const std::string& version, const std::vector<std::string>& leftOut)
{
    WriteEarlier(path, "ResourceSys", version, kResourceSysTables, leftOut);
}

void AddEarlierNetSysSample(const QString& path)
{
    ExecSql(path,
            "INSERT INTO Users VALUES (1, 'admin', 'digest-a', 0, 7), (2, 'night', 'digest-n', 2, 1);"
            "INSERT INTO Groups VALUES (10, 'Lobby', -1, 0), (11, 'Yard', -1, 1);"
            "INSERT INTO Devices VALUES (20, 'Gate NVR', 0, '10.0.0.20', 8000, 'operator', 'c2VjcmV0', 2),"
            " (21, 'Wall Decoder', 1, '10.0.0.21', 8001, 'wall', 'd2FsbA==', 4);"
            "INSERT INTO Cameras (CameraID, DeviceID, GroupID, ChannelNo, CameraName) VALUES"
            " (30, 20, 10, 1, 'Lobby Door'), (31, 20, 11, 2, 'Yard East');"
            "INSERT INTO Logs (LogID, LogKind, LogType, LogTime, UserName, DeviceName) VALUES"
            " (40, 0, 802, '2019-05-01 08:00:00', 'admin', 'Gate NVR'),"
            " (41, 1, 3, '2019-05-01 09:00:00', 'night', 'Gate NVR'),"
            " (42, 2, 1, '2019-05-01 10:00:00', 'admin', '');"
            "INSERT INTO Maps VALUES (50, 'Site Plan', 'site.jpg');"
            "INSERT INTO Views VALUES (60, 'Entrances', 9);");
}

void AddEarlierResourceSysSample(const QString& path)
{
    ExecSql(path,
            "INSERT INTO Decoders VALUES (70, 'Hall Decoder', '10.0.0.70', 8000, 'hall', 'aGFsbA==', 8);"
            "INSERT INTO TVWalls VALUES (80, 'Control Room', 2, 3);"
            "INSERT INTO WallScreens VALUES (90, 80, 70, 1, 4);");
}

void AddEarlierBulkRows(const QString& path, int cameras, int logs)
{
    DbHandle db = OpenEarlier(path);
    RunEarlierSql(db.get(),
                  "BEGIN; INSERT INTO Users VALUES (1, 'admin', 'digest-a', 0, 1), (2, 'night', 'digest-n', 2, 1);"
                  "INSERT INTO Groups VALUES (1, 'All', -1, 0);"
                  "INSERT INTO Devices VALUES (1, 'Recorder', 0, '10.0.0.1', 8000, 'operator', 'c2VjcmV0', 4096);");
    sqlite3_stmt* camera = nullptr;
    sqlite3_prepare_v2(db.get(),
                       "INSERT INTO Cameras (CameraID, DeviceID, GroupID, ChannelNo, CameraName) "
                       "VALUES (?, 1, 1, ?, 'Camera ' || ?)",
                       -1, &camera, nullptr);
    for (int id = 1; id <= cameras; ++id) {
        sqlite3_bind_int(camera, 1, id);
        sqlite3_bind_int(camera, 2, id);
        sqlite3_bind_int(camera, 3, id);
        sqlite3_step(camera);
        sqlite3_reset(camera);
    }
    sqlite3_finalize(camera);
    sqlite3_stmt* log = nullptr;
    sqlite3_prepare_v2(db.get(),
                       "INSERT INTO Logs (LogID, LogKind, LogType, LogTime, UserName, DeviceName) "
                       "VALUES (?, ?, 1, '2019-05-01 08:00:00', ?, 'Recorder')",
                       -1, &log, nullptr);
    for (int id = 1; id <= logs; ++id) {
        sqlite3_bind_int(log, 1, id);
        sqlite3_bind_int(log, 2, id % 3);
        sqlite3_bind_text(log, 3, id % 2 ? "admin" : "night", -1, SQLITE_STATIC);
        sqlite3_step(log);
        sqlite3_reset(log);
    }
    sqlite3_finalize(log);
    RunEarlierSql(db.get(), "COMMIT");
}

QString ShippedBenchmark(const QString& name)
{
    return QFileInfo(ClientExecutable()).absolutePath() + QStringLiteral("/maintain/") + name +
           QStringLiteral(".benchmark");
}

bool CopyShippedBenchmarks(const QString& programDir)
{
    const QDir shipped = QFileInfo(ShippedBenchmark(QStringLiteral("Entity"))).dir();
    const QDir target(programDir);
    if (!target.mkpath(QStringLiteral("maintain")))
        return false;
    for (const QString& name : shipped.entryList({QStringLiteral("*.benchmark")}, QDir::Files)) {
        const QString copy = target.filePath(QStringLiteral("maintain/") + name);
        QFile::remove(copy);
        if (!QFile::copy(shipped.filePath(name), copy))
            return false;
    }
    return true;
}

bool ExecSql(const QString& path, const std::string& sql)
{
    DbHandle db = OpenEarlier(path, SQLITE_OPEN_READWRITE);
    return RunEarlierSql(db.get(), sql);
}

std::string QueryText(const QString& path, const std::string& sql)
{
    DbHandle db = OpenEarlier(path, SQLITE_OPEN_READONLY);
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.get());
        return text;
    }
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return text;
}

long long QueryNumber(const QString& path, const std::string& sql)
{
    return std::atoll(QueryText(path, sql).c_str());
}

}  // namespace corvane::test
