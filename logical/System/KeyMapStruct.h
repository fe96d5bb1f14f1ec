#pragma once

#include <array>
#include <cstdint>

namespace corvane {

namespace KeyOperation {
// What a key triggers: 1-26 the client's functions, 101-116 presets 1-16,
// 501-504 cruises 1-4, 601 track 1; 0 nothing.
using Type = std::int32_t;
}  // namespace KeyOperation

// The keys of one input device (0 to N - 1, never changed) and the operation
// of each, indexed by key.
template <int N>
struct KeyMapRecord
{
    using KeyType = std::int32_t;
    static constexpr int kKeyCount = N;

    std::array<KeyType, N> keys;
    std::array<KeyOperation::Type, N> operations;
};

struct JoystickStruct : KeyMapRecord<23>
{
    static constexpr const char* kTable = "Joystick";
    static constexpr KeyType kFirstRemappable = 8;
    static constexpr std::array<KeyOperation::Type, kKeyCount> kDefaults = {
        14, 15, 16, 17, 18, 19, 20, 21, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 13, 112, 113, 114};
};

struct KeyboardStruct : KeyMapRecord<21>
{
    static constexpr const char* kTable = "Keyboard";
    static constexpr KeyType kFirstRemappable = 4;
    static constexpr std::array<KeyOperation::Type, kKeyCount> kDefaults = {
        14, 16, 18, 20, 1, 101, 102, 103, 104, 105, 106, 107, 108, 109, 501, 7, 6, 4, 5, 8, 9};
};

struct USBKeyboardStruct : KeyMapRecord<15>
{
    static constexpr const char* kTable = "USBKeyboard";
    static constexpr KeyType kFirstRemappable = 12;
    static constexpr std::array<KeyOperation::Type, kKeyCount> kDefaults = {14, 15, 16, 17, 18, 19, 20, 21,
                                                                            6,  7,  24, 1,  25, 26, 101};
};

// The record with its built-in operations.
template <class Record>
Record DefaultKeyMap()
{
    Record record;
    for (int key = 0; key < Record::kKeyCount; ++key)
        record.keys[key] = key;
    record.operations = Record::kDefaults;
    return record;
}

}  // namespace corvane
