#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/SiteCall.h"
#include "DevicePlugins/SiteCapture.h"
#include "DevicePlugins/SiteElement.h"
#include "DevicePlugins/SitePTZ.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractChannelObserver.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// Online, offline, enabled, disabled, renamed, state changed, removed.
inline constexpr KindTable kChannelKinds = {
    corvane::IAbstractChannelObserver::kOnline,
    corvane::IAbstractChannelObserver::kOffline,
    corvane::IAbstractChannelObserver::kEnabled,
    corvane::IAbstractChannelObserver::kDisabled,
    kNotReported,
    kNotReported,
    corvane::IAbstractChannelObserver::kRemoved,
};

// A channel copy of the site; the cloud channel builds on it, hence the
// interface parameter. A channel given the manager's event linkage keeps the
// client's linkage of its events there; without, it keeps none.
template <class Interface>
class CSiteChannelBase : public CSiteElement<Interface, corvane::IAbstractChannelObserver>
{
public:
    explicit CSiteChannelBase(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>* linkage = nullptr)
        : CSiteElement<Interface, corvane::IAbstractChannelObserver>(
              std::move(source), &corvane::IAbstractChannelObserver::UpdateChannelState, kChannelKinds),
          m_pLinkage(linkage)
    {
    }

    std::uint32_t GetChannelID() const override { return static_cast<std::uint32_t>(this->Element().id); }
    std::string GetChannelGUID() const override { return this->Source().ElementGUID(); }
    std::string GetChannelName() const override { return this->Element().name; }
    std::int32_t GetChannelType() const override { return this->Element().type; }
    std::int32_t GetChannelNo() const override { return this->Element().number; }
    // The site's storage server that records the channel; empty when none does.
    std::string GetStorageServerGUID() const override { return this->Source().StorageServerGUID(); }
    // Journalled as "<plug-in ID>.SetStorageServerGUID" (channel, server) and
    // can be scripted to fail; a server the site does not have is refused.
    bool SetStorageServerGUID(const std::string& guid) override
    {
        const CElementSource& source = this->Source();
        if (!CallSite(source.Site(), source.PluginID(), "SetStorageServerGUID", {source.ElementGUID(), guid}))
            return false;
        if (source.SetStorageServerGUID(guid))
            return true;
        SetPluginError(kErrorNoSuchDevice);
        return false;
    }
    bool IsEnable() const override { return this->Element().enabled; }
    bool IsOnline() const override { return this->Element().online; }
    corvane::AbstractChannelStruct ToAbstractStruct() const override
    {
        return Records::Channel(this->Source().PluginID(), this->View());
    }
    // The capture is written at once, with the site's frame painter, and
    // reported as kCaptureFinished on the calling thread before the answer;
    // a held channel accepts and writes nothing.
    std::string GetCapturePath() const override { return CapturePathOf(this->Source().ElementGUID()); }
    bool AsynCapture() override
    {
        if (this->Element().online && this->Source().Site().IsCaptureHeld(this->Source().ElementGUID()))
            return true;
        if (!WriteCapture(this->Source().Site(), this->View()))
            return false;
        typename corvane::IAbstractChannelObserver::Param param;
        param.kind = corvane::IAbstractChannelObserver::kCaptureFinished;
        this->Notify(param);
        return true;
    }
    // One per channel, whichever copy asks.
    corvane::IAbstractPTZ* GetAbstractPTZ() const override { return SitePTZOf(this->Source().ElementGUID()); }
    // The site's names are the devices' own, so nodes may follow them.
    bool CanRefreshName() const override { return true; }
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override
    {
        return m_pLinkage && m_pLinkage->Get(this->Source().ElementGUID(), static_cast<std::int32_t>(type), action);
    }
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override
    {
        return m_pLinkage && m_pLinkage->Set(this->Source().ElementGUID(), static_cast<std::int32_t>(type), action);
    }
    // In one write of the linkage file.
    bool SetEvents(const corvane::EventActions& actions) override
    {
        typename CEventLinkage<corvane::TriggerActionStruct>::EventRecords records;
        for (const auto& [type, action] : actions)
            records.emplace_back(static_cast<std::int32_t>(type), action);
        return m_pLinkage && m_pLinkage->SetAll(this->Source().ElementGUID(), records);
    }

private:
    CEventLinkage<corvane::TriggerActionStruct>* const m_pLinkage;
};

using CSiteChannel = CSiteChannelBase<corvane::IAbstractChannel>;

}  // namespace DevicePlugins
