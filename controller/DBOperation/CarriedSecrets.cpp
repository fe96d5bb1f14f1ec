// Which columns of the client's databases hold encrypted values, and their
// re-encryption in an archive's copy of a database.
#include "controller/DBOperation/CarriedSecrets.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTextCodec>

#include <sqlite3.h>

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
    // A value that does not decrypt is read otherwise: as clear text by the
    // session, or as the stored password this edition keeps in User.Password.
    bool otherAccepted;
    const char* otherForm;  // what such a value is, for the log
};

const EncryptedColumns kEncryptedColumns[] = {
    {"User", {"Name"}, false, ""},
    {"User", {"Password"}, true, "stored passwords"},
    {"Email", {"SMTPUserName", "SMTPPwd"}, false, ""},
    {"OtherClientUser", {"UserName", "UserPwd"}, false, ""},
    {"StorageServer", {"UserName", "UserPwd"}, false, ""},
    {"ACSDevice", {"UserName", "UserPwd"}, true, "logins kept in clear"},
};

const char kKeyCheckLabel[] = "corvane archive encryption settings";
const char kContentCheckLabel[] = "corvane archive databases";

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

// Text a person could have entered: UTF-8 without control characters.
bool IsEnteredText(const std::string& text)
{
    QTextCodec::ConverterState state;
    const QString decoded =
        QTextCodec::codecForName("UTF-8")->toUnicode(text.data(), static_cast<int>(text.size()), &state);
    return state.invalidChars == 0 && state.remainingChars == 0 &&
           std::none_of(decoded.begin(), decoded.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A value's fault is thrown with code 0; SQLite's own carry theirs.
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
    std::size_t notEncrypted = 0;
    for (const auto& [rowid, stored] : rows) {
        // Text that is no Base64 was never encrypted: it is not tried.
        if (encrypted.otherAccepted && !Foundry::Encrypt::IsBase64(stored)) {
            ++notEncrypted;
            continue;
        }
        std::string plain;
        std::string again;
        if (!Decrypt(plain, stored, from)) {
            if (encrypted.otherAccepted)
                continue;
            throw Rowkeep::CSQlite3Error(0, std::string(encrypted.table) + "." + column + " of row " +
                                                std::to_string(rowid) +
                                                " does not decrypt with the archive's encryption settings");
        }
        if (!Foundry::Encrypt::Base64AndAESEncode(again, plain, to))
            throw Rowkeep::CSQlite3Error(0, "a value cannot be encrypted with this client's encryption settings");
        conn.Execute("UPDATE " + table + " SET " + quoted + " = ? WHERE rowid = ?", {again, rowid});
    }
    if (notEncrypted > 0)
        FOUNDRY_LOG_INFO(kDBTransfer, "%zu values of %s.%s are not encrypted (%s): they are carried as they are.",
                         notEncrypted, encrypted.table, column.c_str(), encrypted.otherForm);
}

Result Failed(const QString& database, Outcome outcome, const std::string& reason)
{
    FOUNDRY_LOG_ERROR(kDBTransfer, "The encrypted values of %s cannot be carried: %s", qUtf8Printable(database),
                      reason.c_str());
    return {outcome, reason};
}

std::string SQLiteReason(const char* step, int code)
{
    return std::string(step) + ": " + sqlite3_errstr(code);
}

}  // namespace

Result Reencrypt(const QString& database, const AESParams& from, const AESParams& to)
{
    Rowkeep::CSQLite3Conn conn;
    try {
        conn.Open(database.toStdString(), false, std::string());
    } catch (const Rowkeep::CSQlite3Error& error) {
        return Failed(database, Outcome::DiskFault, "it cannot be opened: " + error.Message());
    }
    if (!conn.Begin())
        return Failed(database, Outcome::DiskFault, SQLiteReason("its transaction cannot begin", conn.LastErrorCode()));
    try {
        for (const EncryptedColumns& encrypted : kEncryptedColumns) {
            for (const std::string& column : PresentColumns(conn, encrypted))
                ReencryptColumn(conn, encrypted, column, from, to);
        }
    } catch (const Rowkeep::CSQlite3Error& error) {
        conn.Rollback();
        return Failed(database, error.Code() == 0 ? Outcome::Undecodable : Outcome::DiskFault, error.Message());
    }
    if (conn.Commit())
        return {};
    const int code = conn.LastErrorCode();
    conn.Rollback();
    return Failed(database, Outcome::DiskFault, SQLiteReason("it cannot be written", code));
}

bool Decrypt(std::string& plain, const std::string& stored, const AESParams& params)
{
    std::string decrypted;
    if (!Foundry::Encrypt::AESBase64Decode(decrypted, stored, params) || !IsEnteredText(decrypted))
        return false;
    plain = std::move(decrypted);
    return true;
}

std::string KeyCheck(const AESParams& params)
{
    std::string check;
    if (!Foundry::Encrypt::HmacSha256AndBase64(check, params.key, kKeyCheckLabel + params.iv))
        return std::string();
    return check;
}

std::string ContentCheck(const AESParams& params, const QStringList& databases)
{
    QStringList files = databases;
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });
    std::string listed;
    for (const QString& path : files) {
        QFile file(path);
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
            return std::string();
        listed += QFileInfo(path).fileName().toStdString() + '\n' + digest.result().toHex().toStdString() + '\n';
    }
    std::string check;
    if (!Foundry::Encrypt::HmacSha256AndBase64(check, params.key, kContentCheckLabel + params.iv + listed))
        return std::string();
    return check;
}

}  // namespace corvane::CarriedSecrets
