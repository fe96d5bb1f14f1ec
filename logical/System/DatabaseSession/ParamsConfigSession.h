#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// One row of ParamsConfig.
struct StruParamsConfig
{
    std::int32_t paramsType = 0;
    std::string content;
    // Empty for the client-wide parameters.
    std::string deviceGUID;
};

// Table ParamsConfig of the system database: parameters kept as one text per
// type and device. Values are bound, so any text of any length is stored as given.
class ParamsConfigSession
{
public:
    static bool Insert(const StruParamsConfig& row);
    // Rewrites the content of every row of the type and GUID; none is no error.
    static bool Update(const StruParamsConfig& row);
    // Appends every row, or those of the device when the GUID is not empty;
    // false when the table cannot be read.
    static bool Query(std::vector<StruParamsConfig>& rows, const std::string& deviceGUID);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
