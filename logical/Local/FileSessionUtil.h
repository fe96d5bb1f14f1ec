#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Rowkeep/SQLite3Recordset.h"
#include "Rowkeep/SQLite3Row.h"
#include "Rowkeep/SQLite3Value.h"

namespace corvane {

class CLocalDBConn;

// What the sessions of the local file tables share.
namespace FileSessionUtil {

CLocalDBConn& LocalConn();

// The text cut to at most `width` bytes, never inside a UTF-8 character.
std::string Cut(const std::string& text, std::size_t width);

// The stored text of a time; range conditions compare these texts.
std::string DateTime(std::int64_t t);

// "CameraID IN (...)" over the cameras, whose IDs are appended to params; a
// condition no row meets when there are none.
std::string CameraCondition(const std::vector<std::uint32_t>& cameraIDs, Rowkeep::CSQLite3Params& params);
// " AND OccurTime >= ... AND OccurTime <= ...", both ends included.
std::string TimeCondition(std::int64_t begin, std::int64_t end, Rowkeep::CSQLite3Params& params);

std::uint32_t ReadUInt(Rowkeep::CSQLite3Recordset& rs, int column);

// Runs a query; false when it failed (logged by the connection).
bool RunQuery(const std::string& sql, const Rowkeep::CSQLite3Params& params, Rowkeep::CSQLite3Recordset& rs);
// Hands each row to `read` as the query reaches it; false when it failed part-way.
bool RunQuery(const std::string& sql, const Rowkeep::CSQLite3Params& params,
              const std::function<void(const Rowkeep::CSQLite3Row&)>& read);

// Runs the query and appends one record per row, read by `read`.
template <class Record, class Read>
void QueryRows(const std::string& sql, const Rowkeep::CSQLite3Params& params, std::vector<Record>& records, Read read)
{
    Rowkeep::CSQLite3Recordset rs;
    RunQuery(sql, params, rs);
    for (; !rs.IsEOF(); rs.Next()) {
        Record record;
        read(rs, record);
        records.push_back(record);
    }
}

// Reads the query's first row into `record`; false, with the record
// untouched, when there is none.
template <class Record, class Read>
bool QueryFirst(const std::string& sql, const Rowkeep::CSQLite3Params& params, Record& record, Read read)
{
    Rowkeep::CSQLite3Recordset rs;
    RunQuery(sql, params, rs);
    if (rs.IsEOF())
        return false;
    read(rs, record);
    return true;
}

}  // namespace FileSessionUtil

}  // namespace corvane
