#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// Event kind of a device's JSON event document; 0 when nothing is recognised.
enum JSON_ALARM_TYPE : std::int32_t
{
    JSON_ALARM_NONE = 0,
    JSON_ALARM_OBJECT_SNAP = 1,
    JSON_ALARM_PERSON_DENSITY = 2,
    JSON_ALARM_STAND_UP = 3,
    JSON_ALARM_PEOPLE_COUNT = 4,
    JSON_ALARM_SAFETY_HELMET = 5,
};

// One part of a multipart message: the text after the "/" of its content type,
// and its body, copied by length (it may hold 0 bytes).
struct MimePart
{
    std::string type;
    std::string body;
    std::size_t consumed = 0;  // offset of the next delimiter from the data start
};

// What one multipart alarm message carries: the first JSON part, its kind and
// the first JPEG picture (empty when there is none).
struct MimeAlarmInfo
{
    std::string json;
    std::string picture;
    JSON_ALARM_TYPE kind = JSON_ALARM_NONE;
};

// First match of the 0-terminated pattern in a byte range that may hold 0 bytes.
const char* memstr(const char* data, std::ptrdiff_t length, const char* pattern);

// The text between "boundary=" and the next CR LF of the message, quotes and
// parameters included; none when either is missing.
std::optional<std::string> get_boundary(const char* message, std::size_t length);

// Reads the part that begins at the first delimiter ("--" + boundary) of the
// range; returns the address of the next delimiter, or null when the part
// cannot be read whole inside the range.
const char* mutipart_form_data(const char* data, const std::string& boundary, std::ptrdiff_t length, MimePart& part);

// The whole multipart layer of one message; false (logged) without a JSON part.
bool ParseMimeAlarmInfo(const char* message, std::uint32_t length, MimeAlarmInfo& info);

// Kind of a JSON event document; 0 for text that is not a document.
JSON_ALARM_TYPE ParseAlarmTypeFromJson(const char* json);

}  // namespace corvane
