#include "Migrix/DBConversionToLocal.h"

namespace Migrix {

bool CDBConversionToLocal::FromNetSysToLocal(const std::string& earlier, const std::string& target)
{
    static const ConversionPlan plan{
        "SELECT DISTINCT COALESCE(UserName, '') FROM earlier.Logs",
        {"INSERT INTO main.OperationLog (ID, LogType, OccurTime, DeviceName, UserName, DetailInfo) "
         "SELECT l.LogID, l.LogType, l.LogTime, COALESCE(l.DeviceName, ''), c.Cipher, "
         "COALESCE(l.Detail, '') FROM earlier.Logs AS l JOIN temp.CipherText AS c "
         "ON c.Plain = COALESCE(l.UserName, '') WHERE l.LogKind = 0",
         "INSERT INTO main.AlarmLog (ID, LogType, OccurTime, DeviceName, UserName, DetailInfo) "
         "SELECT l.LogID, l.LogType, l.LogTime, COALESCE(l.DeviceName, ''), c.Cipher, "
         "COALESCE(l.Detail, '') FROM earlier.Logs AS l JOIN temp.CipherText AS c "
         "ON c.Plain = COALESCE(l.UserName, '') WHERE l.LogKind = 1",
         "INSERT INTO main.SystemLog (ID, LogType, OccurTime, UserName) "
         "SELECT l.LogID, l.LogType, l.LogTime, c.Cipher FROM earlier.Logs AS l "
         "JOIN temp.CipherText AS c ON c.Plain = COALESCE(l.UserName, '') "
         "WHERE l.LogKind = 2"},
        {"OperationLog", "AlarmLog", "SystemLog"}};
    return Convert(earlier, target, plan);
}

}  // namespace Migrix
