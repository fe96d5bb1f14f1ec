#include "logical/Entity/DatabaseSession/ACSDeviceSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

using corvane::loggers::kDatabase;
constexpr std::size_t kACSDeviceGuidWidth = ACSDeviceInfo::kGUIDWidth;
constexpr std::size_t kACSDeviceTextWidth = ACSDeviceInfo::kTextWidth;

// A device row chosen by its GUID or by its ID.
struct DeviceKey
{
    const char* condition;
    Rowkeep::CSQLite3Value value;
};

DeviceKey ByGuid(const std::string& deviceGuid)
{
    return {"DeviceGUID = ?", Cut(deviceGuid, kACSDeviceGuidWidth)};
}

DeviceKey ByID(unsigned int id)
{
    return {"ID = ?", id};
}

void UpdateDevice(const std::string& assignments, Rowkeep::CSQLite3Params params, const DeviceKey& key)
{
    params.push_back(key.value);
    EntityConn().Execute("UPDATE ACSDevice SET " + assignments + " WHERE " + key.condition, params);
}

// Both or neither: a login is never stored half encrypted.
bool EncodeACSDeviceLogin(const std::string& userName, const std::string& password, std::string& storedName,
                          std::string& storedPwd)
{
    if (Foundry::Encrypt::Base64AndAESEncode(storedName, Cut(userName, kACSDeviceTextWidth)) &&
        Foundry::Encrypt::Base64AndAESEncode(storedPwd, Cut(password, kACSDeviceTextWidth))) {
        return true;
    }
    FOUNDRY_LOG_ERROR(kDatabase, "The access-control device login encode is failed!");
    return false;
}

// Rows written before logins were encrypted hold the plain text: keep it.
std::string DecodeLogin(const std::string& stored)
{
    std::string plain;
    return Cut(Foundry::Encrypt::AESBase64Decode(plain, stored) ? plain : stored, kACSDeviceTextWidth);
}

void SetLoginInfo(const std::string& userName, const std::string& password, const DeviceKey& key)
{
    std::string storedName;
    std::string storedPwd;
    if (EncodeACSDeviceLogin(userName, password, storedName, storedPwd))
        UpdateDevice("UserName = ?, UserPwd = ?", {storedName, storedPwd}, key);
}

void SetDeviceInfo(const std::string& name, const std::string& serialNo, const DeviceKey& key)
{
    UpdateDevice("Name = ?, DeviceSN = ?", {Cut(name, kACSDeviceTextWidth), Cut(serialNo, kACSDeviceTextWidth)}, key);
}

void SetAddress(const std::string& address, unsigned int port, const DeviceKey& key)
{
    UpdateDevice("LoginAddress = ?, LoginPort = ?", {Cut(address, kACSDeviceTextWidth), port}, key);
}

void RemoveDevice(const DeviceKey& key)
{
    EntityConn().Execute(std::string("DELETE FROM ACSDevice WHERE ") + key.condition, {key.value});
}

ACSDeviceInfo ReadDevice(Rowkeep::CSQLite3Recordset& rs)
{
    ACSDeviceInfo device;
    device.ID = ReadID(rs, 0);
    device.DeviceGUID = ReadText(rs, 1, kACSDeviceGuidWidth);
    device.Name = ReadText(rs, 2, kACSDeviceTextWidth);
    device.LoginAddress = ReadText(rs, 3, kACSDeviceTextWidth);
    device.LoginPort = static_cast<std::uint16_t>(rs.GetInt(4));
    device.UserName = DecodeLogin(rs.GetString(5));
    device.UserPwd = DecodeLogin(rs.GetString(6));
    device.DeviceType = rs.GetInt(7);
    device.DeviceSN = ReadText(rs, 8, kACSDeviceTextWidth);
    return device;
}

}  // namespace

void ACSDeviceSession::Query(std::vector<ACSDeviceInfo>& devices)
{
    Rowkeep::CSQLite3Recordset rs;
    EntityConn().Execute("SELECT * FROM ACSDevice", rs);
    for (; !rs.IsEOF(); rs.Next())
        devices.push_back(ReadDevice(rs));
}

std::int32_t ACSDeviceSession::QueryMaxID()
{
    return EntityConn().QueryMax("ACSDevice");
}

void ACSDeviceSession::Insert(const ACSDeviceInfo& device)
{
    std::string storedName;
    std::string storedPwd;
    if (!EncodeACSDeviceLogin(device.UserName, device.UserPwd, storedName, storedPwd))
        return;
    EntityConn().Execute(
        "INSERT INTO ACSDevice (ID, DeviceGUID, Name, LoginAddress, LoginPort, UserName, UserPwd, DeviceType,"
        " DeviceSN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {device.ID, Cut(device.DeviceGUID, kACSDeviceGuidWidth), Cut(device.Name, kACSDeviceTextWidth),
         Cut(device.LoginAddress, kACSDeviceTextWidth), static_cast<unsigned int>(device.LoginPort), storedName,
         storedPwd, device.DeviceType, Cut(device.DeviceSN, kACSDeviceTextWidth)});
}

void ACSDeviceSession::UpdateDeviceInfo(const std::string& name, const std::string& serialNo,
                                        const std::string& deviceGuid)
{
    SetDeviceInfo(name, serialNo, ByGuid(deviceGuid));
}

void ACSDeviceSession::UpdateDeviceInfo(const std::string& name, const std::string& serialNo, unsigned int id)
{
    SetDeviceInfo(name, serialNo, ByID(id));
}

void ACSDeviceSession::UpdateAddress(const std::string& address, unsigned int port, const std::string& deviceGuid)
{
    SetAddress(address, port, ByGuid(deviceGuid));
}

void ACSDeviceSession::UpdateAddress(const std::string& address, unsigned int port, unsigned int id)
{
    SetAddress(address, port, ByID(id));
}

void ACSDeviceSession::UpdateLoginInfo(const std::string& userName, const std::string& password,
                                       const std::string& deviceGuid)
{
    SetLoginInfo(userName, password, ByGuid(deviceGuid));
}

void ACSDeviceSession::UpdateLoginInfo(const std::string& userName, const std::string& password, unsigned int id)
{
    SetLoginInfo(userName, password, ByID(id));
}

void ACSDeviceSession::Remove(const std::string& deviceGuid)
{
    RemoveDevice(ByGuid(deviceGuid));
}

void ACSDeviceSession::Remove(unsigned int id)
{
    RemoveDevice(ByID(id));
}

bool ACSDeviceSession::Begin()
{
    return EntityConn().Begin();
}

bool ACSDeviceSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
