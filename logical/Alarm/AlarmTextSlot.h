#pragma once

// One row of a text-slot record's table: what the slot starts with and what
// the start-up filling puts into it. The tables are constant data, ready
// before any record is constructed.

namespace corvane {

struct AlarmTextSlot
{
    // The English text whose translation fills the slot; null for a slot
    // that the filling leaves alone.
    const char* szSource;
    // The text the slot holds until the filling; null for the source text.
    const char* szInitial = "";
    // False: the source text goes in as it stands, whatever the language.
    bool bTranslated = true;
};

// Table markers, for the rows to read as the slots they describe.
constexpr const char* kNotFilled = nullptr;
constexpr const char* kSameAsSource = nullptr;
constexpr bool kUntranslated = false;

// The tables of the two large records, one row per slot in slot order; each
// file that defines a table checks that it has a row for every slot.
extern const AlarmTextSlot kAlarmDetailsTextSlots[];
extern const AlarmTextSlot kContactIdEventTextSlots[];

}  // namespace corvane
