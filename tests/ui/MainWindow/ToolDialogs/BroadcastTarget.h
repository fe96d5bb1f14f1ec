#pragma once

#include <string>

#include "logical/PublicInterface/IAbstractDevice.h"

namespace corvane::test {

// A maker's device as the broadcast queue sees it: its name, login address,
// category and login handle (-1: not logged in).
class CBroadcastTarget : public IAbstractDevice
{
public:
    CBroadcastTarget(std::string name, std::string address, Device::DeviceCategory category, int loginID)
        : m_name(std::move(name)), m_address(std::move(address)), m_category(category), m_loginID(loginID)
    {
    }
    std::string GetPluginID() const override { return "MarbDevicePlugin"; }
    std::string GetDeviceName() const override { return m_name; }
    Device::DeviceCategory GetDeviceCategory() const override { return m_category; }
    std::int32_t GetLoginUserID() const override { return m_loginID; }
    LoginParam GetLoginParam() const override
    {
        LoginParam login;
        login.Address = m_address;
        return login;
    }

private:
    std::string m_name;
    std::string m_address;
    Device::DeviceCategory m_category;
    int m_loginID;
};

}  // namespace corvane::test
