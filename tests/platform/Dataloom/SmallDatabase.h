#pragma once

#include <string>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "Rowkeep/SQLite3Conn.h"

namespace corvane::test {

// A database at path with a table Note (Text) holding one row of that text;
// one that exists gets the row added.
inline void MakeSmallDatabase(const QString& path, const std::string& text)
{
    Rowkeep::CSQLite3Conn conn;
    conn.Open(path.toStdString(), false, std::string());
    conn.Execute("CREATE TABLE IF NOT EXISTS Note (Text TEXT PRIMARY KEY)");
    conn.Execute("INSERT INTO Note (Text) VALUES (?)", {text});
}

// The texts of the Note table, joined by ","; empty when it cannot be read.
inline std::string ReadNotes(const QString& path)
{
    Rowkeep::CSQLite3Conn conn;
    Rowkeep::CSQLite3Recordset rs;
    try {
        conn.Open(path.toStdString(), true, std::string());
        conn.Execute("SELECT Text FROM Note ORDER BY Text", rs);
    } catch (const Rowkeep::CSQlite3Error&) {
        return std::string();
    }
    std::string notes;
    for (; !rs.IsEOF(); rs.Next())
        notes += (notes.empty() ? "" : ",") + rs.GetString(0);
    return notes;
}

inline QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteWhole(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

}  // namespace corvane::test
