#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/IHostGroup.h"
#include "logical/PublicInterface/IAbstractChannel.h"

namespace corvane::test {

// A plug-in channel whose every answer differs from a node's no-element answer.
class CTestChannel : public IAbstractChannel
{
public:
    std::string GetPluginID() const override { return "plugin.test"; }
    std::int32_t GetDeviceID() const override { return 41; }
    std::int32_t GetUserID() const override { return 7; }
    std::string GetDeviceName() const override { return "Gate NVR"; }
    Device::DeviceCategory GetDeviceCategoty() const override { return Device::EncodeDevice; }
    std::int32_t GetCompanyType() const override { return 5; }
    LoginParam GetLoginParam() const override
    {
        LoginParam param;
        param.Address = "10.0.0.9";
        param.Port = 8000;
        param.UserName = "admin";
        param.ExtInt = 9;
        return param;
    }
    std::int32_t GetDeviceType() const override { return 30; }
    std::uint8_t GetCharEncodeType() const override { return 2; }
    std::string GetSN() const override { return "SN-0042"; }
    std::string GetIPAddress() const override { return "10.0.0.9"; }
    std::uint16_t GetPort() const override { return 8000; }
    std::int32_t GetStartAChanNo() const override { return 33; }
    std::uint8_t GetMultiStreamProto() const override { return 3; }
    std::uint8_t GetSupport2() const override { return 4; }
    std::string GetSoftwareVersion() const override { return "V5.1"; }
    std::string GetDeviceGUID() const override { return "guid-0042"; }
};

// A group as far as its nodes see it.
class CTestHostGroup : public IHostGroup
{
public:
    CTestHostGroup(std::uint32_t id, std::string name) : m_nID(id), m_strName(std::move(name)) {}
    std::uint32_t GetHostGroupID() const override { return m_nID; }
    std::string GetHostGroupName() const override { return m_strName; }

private:
    std::uint32_t m_nID;
    std::string m_strName;
};

// A resource node built the way the model's node kinds are.
class CTestNode : public CEntity, public CGroupElement, public CDeviceElement<IAbstractChannel>,
                  public Foundry::CNonThreadSafe
{
public:
    using GiveBack = std::function<void(IAbstractChannel*)>;

    CTestNode(std::uint32_t id, IHostGroup* group, IAbstractChannel* element, GiveBack giveBack = {})
        : CEntity(id), CGroupElement(group), CDeviceElement(m_pElement, m_lock), m_pElement(element),
          m_giveBack(std::move(giveBack))
    {
    }

    std::string GetPluginID() const override { return "plugin.test"; }

    void Invalid()
    {
        InvalidHostGroup();
        DetachElement([this](IAbstractChannel* element) {
            if (m_giveBack)
                m_giveBack(element);
        });
    }

    ElementCommonStruct ToCommonStruct() const
    {
        std::shared_lock<ElementLock> lock(m_lock);
        return MakeCommonStructNTS(GetPluginID());
    }

private:
    IAbstractChannel* m_pElement;
    mutable ElementLock m_lock;
    GiveBack m_giveBack;
};

}  // namespace corvane::test
