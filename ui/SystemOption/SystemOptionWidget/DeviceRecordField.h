#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <QString>

#include "CorvaGUIToolkit/TextConvert.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"

// Fields of the device SDK's wire records, read and written at their byte
// offsets. A field past its record does not compile; a text is read up to
// its first NUL but never past its width, and written trimmed, cut to the
// width and NUL-padded (a text that fills the field has no NUL).
namespace Corvane::RecordField {

template <std::size_t Offset, std::size_t Width, class Record>
QString Text(const Record& record)
{
    static_assert(Offset + Width <= sizeof(Record), "the field lies within its record");
    const auto* field = reinterpret_cast<const char*>(&record) + Offset;
    const void* end = std::memchr(field, 0, Width);
    const std::size_t length = end ? static_cast<const char*>(end) - field : Width;
    return CorvaGUIToolkit::ConvertToUnicode(std::string(field, length));
}

// The bytes a text takes in the default codec.
inline std::string Bytes(const QString& text)
{
    return CorvaGUIToolkit::ConvertFromUnicode(text.trimmed());
}

template <std::size_t Offset, std::size_t Width, class Record>
void SetText(Record& record, const QString& text)
{
    static_assert(Offset + Width <= sizeof(Record), "the field lies within its record");
    const std::string bytes = Bytes(text);
    auto* field = reinterpret_cast<char*>(&record) + Offset;
    std::memset(field, 0, Width);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), Width));
}

// The same for a text that must be kept whole (an address): false, the field
// left as it was, when it does not fit.
template <std::size_t Offset, std::size_t Width, class Record>
bool SetWholeText(Record& record, const QString& text)
{
    if (Bytes(text).size() > Width)
        return false;
    SetText<Offset, Width>(record, text);
    return true;
}

// Whether a text fits a field of that width.
inline bool Fits(const QString& text, std::size_t width)
{
    return Bytes(text).size() <= width;
}

template <class Value, std::size_t Offset, class Record>
Value Number(const Record& record)
{
    static_assert(Offset + sizeof(Value) <= sizeof(Record), "the field lies within its record");
    Value value;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + Offset, sizeof(Value));
    return value;
}

template <class Value, std::size_t Offset, class Record>
void SetNumber(Record& record, Value value)
{
    static_assert(Offset + sizeof(Value) <= sizeof(Record), "the field lies within its record");
    std::memcpy(reinterpret_cast<char*>(&record) + Offset, &value, sizeof(Value));
}

// A text read as an unsigned 16-bit number; 0 for one that is none.
inline std::uint16_t Port(const QString& text)
{
    return text.trimmed().toUShort();
}

// Reads a whole record of the device into a zero-filled copy; a failed or
// short answer leaves record as it was and is false.
template <class Record>
bool ReadDeviceRecord(int loginID, std::uint32_t command, int channel, Record& record)
{
    Record read{};
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(loginID, command, channel, &read, sizeof(read), &returned) || returned != sizeof(read))
        return false;
    record = read;
    return true;
}

template <class Record>
bool WriteDeviceRecord(int loginID, std::uint32_t command, int channel, const Record& record)
{
    return NVX_SetDVRConfig(loginID, command, channel, &record, sizeof(record));
}

}  // namespace Corvane::RecordField
