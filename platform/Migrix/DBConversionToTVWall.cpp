#include "Migrix/DBConversionToTVWall.h"

namespace Migrix {

bool CDBConversionToTVWall::FromResourceSysToTVWall(const std::string& earlier, const std::string& target)
{
    static const ConversionPlan plan{
        nullptr,
        {"INSERT INTO main.TVWall (ID, Name, RowCount, ColumnCount) "
         "SELECT WallID, COALESCE(WallName, ''), RowCount, ColumnCount FROM earlier.TVWalls",
         "INSERT INTO main.TVWallScreen (ID, WallID, DecoderID, OutputNo, Position) "
         "SELECT ScreenID, WallID, DecoderID, OutputNo, Position FROM earlier.WallScreens"},
        {"TVWall", "TVWallScreen"}};
    return Convert(earlier, target, plan);
}

}  // namespace Migrix
