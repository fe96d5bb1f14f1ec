#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace CorvaPlayWindow {

// The latest real-time thermometry record of a thermal camera, as the preview
// and the playback libraries hand it over with the size they report: a
// header, then 21 region slots of 208 bytes. The record is kept in a buffer
// of its largest size, zero past the bytes delivered.
class CThermometryRecord
{
public:
    static constexpr std::size_t kBufferSize = 8540;
    static constexpr std::size_t kUnitOffset = 40;
    static constexpr std::size_t kRegionsPresentOffset = 71;
    static constexpr std::size_t kFirstRegionOffset = 116;
    static constexpr std::size_t kRegionSize = 208;
    static constexpr int kRegionCount = 21;
    // The shortest record that holds every region slot the readers read.
    static constexpr std::size_t kMinSize = kFirstRegionOffset + kRegionSize * kRegionCount;

    enum class Delivery
    {
        Taken,
        Empty,
        Refused,
    };

    // Copies the `length` bytes delivered. An empty delivery (length 0)
    // clears the record and marks it empty. A record shorter than kMinSize or
    // longer than the buffer is refused with a logged error (the first of a
    // run of them) and leaves the record as it was.
    Delivery Assign(const void* data, std::size_t length);

    // No data: the last delivery was empty.
    bool IsEmpty() const { return m_bEmpty; }

    // The value at the offset; 0 where it would reach past the buffer.
    template <class T>
    T At(std::size_t offset) const
    {
        T value{};
        if (offset <= kBufferSize && sizeof(T) <= kBufferSize - offset)
            std::memcpy(&value, m_bytes.data() + offset, sizeof(T));
        return value;
    }

private:
    std::array<std::uint8_t, kBufferSize> m_bytes{};
    bool m_bEmpty = false;
    // Only the first of consecutive refused records is logged: they come with every frame.
    bool m_bRefusing = false;
};

}  // namespace CorvaPlayWindow
