#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Rowkeep {
class CSQLite3Recordset;
class CSQLite3Row;
}

namespace corvane {

class CEntityDBConn;

// What the entity table sessions share when they write and read rows.
namespace EntitySessionUtil {

CEntityDBConn& EntityConn();

// "?, ?, ..." with count marks, for the values of an INSERT.
std::string Placeholders(std::size_t count);

// The text cut to at most `width` bytes, never inside a UTF-8 character.
std::string Cut(const std::string& text, std::size_t width);

// A text column read back into a field of `width` bytes.
std::string ReadText(Rowkeep::CSQLite3Recordset& rs, int column, std::size_t width);
std::string ReadText(const Rowkeep::CSQLite3Row& row, int column, std::size_t width);

// An unsigned identifier column; all bits set (-1) stays all bits set.
std::uint32_t ReadID(Rowkeep::CSQLite3Recordset& rs, int column);
std::uint32_t ReadID(const Rowkeep::CSQLite3Row& row, int column);

}  // namespace EntitySessionUtil

}  // namespace corvane
