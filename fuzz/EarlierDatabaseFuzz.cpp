// A database of the earlier client, upgraded as a start ("NetSys.db",
// "ResourceSys.db" in the data directory) or an import picks it: the input is
// the database file itself when it starts as one, else SQL that makes it in a
// fresh file (table, index, view and trigger statements, rows and selects
// only, within small limits). A database that holds a "Decoders" table is the
// resource database; an input of even length is upgraded in full. Nothing is
// lost on the way: the earlier file is unchanged and keeps its name (the
// start moves it aside once the targets are handed over), no building copy
// or work copy is left, and a failed upgrade leaves the targets of an
// earlier upgrade as they were.

#include <cstring>
#include <map>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FuzzFixtures.h"
#include "FuzzSupport.h"
#include "controller/DBOperation/EarlierVersion.h"

namespace {

using corvane::CDBUpdateEarlierVersion;

const char kSqliteHeader[] = "SQLite format 3";
// What the SQL may build: far more than the upgrade's own rows need.
constexpr int kMostBytesOfAValue = 1 << 16;
constexpr int kMostSteps = 1 << 20;

// The targets an upgrade builds; each starts as an earlier one of its own.
const char* const kTargets[] = {"Entity", "System", "Local", "EncodeDevice", "DecodeDevice", "Emap", "MainView",
                                "TVWall"};

int AllowBuilding(void* /*user*/, int action, const char* /*a*/, const char* /*b*/, const char* /*c*/,
                  const char* /*d*/)
{
    switch (action) {
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_VIEW:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
        case SQLITE_READ:
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE:
        case SQLITE_TRANSACTION:
        case SQLITE_DROP_TABLE:
            return SQLITE_OK;
        default:
            return SQLITE_DENY;
    }
}

// Called every kStepsACall steps of the SQL.
constexpr int kStepsACall = 1000;

int StopLongRuns(void* calls)
{
    return ++*static_cast<int*>(calls) > kMostSteps / kStepsACall ? 1 : 0;
}

// Runs the SQL into a new database file; what fails is left as far as it came.
void BuildDatabase(const QString& path, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) == SQLITE_OK) {
        int calls = 0;
        sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMostBytesOfAValue);
        sqlite3_set_authorizer(db, &AllowBuilding, nullptr);
        sqlite3_progress_handler(db, kStepsACall, &StopLongRuns, &calls);
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

bool HasTable(const QString& path, const char* table)
{
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", -1, &statement,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
            found = sqlite3_step(statement) == SQLITE_ROW;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Maintain()
{
    return corvane_fuzz::ScratchDir() + QStringLiteral("/maintain/");
}

// The earlier targets, each with its own bytes.
std::map<QString, QByteArray> PlaceEarlierTargets()
{
    std::map<QString, QByteArray> targets;
    for (const char* name : kTargets) {
        const QByteArray bytes = QByteArray("earlier ") + name;
        corvane_fuzz::PutFile(QStringLiteral("maintain/") + QLatin1String(name), bytes);
        targets[QLatin1String(name)] = bytes;
    }
    return targets;
}

void CheckLeftovers(const QString& workName)
{
    const QDir maintain(Maintain());
    if (!maintain.entryList({QStringLiteral("*.building*")}, QDir::Files | QDir::Hidden).isEmpty())
        corvane_fuzz::Fail(QStringLiteral("a building copy was left behind"));
    if (maintain.exists(workName) || maintain.exists(workName + QStringLiteral(".work")))
        corvane_fuzz::Fail(QStringLiteral("the work copy was left behind"));
}

void CheckSource(const QString& source, const QByteArray& before)
{
    const QFileInfo info(source);
    const QStringList aside = info.dir().entryList({info.fileName() + QStringLiteral(".bak.*")}, QDir::Files);
    if (Bytes(source) != before || !aside.isEmpty())
        corvane_fuzz::Fail(QStringLiteral("the earlier database was changed or moved"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (corvane_fuzz::UseBuiltBenchmarks(), true);
    static_cast<void>(ready);
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const bool file = input.startsWith(QByteArray(kSqliteHeader, sizeof kSqliteHeader));
    QString source = corvane_fuzz::PutInput(QStringLiteral("earlier.db"), data, file ? size : 0);
    if (!file) {
        QFile::remove(source);
        BuildDatabase(source, input);
    }
    const bool resource = HasTable(source, "Decoders");
    const QString named = corvane_fuzz::ScratchDir() + (resource ? QStringLiteral("/ResourceSys.db")
                                                                 : QStringLiteral("/NetSys.db"));
    if (!QFile::rename(source, named))
        return 0;
    source = named;
    const bool full = size % 2 == 0;
    const QByteArray before = Bytes(source);
    const std::map<QString, QByteArray> earlier = PlaceEarlierTargets();
    QString error;
    const bool upgraded = resource ? CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(error, source, full)
                                   : CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, source, full);
    CheckLeftovers(QFileInfo(source).fileName());
    CheckSource(source, before);
    if (upgraded)
        return 0;
    if (error.isEmpty())
        corvane_fuzz::Fail(QStringLiteral("a failed upgrade gave no reason"));
    for (const auto& [name, bytes] : earlier) {
        if (Bytes(Maintain() + name) != bytes)
            corvane_fuzz::Fail(QStringLiteral("a failed upgrade changed the earlier target %1").arg(name));
    }
    return 0;
}
