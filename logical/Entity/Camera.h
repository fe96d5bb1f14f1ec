#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/RefCountedThreadSafe.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/GuardedName.h"
#include "logical/Entity/ICameraObserver.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/CameraListing.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractChannelObserver.h"
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

class IHostGroup;

// One video channel of one device inside one group. The camera keeps and
// stores the client's own settings of the channel and asks the attached
// plug-in element for the device's. It is built from a live element or, at
// load time, from its Camera row, in which case it has no element until the
// group manager attaches one.
//
// The stored settings are read and written without a lock, from the GUI
// thread, but for the name, which the element's thread renames too; the
// element pointer is guarded by the camera's reader/writer lock;
// the enable and online flags are written on the element's thread.
class CCamera : public CEntity,
                public CGroupElement,
                public CDeviceElement<IAbstractChannel>,
                public IAbstractChannelObserver,
                public Foundry::CNonThreadSafe
{
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint64_t kNoSequence = 0xFFFFFFFFFFFFFFFFull;

    // A camera of a live element (non-null), which it owns from now on: the
    // channel's ID, plug-in ID and GUID are taken from it and the camera
    // registers with it.
    CCamera(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, IAbstractChannel* element,
            std::uint64_t sequence);
    // A camera of a stored Camera row, without element.
    CCamera(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, std::uint32_t channelID,
            const std::string& pluginID, Stream::StreamType streamType, Stream::StreamType playbackStreamType,
            Stream::ProtocolType protocolType, Stream::PreviewMode previewMode, Stream::RotateType rotateType,
            std::uint32_t smsID, std::uint32_t transcoderStreamIDInfoID, std::uint64_t sequence,
            const std::string& channelGUID, Stream::SkyletVideoClarity videoLevel, std::uint32_t doorID,
            Stream::StreamProtocolType streamProtocolType, std::uint32_t streamTypeDisplay);
    // A camera still holding its element (Invalid not called) gives it back
    // here, so the element never calls a destroyed observer.
    ~CCamera() override;

    // Stored values.
    std::string GetCameraName() const { return m_name.Get(); }
    std::uint32_t GetChannelID() const { return m_nChannelID; }
    std::string GetChannelGUID() const { return m_strChannelGUID; }
    std::string GetPluginID() const override { return m_strPluginID; }
    Stream::StreamType GetStreamType() const { return m_eStreamType; }
    std::uint32_t GetStreamTypeDisplay() const { return m_nStreamTypeDisplay; }
    Stream::StreamType GetPlaybackStreamType() const { return m_ePlaybackStreamType; }
    Stream::RotateType GetRotateType() const { return m_eRotateType; }
    Stream::ProtocolType GetProtocolType() const { return m_eProtocolType; }
    Stream::PreviewMode GetPreviewMode() const { return m_ePreviewMode; }
    Stream::StreamProtocolType GetStreamProtocolType() const { return m_eStreamProtocolType; }
    Stream::SkyletVideoClarity GetVideoLevel() const { return m_eVideoLevel; }
    std::uint32_t GetDoorID() const { return m_nDoorID; }
    // kNone on a deleted camera.
    std::uint32_t GetSMSID() const;
    std::uint32_t GetTranscoderStreamIDInfoID() const;
    // kNoSequence on a deleted camera.
    std::uint64_t GetSequence() const;
    bool IsEnable() const { return m_bEnable.load(); }
    // Transport third-party devices report no channel state: always online.
    bool IsOnline() const;

    // Asked of the element; the fixed answers without one.
    std::int32_t GetChannelNo() const;
    std::int32_t GetChannelType() const;
    // -1 without element, where the device part's forwarder says 0.
    std::int32_t GetStartAChanNo() const override;
    std::int32_t GetStartDChanNo() const;
    std::int32_t GetTalkStartDChanNo() const;
    std::string GetStorageServerGUID() const;
    std::string GetStreamKey() const;
    IAbstractChannel::SkyletChannelCapability GetSkyletChannelCapability() const;
    std::string GetCapturePath() const;
    IAbstractChannel::FECPlaceType GetFECPlaceType() const;
    IAbstractChannel::VantixPlayBackStruct GetVantixPlayBackParam() const;

    // Passed to the element; false without one.
    bool SetStorageServerGUID(const std::string& guid);
    // Also false on a deleted camera; the element reports kCaptureFinished.
    bool AsynCapture();
    // True, and nothing done, without element.
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType type);
    bool SetVantixPlayBackParam(IAbstractChannel::VantixPlayBackStruct param);
    // The element's client linkage of one event; false without element, and
    // SetEvent also on a deleted camera.
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action);
    // All or none, as the element keeps them.
    bool SetEvents(const EventActions& actions);
    // Null without element.
    IAbstractPTZ* GetAbstractPTZ() const;

    // Stored settings: a value out of range sets EntityError::kInvalidParameter
    // and changes nothing; a new value is written to the row. None notifies.
    // A new stream choice invalidates the matching transcoder stream record.
    bool SetStreamType(Stream::StreamType streamType);
    bool SetPlaybackStreamType(Stream::StreamType streamType);
    // Only a level that the channel offers; without element none is.
    virtual bool SetVideoLevel(Stream::SkyletVideoClarity level);
    bool SetRotateType(Stream::RotateType rotateType);
    bool SetProtocolType(Stream::ProtocolType protocolType);
    bool SetStreamProtocolType(Stream::StreamProtocolType streamProtocolType);
    bool SetPreviewMode(Stream::PreviewMode previewMode);
    bool SetSMSID(std::uint32_t smsID);
    bool SetDoorID(std::uint32_t doorID);
    bool SetTranscoderStreamIDInfoID(std::uint32_t transcoderStreamIDInfoID);
    // Written every time, changed or not.
    bool SetStreamTypeDisplay(std::uint32_t streamTypeDisplay);

    // Renames, writes the row and notifies kNameChanged; a repeat does nothing.
    bool SetNickName(const std::string& name);
    // "<channel name>_<device name>" when the element allows it.
    bool RefreshName();
    bool SetGroup(IHostGroup* group);
    // Memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();
    // Gives the key to the element when it differs (then notifies
    // kStreamKeyChanged); true also when the element already holds it.
    bool SetStreamKey(const std::string& key);
    // Sets the key on each of the cameras (the other cameras of one device),
    // logging and skipping those that refuse it.
    static void PropagateStreamKey(const std::vector<Foundry::CScopedRefptr<CCamera>>& cameras,
                                   const std::string& key);

    // True when both name the same plug-in channel (by the elements, not by
    // the stored identifiers); false without an attached element.
    bool MatchChannel(const IAbstractChannel* element) const;
    // Takes ownership of element and registers with it; a camera that has an
    // element already refuses with EntityError::kInvalidParameter.
    virtual bool AttachChannel(IAbstractChannel* element);
    virtual CameraStruct ToStruct() const;
    // The fields of ToStruct that a tree shows, without copying the rest.
    CameraListing ToListing() const;
    // The element's report, on the element's thread.
    void UpdateChannelState(const IAbstractChannelObserver::Param& param) override;
    // Leaves the group, unregisters from the element and gives the copy back.
    virtual void Invalid();

    bool RegisterObserver(ICameraObserver* observer) { return m_observers.RegisterObserver(observer); }
    bool AsyncUnregisterObserver(ICameraObserver* observer) { return m_observers.AsyncUnregisterObserver(observer); }
    bool SyncUnregisterObserver(ICameraObserver* observer) { return m_observers.SyncUnregisterObserver(observer); }
    void AddToNotifyQueue(const ICameraObserver::Param& param) { m_observers.AddToNotifyQueue(param); }
    void NotifyObserversEIT(const ICameraObserver::Param& param) { m_observers.NotifyObserversEIT(param); }

protected:
    // Calls ask(element) under the read lock, or returns noElement.
    template <class Result, class Getter>
    Result AskElement(Getter ask, Result noElement) const
    {
        std::shared_lock<ElementLock> lock(m_lock);
        return m_pElement ? ask(*m_pElement) : noElement;
    }

private:
    // Stores value and writes it with update(value, ID) when it differs.
    template <class Value, class Update>
    void StoreSetting(Value& field, Value value, Update update);
    void TakeElementState(const IAbstractChannel& element);
    void FillFromElementNTS(CameraStruct& record, const IAbstractChannel& element) const;
    // Unregisters from the element and gives the copy back to its manager.
    void ReleaseElement();
    void RequestDeletion() const;

    CGuardedName m_name;
    std::string m_strChannelGUID;
    std::uint32_t m_nChannelID = kNone;
    std::string m_strPluginID;
    Stream::StreamType m_eStreamType = Stream::StreamType(0);
    std::uint32_t m_nStreamTypeDisplay = 7;
    Stream::StreamType m_ePlaybackStreamType = Stream::StreamType(0);
    Stream::RotateType m_eRotateType = Stream::RotateType(0);
    Stream::ProtocolType m_eProtocolType = Stream::ProtocolType(0);
    Stream::PreviewMode m_ePreviewMode = Stream::PreviewMode(0);
    Stream::StreamProtocolType m_eStreamProtocolType = Stream::StreamProtocolType(0);
    std::uint32_t m_nSMSID = kNone;
    std::uint64_t m_nSequence;
    std::atomic<bool> m_bEnable{false};
    std::atomic<bool> m_bOnline{false};
    std::uint32_t m_nTranscoderStreamIDInfoID = kNone;
    std::uint32_t m_nDoorID = kNone;
    IAbstractChannel* m_pElement = nullptr;
    mutable ElementLock m_lock;
    Stream::SkyletVideoClarity m_eVideoLevel = Stream::HighDefinition;
    CObserverableWrap<CCamera, ICameraObserver> m_observers{this, &ICameraObserver::UpdateCameraState};
};

}  // namespace corvane
