#include "Migrix/DBConversionToEmap.h"

namespace Migrix {

bool CDBConversionToEmap::FromNetSysToEmap(const std::string& earlier, const std::string& target)
{
    static const ConversionPlan plan{
        nullptr,
        {"INSERT INTO main.Emap (ID, Name, PictureFile) "
         "SELECT MapID, COALESCE(MapName, ''), COALESCE(PictureFile, '') FROM earlier.Maps"},
        {"Emap"}};
    return Convert(earlier, target, plan);
}

}  // namespace Migrix
