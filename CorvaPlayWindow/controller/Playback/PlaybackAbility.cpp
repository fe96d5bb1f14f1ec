#include "CorvaPlayWindow/controller/Playback/PlaybackAbility.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace CorvaPlayWindow {

namespace {

constexpr std::uint32_t kNoCameraID = 0xFFFFFFFF;
constexpr int kNotLoggedIn = -1;
constexpr int kCompanyWithoutReverse = 2;
// The device's fish-eye configuration and the byte that gives its place type.
constexpr int kFishEyeConfigCommand = 3211;
constexpr std::size_t kFishEyeConfigSize = 68;
constexpr std::size_t kPlaceTypeOffset = 5;

constexpr std::array<std::int32_t, 30> kATMDeviceTypes = {
    2,    18,   61,   66,   67,   87,   88,   93,   94,   118,  119,  171,  172,  2020, 2100,
    2102, 2104, 2106, 2108, 2405, 2406, 2407, 2408, 2501, 2502, 2503, 2504, 2601, 6301, 6302,
};

bool IsCloudCamera(const corvane::CameraStruct& camera)
{
    return camera.DeviceCategory == corvane::Device::CloudDevice;
}

// The place type of the device's byte: 2 gives 1, 1 gives 2, 0 gives 3.
int PlaceTypeOfByte(unsigned char value)
{
    switch (value) {
        case 2:
            return 1;
        case 1:
            return 2;
        case 0:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

CPlaybackAbility::~CPlaybackAbility()
{
    ClearCameraAbility();
}

void CPlaybackAbility::ClearCameraAbility()
{
    m_struAbility = PlaybackAbilityParam();
    m_traversePlaneHuman = Featrix::HumanFeature();
    m_traversePlaneObject = Featrix::ObjectFeature();
    m_intrusionHuman = Featrix::HumanFeature();
    m_intrusionObject = Featrix::ObjectFeature();
}

void CPlaybackAbility::InitCameraAbility(const corvane::CameraStruct& camera, QWidget* parent)
{
    m_struAbility = PlaybackAbilityParam();
    if (camera.CameraID == kNoCameraID)
        return;
    InitRecordAbility(camera, parent);
    m_struAbility.bSupportATMCard = IsATMDevice(camera.DeviceType);
    m_bSkylet = IsCloudCamera(camera);
    if (m_bSkylet || camera.UserID == kNotLoggedIn)
        return;
    ReadFishEyeAbility(camera);
}

void CPlaybackAbility::InitRecordAbility(const corvane::CameraStruct& camera, QWidget* /*parent*/)
{
    m_struAbility = PlaybackAbilityParam();
    if (camera.CameraID == kNoCameraID || IsCloudCamera(camera))
        return;
    m_struAbility.bSupportReversePlayback = camera.CompanyType != kCompanyWithoutReverse;
    const int loginID = camera.UserID;
    const std::string storageServerGUID = camera.StorageServerGUID;
    if (loginID == kNotLoggedIn && storageServerGUID.empty())
        return;
    Featrix::BasicCapability basic{std::string()};
    Featrix::CapabilityError error;
    if (Featrix::BasicCapability::GetBasicCapability(basic, error, loginID))
        m_struAbility.bSupportDynamic = basic.bDynamicAnalysisPlayback;
    ReadDeviceRecordAbility(loginID);
    ReadPosInput(loginID, camera.ChannelNo);
    MergeStorageServerAbility(storageServerGUID);
}

bool CPlaybackAbility::IsATMDevice(std::int32_t deviceType) const
{
    return std::find(kATMDeviceTypes.begin(), kATMDeviceTypes.end(), deviceType) != kATMDeviceTypes.end();
}

bool CPlaybackAbility::IsSupportVCAPlayback() const
{
    return m_struAbility.bSupportDynamic || m_struAbility.bSupportTraversePlane || m_struAbility.bSupportIntrusion;
}

bool CPlaybackAbility::IsSupportATMplayback() const
{
    return m_struAbility.bSupportATMCard || m_struAbility.bSupportATMCond;
}

void CPlaybackAbility::ReadFishEyeAbility(const corvane::CameraStruct& camera)
{
    Featrix::FishEyeAbility fishEye{std::string()};
    Featrix::CapabilityError error;
    if (!Featrix::FishEyeAbility::GetFishEyeAbility(fishEye, error, camera.UserID, camera.ChannelNo, std::string())) {
        m_struAbility.bFishEyeAbility = false;
        return;
    }
    std::array<unsigned char, kFishEyeConfigSize> config{};
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(camera.UserID, kFishEyeConfigCommand, camera.ChannelNo, config.data(),
                          static_cast<std::uint32_t>(config.size()), &returned)) {
        m_struAbility.iPlaceType = -1;
        return;
    }
    m_struAbility.bFishEyeAbility = fishEye.bSupport;
    m_struAbility.iPlaceType = PlaceTypeOfByte(config[kPlaceTypeOffset]);
}

void CPlaybackAbility::ReadDeviceRecordAbility(int loginID)
{
    Featrix::RecordAbility record{std::string()};
    Featrix::CapabilityError error;
    if (!Featrix::RecordAbility::GetRecordAbility(record, error, loginID))
        return;
    m_struAbility.bSupportLabel = record.bSupportLabel;
    m_struAbility.bSupportATMCond = record.bSupportATMCondition;
    m_struAbility.bSupportPlayConvert = record.bSupportPlayConvert;
    m_struAbility.vecConvertAbility =
        QVector<Featrix::VideoResolutionEntryOfPlayConvert>(record.vecPlayConvert.begin(), record.vecPlayConvert.end());
    m_struAbility.bSupportTraversePlane = record.bSupportTraversePlane;
    m_bTraversePlaneEnable = record.bSupportTraversePlane;
    m_struAbility.bSupportIntrusion = record.bSupportIntrusion;
    m_bIntrusionEnable = record.bSupportIntrusion;
    m_traversePlaneHuman = record.traversePlaneHuman;
    m_traversePlaneObject = record.traversePlaneObject;
    m_intrusionHuman = record.intrusionHuman;
    m_intrusionObject = record.intrusionObject;
}

void CPlaybackAbility::ReadPosInput(int loginID, int channelNo)
{
    Featrix::ChannelInputAbility input{std::string()};
    Featrix::CapabilityError error;
    const bool read =
        Featrix::ChannelInputAbility::GetChannelInputAbility(input, error, loginID, channelNo, std::string());
    m_struAbility.bSupportPosPlayback =
        read && input.bInputList &&
        std::find(input.vecInputNames.begin(), input.vecInputNames.end(), "POS") != input.vecInputNames.end();
}

// A storage server that records the camera adds its own smart-search
// options; the camera's ability record itself stays as the device told it.
void CPlaybackAbility::MergeStorageServerAbility(const std::string& storageServerGUID)
{
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (storageServerGUID.empty() || !client || !client->GetMarbDeviceManager())
        return;
    corvane::AbstractMarbDeviceStruct server;
    if (!client->GetMarbDeviceManager()->GetAbstractDeviceStructByDeviceGUID(server, storageServerGUID))
        return;
    Featrix::RecordAbility record{std::string()};
    Featrix::CapabilityError error;
    if (!Featrix::RecordAbility::GetRecordAbility(record, error, server.UserID))
        return;
    if (!m_bTraversePlaneEnable)
        m_bTraversePlaneEnable = record.bSupportTraversePlane;
    m_traversePlaneHuman = record.traversePlaneHuman;
    m_traversePlaneObject = record.traversePlaneObject;
    if (!m_bIntrusionEnable)
        m_bIntrusionEnable = record.bSupportIntrusion;
    m_intrusionHuman = record.intrusionHuman;
    m_intrusionObject = record.intrusionObject;
}

}  // namespace CorvaPlayWindow
