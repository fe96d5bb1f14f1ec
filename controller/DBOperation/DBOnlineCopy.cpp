#include "controller/DBOperation/DBOnlineCopy.h"

#include <cstdio>
#include <memory>

#include <sqlite3.h>
#include <QFile>
#include <QString>

#include "Dataloom/DBFiles.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/PrivateFiles.h"

namespace corvane::DBOnlineCopy {

namespace {

using corvane::loggers::kLogical;

struct OnlineCopySqliteCloser
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using OnlineCopySqlite = std::unique_ptr<sqlite3, OnlineCopySqliteCloser>;

OnlineCopySqlite OnlineCopyOpen(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    OnlineCopySqlite owned(db);
    if (result != SQLITE_OK) {
        FOUNDRY_LOG_ERROR(kLogical, "Database copy: cannot open %s: %s", qUtf8Printable(path),
                          db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result));
        owned.reset();
    }
    return owned;
}

bool OnlineCopyRun(const QString& source, const QString& target)
{
    const OnlineCopySqlite from = OnlineCopyOpen(source, SQLITE_OPEN_READONLY);
    const OnlineCopySqlite to = OnlineCopyOpen(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!from || !to)
        return false;
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (backup == nullptr) {
        FOUNDRY_LOG_ERROR(kLogical, "Database copy of %s not started: %s", qUtf8Printable(source),
                          sqlite3_errmsg(to.get()));
        return false;
    }
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        FOUNDRY_LOG_ERROR(kLogical, "Database copy of %s failed: %s", qUtf8Printable(source),
                          sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished));
        return false;
    }
    return true;
}

// Opened anew, the copy must pass SQLite's own check before it counts.
bool OnlineCopyVerify(const QString& copy)
{
    const bool sound = Dataloom::DBFiles::IsSoundDatabase(copy);
    if (!sound)
        FOUNDRY_LOG_ERROR(kLogical, "Database copy %s does not pass its check.", qUtf8Printable(copy));
    return sound;
}

}  // namespace

bool CopyChecked(const QString& source, const QString& target)
{
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    // A copy of the System database holds the accounts, as the original does.
    PrivateFiles::PrepareDatabase(part);
    const bool made = OnlineCopyRun(source, part) && OnlineCopyVerify(part) &&
                      std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) == 0;
    if (!made)
        QFile::remove(part);
    return made;
}

}  // namespace corvane::DBOnlineCopy
