#pragma once

// The device-exception page's view of its two device records: the exception
// record (32 handling entries of 16,584 bytes after an 8-byte header) and a
// video platform's exception record, with the rules that decide which bytes
// an edit, a copy and a temperature check touch. Records arrive from devices:
// every count is bounded by the record before it is used.

#include <cstdint>
#include <vector>

#include <QString>

#include "CorvaGUIToolkit/ScheduleData.h"

struct tagNVX_EXCEPTION_V40;
struct tagNVX_VIDEOPLATFORMALARMCFG;

namespace device_exception {

constexpr int kEntryCount = 32;
constexpr int kMaxOutputs = 4128;
constexpr std::uint32_t kHandled = 0x04;
constexpr std::uint32_t kTriggerOutputs = 0x08;
constexpr std::uint32_t kNoOutput = 0xFFFFFFFF;
// The exception only the client detects; its linkage is event type 36.
constexpr int kDeviceOffline = 30;
constexpr int kNoEventType = -2;
// The video platform's temperature and hot-plug exceptions.
constexpr int kMatrixTemperature = 7;
constexpr int kMatrixHotPlug = 8;

// Captions ("" for a number without one), in the page's translation context.
QString ExceptionCaption(int type);
QString MatrixCaption(int type);
// The client linkage's event type of an entry, kNoEventType for none.
int LinkageEventType(int type, bool videoPlatform);

// The entries a device offers, in order: the ability's list when it has one
// (without the types that are never offered and those past the record's 32
// entries), else the list of its category; then "Device Offline".
std::vector<int> OfferedTypes(bool abilitySupport, const std::vector<int>& abilityTypes, int category);
std::vector<int> OfferedMatrixTypes();

// Handling entry t (0 to 31) of the exception record.
std::uint32_t HandleType(const tagNVX_EXCEPTION_V40& record, int t);
void SetHandleType(tagNVX_EXCEPTION_V40& record, int t, std::uint32_t handle);
// The linked outputs of entry t: at most its count (and 4,128), up to the first empty place.
std::vector<std::uint32_t> LinkedOutputs(const tagNVX_EXCEPTION_V40& record, int t);
// Marks outputs shown only when the entry triggers outputs.
std::vector<std::uint32_t> MarkedOutputs(const tagNVX_EXCEPTION_V40& record, int t);
// Stores the checked outputs and their count into entry t of current; the
// trigger flag follows the checks only when outputs were loaded, so an entry
// without any stays as read.
void StoreOutputs(tagNVX_EXCEPTION_V40& current, const tagNVX_EXCEPTION_V40& backup, int t,
                  const std::vector<std::uint32_t>& checked);
// The "Enable" copy: bit 0x04 of every handling entry, nothing else.
void CopyHandledBits(const tagNVX_EXCEPTION_V40& from, tagNVX_EXCEPTION_V40& to);

// The video platform's "Enable" of type t.
bool MatrixEnabled(const tagNVX_VIDEOPLATFORMALARMCFG& record, int t);
// Sets it; for the temperature and hot-plug entries turning it off clears
// what the backup had set of the enabled byte and the handled bit.
void SetMatrixEnabled(tagNVX_VIDEOPLATFORMALARMCFG& current, const tagNVX_VIDEOPLATFORMALARMCFG& backup, int t,
                      bool enabled);
// Temperature limits in hundredths of a degree.
std::int32_t TemperatureLimit(const tagNVX_VIDEOPLATFORMALARMCFG& record, bool upper);
void SetTemperatureLimit(tagNVX_VIDEOPLATFORMALARMCFG& record, bool upper, std::int32_t hundredths);
// The "Enable" copy to another video platform: the enable fields of every
// exception, its limits and schedules stay the target's own.
void CopyMatrixEnables(const tagNVX_VIDEOPLATFORMALARMCFG& from, tagNVX_VIDEOPLATFORMALARMCFG& to);
// The arm schedule of the temperature (7) or hot-plug (8) entry: 7 days x 8
// segments of start hour, start minute, end hour, end minute.
std::vector<std::uint8_t> MatrixSchedule(const tagNVX_VIDEOPLATFORMALARMCFG& record, int t);
void SetMatrixSchedule(tagNVX_VIDEOPLATFORMALARMCFG& record, int t, const std::vector<std::uint8_t>& segments);
// The same as the schedule editor's days 0 to 6, and back (8 segments a day at most).
CorvaGUIToolkit::ScheduleMap MatrixScheduleDays(const tagNVX_VIDEOPLATFORMALARMCFG& record, int t);
void SetMatrixScheduleDays(tagNVX_VIDEOPLATFORMALARMCFG& record, int t, const CorvaGUIToolkit::ScheduleMap& schedule);

// A limit's text as hundredths, truncated toward zero; text that is no number counts as 0.
std::int32_t Hundredths(const QString& text);
// Which temperature field is wrong and why.
struct TemperatureCheck
{
    enum Field
    {
        None,
        Max,
        Min,
    } field = None;
    QString message;
};
TemperatureCheck CheckTemperature(const QString& maxText, const QString& minText);

}  // namespace device_exception
