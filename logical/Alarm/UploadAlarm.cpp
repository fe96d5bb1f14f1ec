#include "logical/Alarm/UploadAlarm.h"

#include <cstring>
#include <utility>

#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

namespace {

constexpr char kServerLogger[] = "Holt";
constexpr char kUploadLogger[] = "Ferb";
constexpr char kStateLogger[] = "Sarn";
constexpr char kSwitchLogger[] = "AlarmImageUploader";
constexpr std::uint32_t kStorageSwitches = 1290;
constexpr std::uint32_t kStorageSwitchesSize = 456;
constexpr std::size_t kPictureSwitchOffset = 4;
constexpr char kUrlSeparator[] = "##";

// A copy of the job's channel, given back to its manager when it goes.
class CChannelCopy
{
public:
    CChannelCopy(const std::string& channelGUID, const std::string& pluginID)
        : m_pChannel(CInterfaceSet::Instance()->CreateChannelCopyByID(channelGUID, pluginID))
    {
    }
    ~CChannelCopy()
    {
        if (m_pChannel)
            CInterfaceSet::Instance()->DestroyChannelCopy(m_pChannel);
    }
    CChannelCopy(const CChannelCopy&) = delete;
    CChannelCopy& operator=(const CChannelCopy&) = delete;

    explicit operator bool() const { return m_pChannel != nullptr; }
    const IAbstractChannel* operator->() const { return m_pChannel; }
    const IAbstractChannel* get() const { return m_pChannel; }

private:
    IAbstractChannel* const m_pChannel;
};

// A text field equals text when its bytes up to the first zero, never past
// the field, are text's bytes.
bool FieldEquals(const std::uint8_t* field, std::size_t size, const std::string& text)
{
    const char* chars = reinterpret_cast<const char*>(field);
    return std::string(chars, strnlen(chars, size)) == text;
}

std::uint16_t Word16(const std::uint8_t* bytes)
{
    std::uint16_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct CameraLogin
{
    int channelNo;
    std::string address;
    std::uint16_t port;
    std::string resolveName;
    std::string serialNo;
};

bool AddressIn(const std::uint8_t* ipv4, const std::uint8_t* ipv6, const std::uint8_t* name, std::size_t nameSize,
               const std::string& address)
{
    return FieldEquals(ipv4, 16, address) || FieldEquals(ipv6, 128, address) || FieldEquals(name, nameSize, address);
}

// Whether channel entry k of the storage server's IP channel group records the camera.
bool RecordsCamera(const tagNVX_IPPARACFG_V40& group, int k, const CameraLogin& camera)
{
    const auto* entry = reinterpret_cast<const std::uint8_t*>(&group.streams[k]);
    const auto channelAt = [&](std::size_t offset) { return entry[offset] == camera.channelNo; };
    switch (entry[0]) {
        case 0: {
            const int index = entry[5];
            if (index < 1 || index > NVX_IP_CHANNELS_PER_GROUP)
                return false;
            const auto* device = reinterpret_cast<const std::uint8_t*>(&group.devices[index - 1]);
            return device[0] == 1 && Word16(device + 260) == camera.port && channelAt(6) &&
                   AddressIn(device + 116, device + 132, device + 52, 64, camera.address);
        }
        case 1:
            return Word16(entry + 372) == camera.port && channelAt(374) &&
                   AddressIn(entry + 228, entry + 244, entry + 384, 64, camera.address);
        case 2:
            return FieldEquals(entry + 194, 48, camera.resolveName) && channelAt(290);
        case 5:
            return (FieldEquals(entry + 76, 32, camera.resolveName) || FieldEquals(entry + 112, 48, camera.serialNo)) &&
                   channelAt(208);
        default:
            return false;
    }
}

void LogStateFailure(int state, const CChannelCopy& channel)
{
    FOUNDRY_LOG_ERROR(kStateLogger, "GetStoreAlarmPictureStatus Failed ,state = %d, DeviceName : %s, ChannelId: %d, ",
                      state, channel->GetDeviceName().c_str(), channel->GetChannelNo());
}

void LogEmptyUrl(const CChannelCopy& channel)
{
    FOUNDRY_LOG_ERROR(kStateLogger, "Picture url is empty, device name : %s, ChannelId: %d",
                      channel->GetDeviceName().c_str(), channel->GetChannelNo());
}

int UploadState(int handle)
{
    int state = -1;
    AlarmPictrueHelper::GetStoreAlarmPictureState(state, handle);
    return state;
}

// The handle's URL; empty when the call failed or gave none.
std::string UrlOf(int handle)
{
    std::string url;
    return AlarmPictrueHelper::GetStoreAlarmPictureUrl(url, handle) ? url : std::string();
}

// The joined URL text of one alarm pulse, kept within kMaxUrlText bytes.
class CUrlText
{
public:
    explicit CUrlText(std::string first) : m_strText(std::move(first)) {}

    void Append(const std::string& url)
    {
        if (m_bCut)
            return;
        if (m_strText.size() + std::strlen(kUrlSeparator) + url.size() > CUploadAlarm::kMaxUrlText) {
            m_bCut = true;
            return;
        }
        m_strText += kUrlSeparator;
        m_strText += url;
    }
    bool IsCut() const { return m_bCut; }
    const std::string& Text() const { return m_strText; }

private:
    std::string m_strText;
    bool m_bCut = false;
};

}  // namespace

CUploadAlarm::CUploadAlarm(const Services& services, std::string pluginID, std::uint32_t alarmID, std::uint32_t pulseNo,
                           std::string channelGUID)
    : m_services(services), m_strPluginID(std::move(pluginID)), m_nAlarmID(alarmID), m_nPulseNo(pulseNo),
      m_strChannelGUID(std::move(channelGUID))
{
}

bool CUploadAlarm::UploadPic()
{
    No no = 0;
    UserID userID = -1;
    return CanStorePic2Server(no, userID) && UploadTo(no, userID);
}

bool CUploadAlarm::UploadTo(No, UserID)
{
    return false;
}

bool CUploadAlarm::UploadFirst(std::uint32_t picID, No no, UserID userID)
{
    return m_nStoreHandle != -1 || UploadStored(picID, no, userID, m_nStoreHandle);
}

bool CUploadAlarm::IsUploading() const
{
    return LeadHandle() != nullptr;
}

// The first picture leads; without it, a sub-picture under way, then the
// second picture.
const int* CUploadAlarm::LeadHandle() const
{
    if (m_nStoreHandle != -1)
        return &m_nStoreHandle;
    for (const int& handle : m_vecSubStoreHandles) {
        if (handle != -1)
            return &handle;
    }
    return m_nStoreHandle2 != -1 ? &m_nStoreHandle2 : nullptr;
}

bool CUploadAlarm::FinisUploadPic()
{
    if (m_bFinished)
        return true;
    m_bFinished = true;
    ReleaseOwn();
    CloseHandle(m_nStoreHandle);
    CloseHandle(m_nStoreHandle2);
    for (int& handle : m_vecSubStoreHandles)
        CloseHandle(handle);
    return true;
}

void CUploadAlarm::CloseHandle(int& handle)
{
    if (handle == -1)
        return;
    AlarmPictrueHelper::CloseStoreHandle(handle);
    handle = -1;
}

int CUploadAlarm::GetUploadState()
{
    const CChannelCopy channel(m_strChannelGUID, m_strPluginID);
    if (!channel)
        return 4;
    const int* lead = LeadHandle();
    if (!lead)
        return 0;
    const int state = UploadState(*lead);
    if (state == 3 || state == 4) {
        LogStateFailure(state, channel);
        return state;
    }
    if (state != 1)
        return state;
    const std::string url = UrlOf(*lead);
    if (url.empty()) {
        LogEmptyUrl(channel);
        return 1;
    }
    // A first picture that went before its upload leaves its place empty.
    CUrlText text(lead == &m_nStoreHandle ? url : std::string());
    for (const int handle : m_vecSubStoreHandles)
        text.Append(handle == -1 ? std::string() : UrlOf(handle));
    if (lead == &m_nStoreHandle2) {
        text.Append(url);
    } else if (m_nStoreHandle2 != -1) {
        const int second = UploadState(m_nStoreHandle2);
        if (second == 3 || second == 4)
            LogStateFailure(second, channel);
        else if (second == 1)
            if (const std::string secondUrl = UrlOf(m_nStoreHandle2); !secondUrl.empty())
                text.Append(secondUrl);
    }
    if (text.IsCut())
        FOUNDRY_LOG_ERROR(kStateLogger, "Picture urls of alarm %u, pulse %u cut at %zu bytes, device name : %s",
                          m_nAlarmID, m_nPulseNo, kMaxUrlText, channel->GetDeviceName().c_str());
    if (m_services.forwarder.PushAlarmUrl(m_nAlarmID, m_nPulseNo, m_strChannelGUID, text.Text()))
        m_bForwarded = true;
    else
        FOUNDRY_LOG_ERROR(kStateLogger, "Push alarm url failed, picture url : %s, device name : %s, ChannelId: %d",
                          text.Text().c_str(), channel->GetDeviceName().c_str(), channel->GetChannelNo());
    return 1;
}

bool CUploadAlarm::CanStorePic2Server(No& no, UserID& userID) const
{
    const CChannelCopy channel(m_strChannelGUID, m_strPluginID);
    if (!channel)
        return false;
    // A camera that no storage server records has nowhere to send pictures.
    const std::string serverGUID = channel->GetStorageServerGUID();
    if (serverGUID.empty())
        return false;
    AbstractMarbDeviceStruct server;
    if (!CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(server, serverGUID)) {
        FOUNDRY_LOG_ERROR(kServerLogger, "GetAbstractDeviceStructByDeviceGUID failed. StorageServer GUID: %s.",
                          serverGUID.c_str());
        return false;
    }
    const No channelNo = GetChannelNoInStorageServer(channel.get(), server.UserID);
    if (!IsSupportAlarmImage(channelNo, server.UserID)) {
        FOUNDRY_LOG_ERROR(kUploadLogger, "Is Not SupportAlarmImage,  DeviceName : %s, ChannelId: %d, ",
                          channel->GetDeviceName().c_str(), channel->GetChannelNo());
        return false;
    }
    no = channelNo;
    userID = server.UserID;
    return true;
}

unsigned int CUploadAlarm::GetChannelNoInStorageServer(const IAbstractChannel* channel, int userID)
{
    if (channel == nullptr)
        return 0;
    // 50 KB: too big for the uploader thread's stack frame.
    const auto group = std::make_unique<tagNVX_IPPARACFG_V40>();
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(userID, NVX_GET_IPPARACFG_V40, 0, group.get(), sizeof *group, &returned) ||
        returned < sizeof *group) {
        return 0;
    }
    const LoginParam login = channel->GetLoginParam();
    const CameraLogin camera{channel->GetChannelNo(), login.Address, login.Port, login.ResolveName, channel->GetSN()};
    for (int k = 0; k < NVX_IP_CHANNELS_PER_GROUP; ++k)
        if (RecordsCamera(*group, k, camera))
            return group->firstIPChannel + static_cast<unsigned int>(k);
    return 0;
}

bool CUploadAlarm::IsSupportAlarmImage(No no, UserID userID)
{
    std::uint8_t record[kStorageSwitchesSize] = {};
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(userID, kStorageSwitches, static_cast<int>(no), record, sizeof record, &returned)) {
        FOUNDRY_LOG_ERROR(kSwitchLogger,
                          "Failed to get storage server switch, storage server no : [%d], error code : [%d].", no,
                          NVX_GetLastError());
        return false;
    }
    return record[kPictureSwitchOffset] != 0;
}

bool CUploadAlarm::UploadStored(std::uint32_t picID, No no, UserID userID, int& handle)
{
    unsigned char* data = nullptr;
    std::uint32_t length = 0;
    if (!m_services.store.GetAlarmPic(data, length, picID))
        return true;
    return UploadBytes(data, length, no, userID, handle);
}

bool CUploadAlarm::UploadBytes(const unsigned char* data, std::uint32_t length, No no, UserID userID, int& handle)
{
    handle = AlarmPictrueHelper::StoreAlarmPicture2StorageServer(userID, no, const_cast<unsigned char*>(data), length);
    if (handle != -1)
        return true;
    const CChannelCopy channel(m_strChannelGUID, m_strPluginID);
    if (channel)
        FOUNDRY_LOG_ERROR(kUploadLogger, "Failed to StoreAlarmPicture2StorageServer , DeviceName : %s, ChannelId: %d ",
                          channel->GetDeviceName().c_str(), channel->GetChannelNo());
    return false;
}

CUploadAlarmWithPic::CUploadAlarmWithPic(const Services& services, std::string pluginID, std::uint32_t alarmID,
                                         std::uint32_t pulseNo, std::string channelGUID, std::uint32_t picID)
    : CUploadAlarm(services, std::move(pluginID), alarmID, pulseNo, std::move(channelGUID)), m_nPicID(picID)
{
}

bool CUploadAlarmWithPic::UploadTo(No no, UserID userID)
{
    return UploadFirst(m_nPicID, no, userID);
}

void CUploadAlarmWithPic::ReleaseOwn()
{
    m_services.store.FreePic(std::exchange(m_nPicID, IAlarm::kNoneID));
}

CUploadAlarmWith2Pic::CUploadAlarmWith2Pic(const Services& services, std::string pluginID, std::uint32_t alarmID,
                                           std::uint32_t pulseNo, std::string channelGUID, std::uint32_t picID,
                                           std::uint32_t picID2)
    : CUploadAlarm(services, std::move(pluginID), alarmID, pulseNo, std::move(channelGUID)), m_nPicID(picID),
      m_nPicID2(picID2)
{
}

bool CUploadAlarmWith2Pic::UploadTo(No no, UserID userID)
{
    if (!UploadFirst(m_nPicID, no, userID))
        return false;
    return m_nStoreHandle2 != -1 || UploadStored(m_nPicID2, no, userID, m_nStoreHandle2);
}

void CUploadAlarmWith2Pic::ReleaseOwn()
{
    m_services.store.FreePic(std::exchange(m_nPicID, IAlarm::kNoneID));
    m_services.store.FreePic(std::exchange(m_nPicID2, IAlarm::kNoneID));
}

CUploadAlarmWithMultiPic::CUploadAlarmWithMultiPic(const Services& services, std::string pluginID,
                                                   std::uint32_t alarmID, std::uint32_t pulseNo,
                                                   std::string channelGUID, std::uint32_t picID,
                                                   std::vector<std::uint32_t> subPicIDs)
    : CUploadAlarm(services, std::move(pluginID), alarmID, pulseNo, std::move(channelGUID)), m_nPicID(picID),
      m_vecSubPicIDs(std::move(subPicIDs))
{
}

bool CUploadAlarmWithMultiPic::UploadTo(No no, UserID userID)
{
    if (!UploadFirst(m_nPicID, no, userID))
        return false;
    // Uploads of an earlier call are closed before they are started again.
    for (int& handle : m_vecSubStoreHandles)
        CloseHandle(handle);
    m_vecSubStoreHandles.clear();
    for (const std::uint32_t subID : m_vecSubPicIDs) {
        m_vecSubStoreHandles.push_back(-1);
        if (!UploadStored(subID, no, userID, m_vecSubStoreHandles.back()))
            return false;
    }
    return true;
}

void CUploadAlarmWithMultiPic::ReleaseOwn()
{
    m_services.store.FreePic(std::exchange(m_nPicID, IAlarm::kNoneID));
    for (std::uint32_t& subID : m_vecSubPicIDs)
        m_services.store.FreePic(std::exchange(subID, IAlarm::kNoneID));
}

bool CUploadAlarmNotWithPic::UploadTo(No no, UserID userID)
{
    if (m_nStoreHandle != -1 || m_pCapture)
        return true;
    const CChannelCopy channel(m_strChannelGUID, m_strPluginID);
    if (!channel)
        return false;
    char* capture = nullptr;
    if (!AlarmPictrueHelper::CapturePic(channel->GetUserID(), channel->GetChannelNo(), capture, m_nCaptureLength)) {
        FOUNDRY_LOG_ERROR(kUploadLogger, "Failed to CapturePic , DeviceName : %s, ChannelId: %d, ",
                          channel->GetDeviceName().c_str(), channel->GetChannelNo());
        return false;
    }
    m_pCapture.reset(reinterpret_cast<unsigned char*>(capture));
    return UploadBytes(m_pCapture.get(), m_nCaptureLength, no, userID, m_nStoreHandle);
}

void CUploadAlarmNotWithPic::ReleaseOwn()
{
    AlarmPictrueHelper::FreeCapPicBuffer(m_pCapture.release());
    m_nCaptureLength = 0;
}

}  // namespace corvane
