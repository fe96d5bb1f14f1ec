#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "Rowkeep/SQLite3Row.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/EntityDBConn.h"

namespace corvane::EntitySessionUtil {

CEntityDBConn& EntityConn()
{
    return *Foundry::CSingleton<CEntityDBConn>::Instance();
}

std::string Placeholders(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += i == 0 ? "?" : ", ?";
    return text;
}

std::string Cut(const std::string& text, std::size_t width)
{
    return Foundry::StringUtil::Utf8Truncate(text, width);
}

std::string ReadText(Rowkeep::CSQLite3Recordset& rs, int column, std::size_t width)
{
    return Cut(rs.GetString(column), width);
}

std::string ReadText(const Rowkeep::CSQLite3Row& row, int column, std::size_t width)
{
    return Cut(row.GetString(column), width);
}

std::uint32_t ReadID(Rowkeep::CSQLite3Recordset& rs, int column)
{
    return static_cast<std::uint32_t>(rs.GetInt64(column));
}

std::uint32_t ReadID(const Rowkeep::CSQLite3Row& row, int column)
{
    return static_cast<std::uint32_t>(row.GetInt64(column));
}

}  // namespace corvane::EntitySessionUtil
