#include "ui/EventManagement/ZoneRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include "NuvexSDK/DeviceParameterRecords.h"
#include "ui/EventManagement/DeviceTextField.h"

namespace zone_records {

namespace {

constexpr std::size_t kNameOffset = 4;
constexpr std::size_t kTypeOffset = 38;
constexpr std::size_t kRelayOffset = 156;
constexpr std::size_t kSirenOffset = 668;
constexpr std::size_t kTypeBoundSetting = 677;

std::uint8_t* Bytes(tagNVX_ALARMIN_PARAM& record)
{
    return reinterpret_cast<std::uint8_t*>(&record);
}

const std::uint8_t* Bytes(const tagNVX_ALARMIN_PARAM& record)
{
    return reinterpret_cast<const std::uint8_t*>(&record);
}

bool KeepsTypeBoundSetting(int type)
{
    return type == 0 || type == 2 || type == 3 || type == 6;
}

std::vector<bool> LinkageMarks(const std::uint8_t* linkage, int rows)
{
    std::vector<bool> marks(static_cast<std::size_t>(std::max(rows, 0)));
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i] = linkage[i] == 1;
    return marks;
}

void StoreLinkage(std::uint8_t* linkage, int size, const std::vector<int>& checked)
{
    std::memset(linkage, 0, static_cast<std::size_t>(size));
    for (int row : checked) {
        if (row >= 0 && row < size)
            linkage[row] = 1;
    }
}

int BoundCount(int count, int maximum)
{
    return std::clamp(count, 0, maximum);
}

}  // namespace

SpecialZone KindOfZone(int zoneNumber, int helpCallNumber, int consultNumber)
{
    if (zoneNumber + 1 == helpCallNumber)
        return SpecialZone::HelpCall;
    if (zoneNumber + 1 == consultNumber)
        return SpecialZone::Consult;
    return SpecialZone::Normal;
}

QString ZoneName(const tagNVX_ALARMIN_PARAM& record)
{
    return Corvane::ReadGBKField(Bytes(record) + kNameOffset, kNameSize);
}

void StoreZoneName(tagNVX_ALARMIN_PARAM& record, const QString& edited)
{
    const QString name = edited.trimmed();
    if (name != ZoneName(record))
        Corvane::WriteGBKField(name, Bytes(record) + kNameOffset, kNameSize);
}

bool SameName(const tagNVX_ALARMIN_PARAM& a, const tagNVX_ALARMIN_PARAM& b)
{
    const auto* left = reinterpret_cast<const char*>(Bytes(a) + kNameOffset);
    const auto* right = reinterpret_cast<const char*>(Bytes(b) + kNameOffset);
    return std::string(left, std::find(left, left + kNameSize, '\0')) ==
           std::string(right, std::find(right, right + kNameSize, '\0'));
}

bool SameSettings(const tagNVX_ALARMIN_PARAM& a, const tagNVX_ALARMIN_PARAM& b, bool compareType)
{
    return SameName(a, b) && (!compareType || ZoneType(a) == ZoneType(b)) &&
           std::memcmp(Bytes(a) + kRelayOffset, Bytes(b) + kRelayOffset, kMaxRelays) == 0 &&
           std::memcmp(Bytes(a) + kSirenOffset, Bytes(b) + kSirenOffset, kMaxSirens) == 0;
}

int ZoneType(const tagNVX_ALARMIN_PARAM& record)
{
    return Bytes(record)[kTypeOffset];
}

void StoreZoneType(tagNVX_ALARMIN_PARAM& record, int type)
{
    Bytes(record)[kTypeOffset] = static_cast<std::uint8_t>(type);
    if (!KeepsTypeBoundSetting(type))
        Bytes(record)[kTypeBoundSetting] = 0;
}

int RelayRowCount(int firstRangeSize, int secondRangeSize)
{
    return BoundCount(std::max(firstRangeSize, 0) + std::max(secondRangeSize, 0), kMaxRelays);
}

int SirenRowCount(int rangeSize)
{
    return BoundCount(rangeSize, kMaxSirens);
}

std::vector<bool> RelayMarks(const tagNVX_ALARMIN_PARAM& record, int rows)
{
    return LinkageMarks(Bytes(record) + kRelayOffset, BoundCount(rows, kMaxRelays));
}

std::vector<bool> SirenMarks(const tagNVX_ALARMIN_PARAM& record, int rows)
{
    return LinkageMarks(Bytes(record) + kSirenOffset, BoundCount(rows, kMaxSirens));
}

void StoreRelays(tagNVX_ALARMIN_PARAM& record, const std::vector<int>& checked)
{
    StoreLinkage(Bytes(record) + kRelayOffset, kMaxRelays, checked);
}

void StoreSirens(tagNVX_ALARMIN_PARAM& record, const std::vector<int>& checked)
{
    StoreLinkage(Bytes(record) + kSirenOffset, kMaxSirens, checked);
}

bool SirensAllowed(int type)
{
    return type != kSilentZone;
}

void ApplyZoneTypeToSirens(tagNVX_ALARMIN_PARAM& record, int type)
{
    if (!SirensAllowed(type))
        StoreSirens(record, {});
}

void CopyZone(const tagNVX_ALARMIN_PARAM& from, tagNVX_ALARMIN_PARAM& to, const CopyItems& items,
              SpecialZone targetKind)
{
    if (items.type && targetKind == SpecialZone::Normal)
        StoreZoneType(to, ZoneType(from));
    if (items.relays)
        std::memcpy(Bytes(to) + kRelayOffset, Bytes(from) + kRelayOffset, kMaxRelays);
    if (items.sirens)
        std::memcpy(Bytes(to) + kSirenOffset, Bytes(from) + kSirenOffset, kMaxSirens);
}

QString CameraLimitError(int linkedCameras)
{
    if (linkedCameras <= kMaxLinkedCameras)
        return QString();
    return QCoreApplication::translate("CRegionEventConfig", "Save failed!") + QLatin1Char(' ') +
           QCoreApplication::translate("CRegionEventConfig", "Maximum %1 cameras can be triggered.")
               .arg(kMaxLinkedCameras);
}

std::vector<ZoneTypeItem> ZoneTypeItems(const std::vector<QString>& keywords)
{
    struct Known
    {
        const char* keyword;
        int value;
        const char* caption;
    };
    static const Known known[] = {
        {"instantZone", 0, QT_TRANSLATE_NOOP("CRegionEventConfig", "Instant Defence")},
        {"24hourAudibleZone", 1, QT_TRANSLATE_NOOP("CRegionEventConfig", "24 Hour Standoff Defence")},
        {"delayZone", 2, QT_TRANSLATE_NOOP("CRegionEventConfig", "Time Delay Control Defence")},
        {"interiorWithDelayZone", 3, QT_TRANSLATE_NOOP("CRegionEventConfig", "In Defence")},
        {"keyswitchZone", 4, QT_TRANSLATE_NOOP("CRegionEventConfig", "Key Defence")},
        {"supervisedFireZone", 5, QT_TRANSLATE_NOOP("CRegionEventConfig", "Fire Defence")},
        {"perimeterZone", 6, QT_TRANSLATE_NOOP("CRegionEventConfig", "Beside Defence")},
        {"24hourSlientZone", 7, QT_TRANSLATE_NOOP("CRegionEventConfig", "24 Hour No Sound Defence")},
        {"24hourAuxiliaryAlarmIn", 8, QT_TRANSLATE_NOOP("CRegionEventConfig", "24 Hour Auxiliary Defence")},
        {"24hourVibrationAlarmIn", 9, QT_TRANSLATE_NOOP("CRegionEventConfig", "24 Hour Vibration Defence")},
        {"disable", 255, QT_TRANSLATE_NOOP("CRegionEventConfig", "No Defence")},
    };
    std::vector<ZoneTypeItem> items;
    for (const QString& keyword : keywords) {
        const auto found = std::find_if(std::begin(known), std::end(known),
                                        [&keyword](const Known& k) { return keyword == QLatin1String(k.keyword); });
        if (found != std::end(known))
            items.push_back({QCoreApplication::translate("CRegionEventConfig", found->caption), found->value});
    }
    return items;
}

}  // namespace zone_records
