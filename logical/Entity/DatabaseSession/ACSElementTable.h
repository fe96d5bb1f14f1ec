#pragma once

#include <cstdint>
#include <string>

#include "Rowkeep/SQLite3Value.h"

namespace Rowkeep {
class CSQLite3Recordset;
}

namespace corvane {

// A table of the doors, card readers or alarm inputs of access-control
// devices: each row is keyed by its own GUID and listed by its device's GUID.
// Texts are passed already cut to their columns.
class ACSElementTable
{
public:
    ACSElementTable(const char* table, const char* guidColumn) : m_table(table), m_guidColumn(guidColumn) {}

    // The rows of one device, all columns in table order.
    void Select(Rowkeep::CSQLite3Recordset& rs, const std::string& deviceGuid) const;
    std::int32_t QueryMaxID() const;
    // `columns` names the inserted columns in the order of `values`.
    void Insert(const char* columns, const Rowkeep::CSQLite3Params& values) const;
    void Rename(const std::string& name, const std::string& guid) const;
    void Remove(const std::string& guid) const;

private:
    const std::string m_table;
    const std::string m_guidColumn;
};

}  // namespace corvane
