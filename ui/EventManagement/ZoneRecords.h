#pragma once

// The arming-region page's view of an alarm host's zone record (728 bytes):
// name, zone type, relay and siren linkage, and the rules that decide which
// bytes an edit and a copy touch. The record arrives from the device: relay
// and siren counts are bounded by the record before they are used.

#include <vector>

#include <QString>

struct tagNVX_ALARMIN_PARAM;

namespace zone_records {

constexpr int kNameSize = 32;
constexpr int kMaxRelays = 512;
constexpr int kMaxSirens = 8;
constexpr int kMaxLinkedCameras = 4;
// The 24-hour silent zone never sounds a siren.
constexpr int kSilentZone = 7;

// A zone the host reserves: its type is never changed from the client.
enum class SpecialZone
{
    Normal,
    HelpCall,
    Consult,
};

// zoneNumber counts from 0, the host's help-call and consult numbers from 1
// (-1 when the host names none).
SpecialZone KindOfZone(int zoneNumber, int helpCallNumber, int consultNumber);

QString ZoneName(const tagNVX_ALARMIN_PARAM& record);
// Stores the trimmed name, cut to the field at a character boundary, only when
// it differs from the stored one; an unchanged name keeps its bytes.
void StoreZoneName(tagNVX_ALARMIN_PARAM& record, const QString& edited);
// Names compared as the device keeps them: up to the first zero.
bool SameName(const tagNVX_ALARMIN_PARAM& a, const tagNVX_ALARMIN_PARAM& b);

// The parts an edit changes agree: name (as SameName), the type when asked,
// relay and siren bytes.
bool SameSettings(const tagNVX_ALARMIN_PARAM& a, const tagNVX_ALARMIN_PARAM& b, bool compareType);

int ZoneType(const tagNVX_ALARMIN_PARAM& record);
// Stores the type; only instant, delay, interior-with-delay and perimeter
// zones keep the setting at byte 677, every other type clears it.
void StoreZoneType(tagNVX_ALARMIN_PARAM& record, int type);

// Rows of the relay table: the host's two ranges, at most the record's 512.
int RelayRowCount(int firstRangeSize, int secondRangeSize);
// Rows of the siren table: the host's range, 0 to 8.
int SirenRowCount(int rangeSize);
std::vector<bool> RelayMarks(const tagNVX_ALARMIN_PARAM& record, int rows);
std::vector<bool> SirenMarks(const tagNVX_ALARMIN_PARAM& record, int rows);
// Replace the linkage by the checked rows; rows outside the record are ignored.
void StoreRelays(tagNVX_ALARMIN_PARAM& record, const std::vector<int>& checked);
void StoreSirens(tagNVX_ALARMIN_PARAM& record, const std::vector<int>& checked);
// Choosing the silent zone type clears the sirens.
void ApplyZoneTypeToSirens(tagNVX_ALARMIN_PARAM& record, int type);
bool SirensAllowed(int type);

struct CopyItems
{
    bool type = false;
    bool relays = false;
    bool sirens = false;
};
// Overlays the chosen items of from onto a target zone's record. The type
// follows the same byte-677 rule as an edit and leaves a reserved target's
// type as read; every other byte stays the target's.
void CopyZone(const tagNVX_ALARMIN_PARAM& from, tagNVX_ALARMIN_PARAM& to, const CopyItems& items,
              SpecialZone targetKind);

// The refusal of a save linking more cameras than a zone can trigger, empty
// when the count is allowed.
QString CameraLimitError(int linkedCameras);

}  // namespace zone_records

namespace zone_records {

struct ZoneTypeItem
{
    QString caption;
    int value;
};
// The combo's items for the host's zone-type keywords, in the host's order;
// keywords the client does not know are left out.
std::vector<ZoneTypeItem> ZoneTypeItems(const std::vector<QString>& keywords);

}  // namespace zone_records
