#include "CorvaPlayWindow/ui/PlayWindow/UpdateStreamStateObj.h"

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/TextConvert.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/WorkState.h"

namespace {

namespace cs = nvx_channel_state;

constexpr unsigned int kNone = 0xFFFFFFFF;

std::uint32_t WordAt(const std::uint8_t* record, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, record + offset, sizeof(value));
    return value;
}

// A text of a fixed field: up to its first NUL, never past the field.
std::string FieldText(const std::uint8_t* field, std::size_t size)
{
    const auto* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, size));
}

}  // namespace

CUpdateStreamStateObj::CUpdateStreamStateObj() : m_vecRecord(cs::kSize, 0)
{
    qRegisterMetaType<ID>("ID");
}

CUpdateStreamStateObj::~CUpdateStreamStateObj() = default;

void CUpdateStreamStateObj::OnStartUpdate(int idUser, ID idCamera, uint nChannel, uint nStartChan,
                                          QString strCameraName)
{
    const bool unset = idUser == -1 || idCamera == kNone || nChannel == kNone || nStartChan == kNone;
    if (m_vecRecord.size() != cs::kSize || unset || idCamera != m_uCameraID.load())
        return;
    if (!GetChannelState(idUser, idCamera, nChannel, nStartChan, strCameraName))
        return;
    const std::uint8_t* record = m_vecRecord.data();
    emit SignalUpdateStreamStateFinish(idCamera, record[cs::kRecordState], record[cs::kSignalState],
                                       record[cs::kHardwareState], int(WordAt(record, cs::kLinkCount)),
                                       int(WordAt(record, cs::kIPLinkCount)), int(WordAt(record, cs::kBitRate) >> 10),
                                       ClientAddresses());
}

bool CUpdateStreamStateObj::GetChannelState(int idUser, unsigned int idCamera, unsigned int nChannel,
                                            unsigned int /*nStartChan*/, QString strCameraName)
{
    if (idCamera != m_uCameraID.load())
        return false;
    std::fill(m_vecRecord.begin(), m_vecRecord.end(), 0);
    std::vector<std::uint8_t> condition(NVX_WORK_STATUS_COND_SIZE, 0);
    const std::uint32_t conditionSize = NVX_WORK_STATUS_COND_SIZE;
    std::memcpy(condition.data(), &conditionSize, sizeof(conditionSize));
    std::uint32_t status = 0;
    std::vector<std::uint8_t> reply(NVX_WORK_STATUS_SIZE, 0);
    if (!NVX_GetDeviceConfig(idUser, NVX_GET_WORK_STATUS_V40, 0, condition.data(), NVX_WORK_STATUS_COND_SIZE, &status,
                             reply.data(), NVX_WORK_STATUS_SIZE)) {
        emit SignalUpdateStreamStateFailed(strCameraName, NVX_GetLastError());
        return false;
    }
    for (std::size_t i = 0; i < NVX_WORK_STATUS_CHANNELS; ++i) {
        const std::uint8_t* record = reply.data() + NVX_WORK_STATUS_FIRST_CHANNEL + i * cs::kSize;
        if (WordAt(record, cs::kChannelNo) == nChannel) {
            std::copy(record, record + cs::kSize, m_vecRecord.begin());
            break;
        }
    }
    return true;
}

QString CUpdateStreamStateObj::ClientAddresses() const
{
    const std::uint8_t* record = m_vecRecord.data();
    const std::uint32_t links = WordAt(record, cs::kLinkCount);
    const std::size_t shown = std::min<std::size_t>(links, cs::kMaxClients);
    QString list;
    for (std::size_t i = 0; i < shown; ++i) {
        const std::uint8_t* entry = record + cs::kClients + i * cs::kClientSize;
        std::string address = FieldText(entry, cs::kIPv4Size);
        if (address == "0.0.0.0")
            address = FieldText(entry + cs::kIPv4Size, cs::kIPv6Size);
        if (address == "::")
            continue;
        list += CorvaGUIToolkit::ConvertToUnicode(address);
        if (i + 1 != links)
            list += QLatin1Char('#');
    }
    return list;
}
