#include "logical/System/UserConfigStornix.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "NuvexSDK/DeviceConfig.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/System/DatabaseSession/UserSession.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

static_assert(sizeof(NVX_USER_INFO_V30) == CUserConfigStornix::kEntrySize, "an entry as the SDK lays it out");

constexpr std::size_t kNameOffset = offsetof(NVX_USER_INFO_V30, sUserName);
constexpr std::size_t kNameSize = sizeof(NVX_USER_INFO_V30::sUserName);
constexpr std::size_t kPasswordOffset = offsetof(NVX_USER_INFO_V30, sPassword);
constexpr std::size_t kPasswordSize = sizeof(NVX_USER_INFO_V30::sPassword);
constexpr std::size_t kPriorityOffset = offsetof(NVX_USER_INFO_V30, byPriority);
constexpr std::uint8_t kNoPriority = 255;

// Where each right is read in an entry: a range of values, the byte of the
// first one, and whether it is a right per channel (64 bytes from there).
struct RightRule
{
    std::int32_t first;
    std::int32_t last;
    std::size_t offset;
    bool perChannel;
};

constexpr RightRule kRightRules[] = {
    {PermissionStornix::LocalChannelRight0, PermissionStornix::LocalChannelRight0, 432, true},
    {PermissionStornix::LocalChannelRight1, PermissionStornix::LocalChannelRight1, 304, true},
    {PermissionStornix::LocalChannelRight2, PermissionStornix::LocalChannelRight2, 176, true},
    {PermissionStornix::LocalFlagRight3, PermissionStornix::LocalFlagRight7, 51, false},
    {PermissionStornix::LocalChannelRight8, PermissionStornix::LocalChannelRight8, 560, true},
    {PermissionStornix::LocalFlagRight9, PermissionStornix::LocalFlagRight9, 57, false},
    {PermissionStornix::RemoteChannelRight100, PermissionStornix::RemoteChannelRight100, 496, true},
    {PermissionStornix::RemoteChannelRight101, PermissionStornix::RemoteChannelRight101, 368, true},
    {PermissionStornix::RemoteChannelRight102, PermissionStornix::RemoteChannelRight102, 240, true},
    {PermissionStornix::RemoteFlagRight103, PermissionStornix::RemoteFlagRight106, 83, false},
    {PermissionStornix::RemoteChannelRight107, PermissionStornix::RemoteChannelRight107, 112, true},
    {PermissionStornix::RemoteFlagRight108, PermissionStornix::RemoteFlagRight113, 88, false},
};

constexpr unsigned int kRightChannels = NVX_USER_RIGHT_CHANNELS;

const RightRule* FindRule(std::int32_t type)
{
    const auto found = std::find_if(std::begin(kRightRules), std::end(kRightRules),
                                    [type](const RightRule& rule) { return type >= rule.first && type <= rule.last; });
    return found == std::end(kRightRules) ? nullptr : found;
}

// A text field of an entry: up to its first zero byte or its end.
std::string FieldText(const std::uint8_t* entry, std::size_t offset, std::size_t size)
{
    const auto* begin = reinterpret_cast<const char*>(entry + offset);
    return std::string(begin, std::find(begin, begin + size, '\0'));
}

std::string NameOf(const std::uint8_t* entry)
{
    return FieldText(entry, kNameOffset, kNameSize);
}

// The recorder's 32 account entries; nullopt, with the SDK's code as the
// last error, when the recorder does not hand them out.
std::optional<std::vector<std::uint8_t>> ReadUserConfig(int loginID)
{
    std::vector<std::uint8_t> config(sizeof(NVX_USER_V30), 0);
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(loginID, NVX_GET_USERCFG_V30, 0, config.data(), static_cast<std::uint32_t>(config.size()),
                          &returned)) {
        Foundry::Error::SetLastError(
            {Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_GetLastError())});
        return std::nullopt;
    }
    return config;
}

// The entry of that index in the user configuration.
const std::uint8_t* EntryBytes(const std::vector<std::uint8_t>& config, std::size_t index)
{
    return config.data() + offsetof(NVX_USER_V30, struUser) + CUserConfigStornix::kEntrySize * index;
}

CUserConfigStornix::Entry EntryAt(const std::vector<std::uint8_t>& config, std::size_t index)
{
    CUserConfigStornix::Entry entry;
    const std::uint8_t* begin = EntryBytes(config, index);
    std::copy(begin, begin + CUserConfigStornix::kEntrySize, entry.begin());
    return entry;
}

// The account becomes the only row of table User. The password is stored
// encrypted or not at all: a remembered login that cannot be encrypted
// leaves the earlier row in place.
void Remember(const CUserConfigStornix::Entry& entry, std::time_t loginTime)
{
    std::string password;
    if (!Foundry::Encrypt::Base64AndAESEncode(password,
                                              FieldText(entry.data(), kPasswordOffset, kPasswordSize))) {
        FOUNDRY_LOG_ERROR(kLogical, "The recorder login cannot be encrypted; it is not remembered.");
        return;
    }
    const UserInfo user(1, NameOf(entry.data()), password, UserRole::SuperUser, 0, loginTime);
    UserSession::Begin();
    UserSession::DeleteAll();
    UserSession::Insert(user);
    if (!UserSession::Commit())
        FOUNDRY_LOG_ERROR(kLogical, "The recorder login could not be remembered.");
}

}  // namespace

CUserConfigStornix::CUserConfigStornix() = default;

CUserConfigStornix::~CUserConfigStornix()
{
    KPX_Guard lock(m_mutex);
    m_pUserEntry.reset();
}

bool CUserConfigStornix::SetLoginUser(int loginID, const std::string& name)
{
    if (loginID == -1 || name.empty())
        return false;
    const std::optional<std::vector<std::uint8_t>> config = ReadUserConfig(loginID);
    if (!config)
        return false;
    std::size_t index = 0;
    while (index < NVX_MAX_USERNUM_V30 && NameOf(EntryBytes(*config, index)) != name)
        ++index;
    if (index == NVX_MAX_USERNUM_V30)
        return false;
    const Entry entry = EntryAt(*config, index);
    std::time_t loginTime = 0;
    {
        KPX_Guard lock(m_mutex);
        m_iLoginID = loginID;
        m_iUserIndex = static_cast<std::int64_t>(index);
        m_pUserEntry = std::make_unique<Entry>(entry);
        m_tLoginTime = loginTime = std::time(nullptr);
    }
    Remember(entry, loginTime);
    return true;
}

bool CUserConfigStornix::RefrashUser()
{
    std::int32_t loginID = -1;
    std::int64_t index = -1;
    {
        KPX_Guard lock(m_mutex);
        loginID = m_iLoginID;
        index = m_iUserIndex;
    }
    if (loginID == -1 || index < 0 || index >= NVX_MAX_USERNUM_V30)
        return false;
    const std::optional<std::vector<std::uint8_t>> config = ReadUserConfig(loginID);
    if (!config)
        return false;
    const Entry entry = EntryAt(*config, static_cast<std::size_t>(index));
    KPX_Guard lock(m_mutex);
    // A login made meanwhile is newer than what was read.
    if (m_iLoginID != loginID || m_iUserIndex != index || !m_pUserEntry)
        return true;
    // Another account in the slot is not the one that logged in: its rights must not pass to it.
    if (NameOf(entry.data()) == NameOf(m_pUserEntry->data())) {
        *m_pUserEntry = entry;
    } else {
        m_iLoginID = -1;
        m_iUserIndex = -1;
        m_pUserEntry.reset();
    }
    return true;
}

std::time_t CUserConfigStornix::GetLastUserLoginTime() const
{
    KPX_Guard lock(m_mutex);
    return m_tLoginTime;
}

std::string CUserConfigStornix::GetLoginUserName() const
{
    KPX_Guard lock(m_mutex);
    return m_pUserEntry ? NameOf(m_pUserEntry->data()) : std::string();
}

std::string CUserConfigStornix::GetLoginPassword() const
{
    KPX_Guard lock(m_mutex);
    return m_pUserEntry ? FieldText(m_pUserEntry->data(), kPasswordOffset, kPasswordSize) : std::string();
}

std::uint8_t CUserConfigStornix::GetUserPriority() const
{
    KPX_Guard lock(m_mutex);
    return m_pUserEntry ? (*m_pUserEntry)[kPriorityOffset] : kNoPriority;
}

bool CUserConfigStornix::VerifyCurrentUserPermission(PermissionStornix::Type type, unsigned int channel) const
{
    const RightRule* rule = FindRule(type);
    if (!rule)
        return false;
    KPX_Guard lock(m_mutex);
    if (!m_pUserEntry)
        return false;
    if (!rule->perChannel)
        return (*m_pUserEntry)[rule->offset + (type - rule->first)] == 1;
    return channel >= 1 && channel <= kRightChannels && (*m_pUserEntry)[rule->offset + channel - 1] != 0;
}

bool CUserConfigStornix::GetCurrenUserInfo(std::string& name, int& priority) const
{
    KPX_Guard lock(m_mutex);
    if (!m_pUserEntry)
        return false;
    name = NameOf(m_pUserEntry->data());
    priority = (*m_pUserEntry)[kPriorityOffset];
    return true;
}

bool CUserConfigStornix::GetLastLoginUser(std::string& name, std::string& password)
{
    UserInfo user;
    if (!UserSession::SelectFirstUser(user))
        return false;
    name = user.Name;
    // A row not written encrypted is handed back as it stands.
    if (!Foundry::Encrypt::AESBase64Decode(password, user.Password))
        password = user.Password;
    return true;
}

}  // namespace corvane
