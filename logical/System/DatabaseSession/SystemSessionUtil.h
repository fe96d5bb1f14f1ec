#pragma once

#include <cstdint>

namespace Rowkeep {
class CSQLite3Recordset;
}

namespace corvane {

class CSystemDBConn;

// What the system table sessions share when they write and read rows.
namespace SystemSessionUtil {

CSystemDBConn& SystemConn();

// An unsigned column; all bits set (-1) stays all bits set.
std::uint32_t ReadUInt(Rowkeep::CSQLite3Recordset& rs, int column);

}  // namespace SystemSessionUtil

}  // namespace corvane
