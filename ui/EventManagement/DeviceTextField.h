#pragma once

// Names the client writes into device records: GBK text in a fixed field,
// zero-padded and unterminated when full. A name too long for the field is
// cut after its last whole character, so the device never keeps half of one.

#include <cstddef>
#include <cstdint>

class QString;

namespace Corvane {

// The field's text up to its first zero (or its end).
QString ReadGBKField(const std::uint8_t* field, std::size_t size);
// Replaces the field by the text; a character that does not fit whole is
// left out with all after it.
void WriteGBKField(const QString& text, std::uint8_t* field, std::size_t size);

}  // namespace Corvane
