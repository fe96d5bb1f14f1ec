#pragma once

#include <cstdint>
#include <string>

#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityParam.h"

class QWidget;

namespace corvane {
struct CameraStruct;
}  // namespace corvane

namespace CorvaPlayWindow {

// The playback abilities of the controller's current camera, read from the
// device (and from the storage server that records it) through the
// capability library. A query that fails leaves its fields at their defaults.
class CPlaybackAbility
{
public:
    CPlaybackAbility() = default;
    ~CPlaybackAbility();
    CPlaybackAbility(const CPlaybackAbility&) = default;
    CPlaybackAbility& operator=(const CPlaybackAbility&) = default;

    // The record and the feature options back to their defaults; the merge
    // flags and the cloud flag stay.
    void ClearCameraAbility();
    // Everything: record abilities, ATM card, cloud device, fish-eye. The
    // parent is not used.
    void InitCameraAbility(const corvane::CameraStruct& camera, QWidget* parent);
    // Reverse playback, smart search, tags, ATM conditions, transcoding, POS.
    void InitRecordAbility(const corvane::CameraStruct& camera, QWidget* parent);

    bool IsATMDevice(std::int32_t deviceType) const;

    bool IsSupportReversePlayback() const { return m_struAbility.bSupportReversePlayback; }
    bool IsSupportLabel() const { return m_struAbility.bSupportLabel; }
    bool IsSupportDynamic() const { return m_struAbility.bSupportDynamic; }
    bool IsSupportPlayConvert() const { return m_struAbility.bSupportPlayConvert; }
    bool IsSupportTraversePlane() const { return m_struAbility.bSupportTraversePlane; }
    bool IsSupportIntrusion() const { return m_struAbility.bSupportIntrusion; }
    bool GetFishEyeAbility() const { return m_struAbility.bFishEyeAbility; }
    int GetPlaceType() const { return m_struAbility.iPlaceType; }
    bool IsSupportATMCard() const { return m_struAbility.bSupportATMCard; }
    bool IsSupportATMCond() const { return m_struAbility.bSupportATMCond; }
    bool IsSupportPosPlayback() const { return m_struAbility.bSupportPosPlayback; }
    QVector<Featrix::VideoResolutionEntryOfPlayConvert> GetConvertAbility() const
    {
        return m_struAbility.vecConvertAbility;
    }
    bool IsSkylet() const { return m_bSkylet; }
    // Any smart search: motion, line crossing or intrusion.
    bool IsSupportVCAPlayback() const;
    bool IsSupportATMplayback() const;

    void SetPlaceType(int placeType) { m_struAbility.iPlaceType = placeType; }
    void SetIsSkylet(bool skylet) { m_bSkylet = skylet; }

    PlaybackAbilityParam GetRecordAbility() const { return m_struAbility; }
    void SetRecordAbility(const PlaybackAbilityParam& ability) { m_struAbility = ability; }

    // The smart-search feature options, line crossing and intrusion, as
    // merged with the storage server.
    bool IsTraversePlaneEnable() const { return m_bTraversePlaneEnable; }
    bool IsIntrusionEnable() const { return m_bIntrusionEnable; }
    const Featrix::HumanFeature& GetTraversePlaneHuman() const { return m_traversePlaneHuman; }
    const Featrix::ObjectFeature& GetTraversePlaneObject() const { return m_traversePlaneObject; }
    const Featrix::HumanFeature& GetIntrusionHuman() const { return m_intrusionHuman; }
    const Featrix::ObjectFeature& GetIntrusionObject() const { return m_intrusionObject; }

private:
    void ReadFishEyeAbility(const corvane::CameraStruct& camera);
    void ReadDeviceRecordAbility(int loginID);
    void ReadPosInput(int loginID, int channelNo);
    void MergeStorageServerAbility(const std::string& storageServerGUID);

    bool m_bTraversePlaneEnable = false;
    bool m_bIntrusionEnable = false;
    PlaybackAbilityParam m_struAbility;
    Featrix::HumanFeature m_traversePlaneHuman;
    Featrix::ObjectFeature m_traversePlaneObject;
    Featrix::HumanFeature m_intrusionHuman;
    Featrix::ObjectFeature m_intrusionObject;
    bool m_bSkylet = false;
};

}  // namespace CorvaPlayWindow
