#include "Migrix/DBConversion.h"

#include <algorithm>
#include <filesystem>

#include <sqlite3.h>

#include "Migrix/QuotedName.h"
#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/Encrypt.h"

namespace Migrix {

namespace {

// Few distinct texts (user and login names) are encrypted once each, so
// that a million log rows cost a join, not a million encryptions.
void FillCipherTexts(Rowkeep::CSQLite3Conn& conn, const char* query)
{
    conn.Execute("CREATE TEMP TABLE CipherText (Plain TEXT PRIMARY KEY, Cipher TEXT NOT NULL)");
    Rowkeep::CSQLite3Recordset rs;
    conn.Execute(query, rs);
    for (; !rs.IsEOF(); rs.Next()) {
        const std::string plain = rs.GetString(0);
        std::string cipher;
        if (!plain.empty() && !Foundry::Encrypt::Base64AndAESEncode(cipher, plain))
            throw Rowkeep::CSQlite3Error(0, "a name cannot be encrypted (are the encryption parameters set?)");
        conn.Execute("INSERT OR IGNORE INTO temp.CipherText (Plain, Cipher) VALUES (?, ?)", {plain, cipher});
    }
}

// Every table of the target that the plan does not carry; SQLite's own stay.
void DropUncarriedTables(Rowkeep::CSQLite3Conn& conn, const std::vector<const char*>& carried)
{
    Rowkeep::CSQLite3Recordset rs;
    conn.Execute("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                 rs);
    std::vector<std::string> dropped;
    for (; !rs.IsEOF(); rs.Next()) {
        const std::string table = rs.GetString(0);
        const bool isCarried = std::any_of(carried.begin(), carried.end(), [&](const char* name) {
            return sqlite3_stricmp(name, table.c_str()) == 0;
        });
        if (!isCarried)
            dropped.push_back(table);
    }
    for (const std::string& table : dropped)
        conn.Execute("DROP TABLE main." + QuoteIdentifier(table));
}

bool ConversionFileExists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

bool CDBConversion::Convert(const std::string& earlier, const std::string& target, const ConversionPlan& plan)
{
    // Opening a missing file would create an empty database.
    if (!ConversionFileExists(earlier) || !ConversionFileExists(target)) {
        m_strLastError = "The database to convert from or into does not exist.";
        return false;
    }
    Rowkeep::CSQLite3Conn conn;
    try {
        conn.Open(target, false, std::string());
        // The caller builds the target under a name of its own and syncs it
        // before taking it into use.
        conn.Execute("PRAGMA synchronous = OFF");
        conn.Execute("ATTACH DATABASE ? AS earlier", {earlier});
    } catch (const Rowkeep::CSQlite3Error& error) {
        m_strLastError = "The databases cannot be opened: " + error.Message();
        return false;
    }
    if (!conn.Begin()) {
        m_strLastError = "The conversion cannot begin its transaction.";
        return false;
    }
    try {
        if (plan.clearTexts)
            FillCipherTexts(conn, plan.clearTexts);
        for (const char* statement : plan.statements)
            conn.Execute(statement);
        DropUncarriedTables(conn, plan.carried);
    } catch (const Rowkeep::CSQlite3Error& error) {
        conn.Rollback();
        m_strLastError = "The conversion failed: " + error.Message();
        return false;
    }
    if (!conn.Commit()) {
        conn.Rollback();
        m_strLastError = "The converted data cannot be committed.";
        return false;
    }
    return true;
}

}  // namespace Migrix
