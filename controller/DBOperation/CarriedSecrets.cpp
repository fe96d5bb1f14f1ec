// Which columns of the client's databases hold encrypted values, and their
// re-encryption in an archive's copy of a database.
#include "controller/DBOperation/CarriedSecrets.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane::CarriedSecrets {

namespace {

using corvane::loggers::kDBTransfer;
using Foundry::Encrypt::AESParams;

struct EncryptedColumns
{
    const char* table;
    std::vector<const char*> columns;
    bool clearAccepted;  // the session reads a value that does not decrypt as clear text
};

const EncryptedColumns kEncryptedColumns[] = {
    {"User", {"Name"}, false},
    {"Email", {"SMTPUserName", "SMTPPwd"}, false},
    {"OtherClientUser", {"UserName", "UserPwd"}, false},
    {"StorageServer", {"UserName", "UserPwd"}, false},
    {"ACSDevice", {"UserName", "UserPwd"}, true},
};

// The columns of the table the database has; none when it lacks the table.
std::vector<std::string> PresentColumns(Rowkeep::CSQLite3Conn& conn, const EncryptedColumns& encrypted)
{
    std::vector<std::string> names;
    Rowkeep::CSQLite3Recordset rs;
    conn.Execute("SELECT name FROM pragma_table_info(?)", {std::string(encrypted.table)}, rs);
    for (; !rs.IsEOF(); rs.Next())
        names.push_back(rs.GetString(0));
    std::vector<std::string> present;
    for (const char* column : encrypted.columns) {
        if (std::find(names.begin(), names.end(), column) != names.end())
            present.emplace_back(column);
    }
    return present;
}

// Throws CSQlite3Error with what went wrong; no value is ever in the text.
void ReencryptColumn(Rowkeep::CSQLite3Conn& conn, const EncryptedColumns& encrypted, const std::string& column,
                     const AESParams& from, const AESParams& to)
{
    const std::string table = std::string("\"") + encrypted.table + "\"";
    const std::string quoted = "\"" + column + "\"";
    Rowkeep::CSQLite3Recordset rs;
    conn.Execute("SELECT rowid, " + quoted + " FROM " + table + " WHERE " + quoted + " <> ''", rs);
    std::vector<std::pair<std::int64_t, std::string>> rows;
    for (; !rs.IsEOF(); rs.Next())
        rows.emplace_back(rs.GetInt64(0), rs.GetString(1));
    for (const auto& [rowid, stored] : rows) {
        std::string plain;
        std::string again;
        if (!Foundry::Encrypt::AESBase64Decode(plain, stored, from)) {
            if (encrypted.clearAccepted)
                continue;
            throw Rowkeep::CSQlite3Error(0, std::string(encrypted.table) + "." + column + " of row " +
                                                std::to_string(rowid) +
                                                " does not decrypt with the archive's encryption settings");
        }
        if (!Foundry::Encrypt::Base64AndAESEncode(again, plain, to))
            throw Rowkeep::CSQlite3Error(0, "a value cannot be encrypted with this client's encryption settings");
        conn.Execute("UPDATE " + table + " SET " + quoted + " = ? WHERE rowid = ?", {again, rowid});
    }
}

}  // namespace

bool Reencrypt(const QString& database, const AESParams& from, const AESParams& to)
{
    Rowkeep::CSQLite3Conn conn;
    try {
        conn.Open(database.toStdString(), false, std::string());
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kDBTransfer, "%s cannot be opened: %s", qUtf8Printable(database), error.Message().c_str());
        return false;
    }
    if (!conn.Begin())
        return false;
    try {
        for (const EncryptedColumns& encrypted : kEncryptedColumns) {
            for (const std::string& column : PresentColumns(conn, encrypted))
                ReencryptColumn(conn, encrypted, column, from, to);
        }
    } catch (const Rowkeep::CSQlite3Error& error) {
        conn.Rollback();
        FOUNDRY_LOG_ERROR(kDBTransfer, "The encrypted values of %s cannot be carried: %s", qUtf8Printable(database),
                          error.Message().c_str());
        return false;
    }
    if (conn.Commit())
        return true;
    conn.Rollback();
    FOUNDRY_LOG_ERROR(kDBTransfer, "The encrypted values of %s cannot be written.", qUtf8Printable(database));
    return false;
}

}  // namespace corvane::CarriedSecrets
