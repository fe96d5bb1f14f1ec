#pragma once

#include <cstdint>
#include <string>

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane::test {

// Direct access to the configuration tables of the system database, to see
// what really was stored and to set rows up as an earlier run left them.
inline CSystemDBConn& ConfigDB()
{
    return *Foundry::CSingleton<CSystemDBConn>::Instance();
}

inline std::int64_t StoredCount(const std::string& table)
{
    Rowkeep::CSQLite3Recordset rs;
    ConfigDB().Execute("SELECT COUNT(*) FROM " + table, rs);
    return rs.GetInt64(0);
}

// The first value of a query, as text.
inline std::string StoredValue(const std::string& sql, const Rowkeep::CSQLite3Params& params = {})
{
    Rowkeep::CSQLite3Recordset rs;
    ConfigDB().Execute(sql, params, rs);
    return rs.GetString(0);
}

// Removes the templates a new database starts with, for tests that store
// their own.
inline void ClearStoredTemplates()
{
    for (const char* table : {"TemplatePeriod", "TemplateDay", "PlanTemplate"})
        ConfigDB().Execute(std::string("DELETE FROM ") + table);
}

// While it exists, the table refuses every insert, update and delete, as a
// full disk or a damaged file would.
class CRefusedWrites
{
public:
    explicit CRefusedWrites(std::string table) : m_table(std::move(table))
    {
        for (const char* operation : kOperations) {
            ConfigDB().Execute("CREATE TRIGGER " + TriggerName(operation) + " BEFORE " + operation + " ON " + m_table +
                               " BEGIN SELECT RAISE(ABORT, 'write refused'); END");
        }
    }
    ~CRefusedWrites()
    {
        for (const char* operation : kOperations)
            ConfigDB().Execute("DROP TRIGGER " + TriggerName(operation));
    }
    CRefusedWrites(const CRefusedWrites&) = delete;
    CRefusedWrites& operator=(const CRefusedWrites&) = delete;

private:
    static constexpr const char* kOperations[] = {"INSERT", "UPDATE", "DELETE"};

    std::string TriggerName(const char* operation) const { return "Refuse" + m_table + operation; }

    const std::string m_table;
};

}  // namespace corvane::test
