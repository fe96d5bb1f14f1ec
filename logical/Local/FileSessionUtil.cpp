#include "logical/Local/FileSessionUtil.h"

#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/LocalDBConn.h"

namespace corvane::FileSessionUtil {

CLocalDBConn& LocalConn()
{
    return *Foundry::CSingleton<CLocalDBConn>::Instance();
}

std::string Cut(const std::string& text, std::size_t width)
{
    return Foundry::StringUtil::Utf8Truncate(text, width);
}

std::string DateTime(std::int64_t t)
{
    return Foundry::TimeUtil::TimeT2StrDatetime(t);
}

std::string CameraCondition(const std::vector<std::uint32_t>& cameraIDs, Rowkeep::CSQLite3Params& params)
{
    if (cameraIDs.empty())
        return "1 != 1";
    std::string condition = "CameraID IN (";
    for (std::size_t i = 0; i < cameraIDs.size(); ++i) {
        condition += i == 0 ? "?" : ", ?";
        params.emplace_back(cameraIDs[i]);
    }
    return condition + ")";
}

std::string TimeCondition(std::int64_t begin, std::int64_t end, Rowkeep::CSQLite3Params& params)
{
    params.emplace_back(DateTime(begin));
    params.emplace_back(DateTime(end));
    return " AND OccurTime >= ? AND OccurTime <= ?";
}

std::uint32_t ReadUInt(Rowkeep::CSQLite3Recordset& rs, int column)
{
    return static_cast<std::uint32_t>(rs.GetInt64(column));
}

bool RunQuery(const std::string& sql, const Rowkeep::CSQLite3Params& params, Rowkeep::CSQLite3Recordset& rs)
{
    return LocalConn().Execute(sql, params, rs);
}

bool RunQuery(const std::string& sql, const Rowkeep::CSQLite3Params& params,
              const std::function<void(const Rowkeep::CSQLite3Row&)>& read)
{
    return LocalConn().Execute(sql, params, read);
}

}  // namespace corvane::FileSessionUtil
