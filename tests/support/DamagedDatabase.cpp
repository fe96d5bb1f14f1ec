#include "support/DamagedDatabase.h"

#include <sqlite3.h>

#include <QFile>
#include <QRandomGenerator>

namespace corvane::test {

namespace {

constexpr int kHeaderSize = 100;
constexpr quint32 kSeed = 20240301;

// The page size stored in the header, big-endian at offset 16; 1 stands for 65536.
int PageSize(const QByteArray& header)
{
    const int size = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    return size == 1 ? 65536 : size;
}

}  // namespace

bool DamageMiddlePage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || PageSize(header) < 512)
        return false;
    const qint64 pageSize = PageSize(header);
    const qint64 pages = file.size() / pageSize;
    if (pages < 3)
        return false;
    QByteArray noise(static_cast<int>(pageSize), '\0');
    QRandomGenerator random(kSeed);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / int(sizeof(quint32)));
    return file.seek(pages / 2 * pageSize) && file.write(noise) == noise.size();
}

QString QuickCheck(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    QString result;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    } else {
        result = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return result;
}

}  // namespace corvane::test
