#pragma once

// The fixture, files of the data directory and archives for the tests of
// the database export and import.

#include <string>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/Encrypt.h"
#include "support/DataDirTest.h"
#include "support/EncryptionSettings.h"

namespace corvane::test {

// A fresh data directory and a folder of the test's own for the archives.
class DBTransferTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ASSERT_TRUE(m_out.isValid());
    }

    QString Data(const QString& name) const { return DataDir() + name; }
    QString Out(const QString& name) const { return m_out.filePath(name); }

    QTemporaryDir m_out;
};

// A database holding one table "Item" with the one row value.
inline void MakeItemDatabase(const QString& path, const std::string& value)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    Rowkeep::CSQLite3Conn conn;
    conn.Open(path.toStdString(), false, std::string());
    ASSERT_TRUE(conn.Execute("CREATE TABLE IF NOT EXISTS Item (Value TEXT)"));
    ASSERT_TRUE(conn.Execute("DELETE FROM Item"));
    ASSERT_TRUE(conn.Execute("INSERT INTO Item (Value) VALUES (?)", {value}));
}

// The row of an item database; empty when there is none or no database.
inline std::string ItemOf(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::string();
    try {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(path.toStdString(), true, std::string());
        Rowkeep::CSQLite3Recordset rs;
        conn.Execute("SELECT Value FROM Item", rs);
        return rs.IsEOF() ? std::string() : rs.GetString(0);
    } catch (const Rowkeep::CSQlite3Error&) {
        return std::string();
    }
}

inline void WriteBytes(const QString& path, const QByteArray& content)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The member names of an archive as the system's unzip lists them, sorted.
inline QStringList ArchiveMembers(const QString& archive)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0)
        return {};
    QStringList names = QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// The mode a member of an archive keeps, as unzip's listing gives it
// ("-rw-------"); empty when the archive or the member is not there.
inline QString ArchiveMemberMode(const QString& archive, const QString& member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z"), QStringLiteral("-s"), archive, member});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0)
        return QString();
    const QStringList lines = QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.endsWith(QLatin1Char(' ') + member))
            return line.section(QLatin1Char(' '), 0, 0);
    }
    return QString();
}

// The entries of a folder, "." and ".." left out, sorted.
inline QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace corvane::test
