#pragma once

#include <cstdint>
#include <string>

#include "Rowkeep/SQLite3Conn.h"
#include "Rowkeep/SQLite3Value.h"

namespace Rowkeep {
class CSQLite3Recordset;
}

namespace corvane {

// An entity table keyed by its ID column: the statements its session shares
// with the other sessions of the same shape. Table and column names are the
// sessions' own constants; every value is bound.
class EntityIDTable
{
public:
    explicit EntityIDTable(const char* table) : m_table(table) {}

    // Rows come in ascending Sequence; rows that share a Sequence (new rows
    // keep the table's default) in the order they were created.
    void SelectGroup(Rowkeep::CSQLite3Recordset& rs, std::uint32_t groupId) const;
    void SelectAllBySequence(Rowkeep::CSQLite3Recordset& rs) const;
    // The rows SelectGroup finds for each group in turn: those whose GroupID
    // is an integer, by GroupID, each group's in SelectGroup's order. False
    // when the table could not be read.
    bool SelectEveryGroup(const Rowkeep::CSQLite3Conn::RowReader& read) const;
    void SelectAll(Rowkeep::CSQLite3Recordset& rs) const;
    void SelectID(Rowkeep::CSQLite3Recordset& rs, std::uint32_t id) const;

    std::int32_t QueryMaxID() const;

    // `columns` names the inserted columns in the order of `values`.
    void Insert(const char* columns, const Rowkeep::CSQLite3Params& values) const;
    void Update(const char* column, const Rowkeep::CSQLite3Value& value, std::uint32_t id) const;
    // Display positions are stored as 32-bit numbers.
    void UpdateSequence(unsigned long sequence, std::uint32_t id) const;
    void Remove(std::uint32_t id) const;

private:
    const char* m_table;
};

// An unsigned value as the signed 32-bit number its column holds: all bits
// set is stored as -1.
inline std::int32_t AsColumn(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

}  // namespace corvane
