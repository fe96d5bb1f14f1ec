#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>

#include "logical/Entity/EntityError.h"
#include "logical/PublicInterface/ElementCommonStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

namespace corvane {

// A node's reader/writer lock: element questions take it shared; attaching,
// detaching and giving the element back take it exclusively.
using ElementLock = std::shared_mutex;

// The device questions of a resource node, answered by the plug-in element
// attached to it, or with fixed answers while none is attached. The node owns
// the element pointer and the lock; this part only refers to them, so the
// node builds it from those two members. GetPluginID stays the node's own.
template <class ElementInterface, class Base = IAbstractMarbDeviceElement>
class CDeviceElement : public Base
{
public:
    CDeviceElement(ElementInterface*& element, ElementLock& lock) : m_element(element), m_lock(lock) {}
    CDeviceElement(const CDeviceElement&) = delete;
    CDeviceElement& operator=(const CDeviceElement&) = delete;
    ~CDeviceElement() override = default;

    std::int32_t GetDeviceID() const override { return Ask(&Base::GetDeviceID, -1); }
    std::int32_t GetUserID() const override { return Ask(&Base::GetUserID, -1); }
    std::string GetDeviceName() const override { return Ask(&Base::GetDeviceName, std::string()); }
    Device::DeviceCategory GetDeviceCategoty() const override
    {
        return Ask(&Base::GetDeviceCategoty, Device::UnknownCategory);
    }
    std::int32_t GetCompanyType() const override { return Ask(&Base::GetCompanyType, 1); }
    LoginParam GetLoginParam() const override { return Ask(&Base::GetLoginParam, LoginParam()); }
    std::int32_t GetDeviceType() const override { return Ask(&Base::GetDeviceType, -1); }
    std::uint8_t GetCharEncodeType() const override { return Ask(&Base::GetCharEncodeType, std::uint8_t(0)); }
    std::string GetSN() const override { return Ask(&Base::GetSN, std::string()); }
    std::string GetIPAddress() const override { return Ask(&Base::GetIPAddress, std::string()); }
    std::uint16_t GetPort() const override { return Ask(&Base::GetPort, std::uint16_t(0)); }
    // 0 here, while a record without element says 1: both answers are expected.
    std::int32_t GetStartAChanNo() const override { return Ask(&Base::GetStartAChanNo, 0); }
    std::uint8_t GetMultiStreamProto() const override { return Ask(&Base::GetMultiStreamProto, std::uint8_t(0)); }
    std::uint8_t GetSupport2() const override { return Ask(&Base::GetSupport2, std::uint8_t(0)); }
    std::string GetSoftwareVersion() const override { return Ask(&Base::GetSoftwareVersion, std::string()); }
    std::string GetDeviceGUID() const override { return Ask(&Base::GetDeviceGUID, std::string()); }

protected:
    // The device part of the node's record; the caller holds the lock. With an
    // element, each question is asked once, in record order, and pluginID
    // leads; without one the record keeps its defaults (empty plug-in ID).
    ElementCommonStruct MakeCommonStructNTS(const std::string& pluginID) const
    {
        if (!m_element)
            return ElementCommonStruct();
        const ElementInterface& element = *m_element;
        ElementCommonStruct common;
        common.PluginID = pluginID;
        common.DeviceID = element.GetDeviceID();
        common.UserID = element.GetUserID();
        common.DeviceName = element.GetDeviceName();
        common.DeviceCategory = element.GetDeviceCategoty();
        common.CompanyType = element.GetCompanyType();
        common.LoginParam = element.GetLoginParam();
        common.DeviceType = element.GetDeviceType();
        common.CharEncodeType = element.GetCharEncodeType();
        common.SN = element.GetSN();
        common.IPAddress = element.GetIPAddress();
        common.Port = element.GetPort();
        common.StartAChanNo = element.GetStartAChanNo();
        return common;
    }

    // Makes element the node's, unless one is attached already, then calls
    // registerWith(element). Registering happens outside the element lock: a
    // plug-in may be in the middle of a report that reads the node.
    template <class Register>
    bool BindElement(ElementInterface* element, Register&& registerWith)
    {
        std::lock_guard<std::mutex> attach(m_attachMutex);
        {
            std::unique_lock<ElementLock> lock(m_lock);
            if (m_element)
                return false;
            m_element = element;
        }
        registerWith(*element);
        return true;
    }

    // Calls unregister(element) outside the element lock (a plug-in waits
    // there for a report in progress, which may read the node), then takes
    // the element off and passes it to giveBack.
    template <class Unregister, class GiveBack>
    void UnbindElement(Unregister&& unregister, GiveBack&& giveBack)
    {
        std::lock_guard<std::mutex> attach(m_attachMutex);
        ElementInterface* element;
        {
            std::shared_lock<ElementLock> lock(m_lock);
            element = m_element;
        }
        if (!element)
            return;
        unregister(*element);
        DetachElement(std::forward<GiveBack>(giveBack));
    }

    // Binds element (BindElement), registers observer with it and caches its
    // online state in online; code 3, and false, for a null element or when
    // one is attached already (the caller keeps the element then).
    template <class Observer>
    bool BindObservedElement(ElementInterface* element, Observer* observer, std::atomic<bool>& online)
    {
        const bool bound = element && BindElement(element, [observer, &online](ElementInterface& attached) {
                               attached.RegisterObserver(observer);
                               online.store(attached.IsOnline());
                           });
        if (!bound)
            SetEntityError(EntityError::kInvalidParameter);
        return bound;
    }

    // Unregisters observer and takes the element off (UnbindElement); online
    // is cleared before giveBack(element) hands the copy back.
    template <class Observer, class GiveBack>
    void UnbindObservedElement(Observer* observer, std::atomic<bool>& online, GiveBack&& giveBack)
    {
        UnbindElement([observer](ElementInterface& element) { element.UnregisterObserver(observer); },
                      [&online, &giveBack](ElementInterface* element) {
                          online.store(false);
                          giveBack(element);
                      });
    }

    // ask(element) under the shared lock, or noElement without an element.
    template <class Result, class Ask>
    Result WithElement(Result noElement, Ask&& ask) const
    {
        std::shared_lock<ElementLock> lock(m_lock);
        return m_element ? ask(*m_element) : noElement;
    }

    // Takes the element off the node under the exclusive lock, so no question
    // can reach it any more, then passes it to giveBack, which hands the copy
    // back to its manager outside the lock (the manager has locks of its own).
    template <class GiveBack>
    void DetachElement(GiveBack&& giveBack)
    {
        ElementInterface* element;
        {
            std::unique_lock<ElementLock> lock(m_lock);
            element = std::exchange(m_element, nullptr);
        }
        if (element)
            giveBack(element);
    }

private:
    template <class Result>
    Result Ask(Result (Base::*question)() const, Result noElement) const
    {
        std::shared_lock<ElementLock> lock(m_lock);
        return m_element ? (m_element->*question)() : noElement;
    }

    ElementInterface*& m_element;
    ElementLock& m_lock;
    // Serialises binding and unbinding, which call the element outside m_lock.
    std::mutex m_attachMutex;
};

}  // namespace corvane
