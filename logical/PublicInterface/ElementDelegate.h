#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/PublicInterface/LoginParam.h"

namespace corvane {

// What every element copy handed out by the group-manager delegate shares:
// one counted reference to its node, and the group-element, device-element
// and observer operations passed to that node unchanged. Interface is the
// copy's public interface, Observer the node's observer interface.
template <class Interface, class Node, class Observer>
class CElementDelegate : public Interface
{
public:
    explicit CElementDelegate(const Foundry::CScopedRefptr<Node>& node) : m_pNode(node) {}
    CElementDelegate(const CElementDelegate&) = delete;
    CElementDelegate& operator=(const CElementDelegate&) = delete;

    std::uint32_t GetGroupID() const override { return m_pNode->GetGroupID(); }
    std::string GetGroupName() const override { return m_pNode->GetGroupName(); }

    std::string GetPluginID() const override { return m_pNode->GetPluginID(); }
    std::int32_t GetDeviceID() const override { return m_pNode->GetDeviceID(); }
    std::int32_t GetUserID() const override { return m_pNode->GetUserID(); }
    std::string GetDeviceName() const override { return m_pNode->GetDeviceName(); }
    Device::DeviceCategory GetDeviceCategoty() const override { return m_pNode->GetDeviceCategoty(); }
    std::int32_t GetCompanyType() const override { return m_pNode->GetCompanyType(); }
    LoginParam GetLoginParam() const override { return m_pNode->GetLoginParam(); }
    std::int32_t GetDeviceType() const override { return m_pNode->GetDeviceType(); }
    std::uint8_t GetCharEncodeType() const override { return m_pNode->GetCharEncodeType(); }
    std::string GetSN() const override { return m_pNode->GetSN(); }
    std::string GetIPAddress() const override { return m_pNode->GetIPAddress(); }
    std::uint16_t GetPort() const override { return m_pNode->GetPort(); }
    // The camera node answers -1 here without element, the others 0.
    std::int32_t GetStartAChanNo() const override { return m_pNode->GetStartAChanNo(); }
    std::uint8_t GetMultiStreamProto() const override { return m_pNode->GetMultiStreamProto(); }
    std::uint8_t GetSupport2() const override { return m_pNode->GetSupport2(); }
    std::string GetSoftwareVersion() const override { return m_pNode->GetSoftwareVersion(); }
    std::string GetDeviceGUID() const override { return m_pNode->GetDeviceGUID(); }

    // Every node kind keeps its observers in the same list, so one forwarding
    // serves all of them.
    bool RegisterObserver(Observer* observer) override { return m_pNode->RegisterObserver(observer); }
    bool AsyncUnregisterObserver(Observer* observer) override { return m_pNode->AsyncUnregisterObserver(observer); }
    bool SyncUnregisterObserver(Observer* observer) override { return m_pNode->SyncUnregisterObserver(observer); }

protected:
    // The copy's node; never null, copies are made only over a node that was found.
    Node& Target() const { return *m_pNode; }

private:
    const Foundry::CScopedRefptr<Node> m_pNode;
};

}  // namespace corvane
