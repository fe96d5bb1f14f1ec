#pragma once

// The records of text slots from which the alarm logic builds its alarm texts
// in the operator's language. A slot is named by its number, its position in
// the record. Each record starts with its initial texts; the application
// fills every slot once at start-up, on the main thread, before any device
// plug-in loads or any alarm arrives. From then on the slots are only read,
// from the alarm-factory loop and the GUI thread, without a lock.

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace corvane {

// Parts of a matrix device named in matrix alarms.
struct MatrixTranslation
{
    static constexpr std::size_t kSlotCount = 4;
    MatrixTranslation();
    std::array<std::string, kSlotCount> strSlot;
};

// Alarm-panel alarm kinds and detail labels; labels of GPS alarms.
struct AlarmHostTranslation
{
    static constexpr std::size_t kSlotCount = 25;
    AlarmHostTranslation();
    std::array<std::string, kSlotCount> strSlot;
};

// Contact-ID event names reported by alarm panels.
struct CIDAlarmTranslation
{
    static constexpr std::size_t kSlotCount = 161;
    CIDAlarmTranslation();
    std::array<std::string, kSlotCount> strSlot;
};

// Screen-controller boards and display exceptions.
struct ScreenControllerTranslation
{
    static constexpr std::size_t kSlotCount = 11;
    ScreenControllerTranslation();
    std::array<std::string, kSlotCount> strSlot;
};

// Labels and values of alarm details, and the two separators: slot 254 (":")
// between a label and its value, slot 255 (", ") between two details.
struct AlarmDetailsTranslation
{
    static constexpr std::size_t kSlotCount = 322;
    AlarmDetailsTranslation();
    std::array<std::string, kSlotCount> strSlot;
};

// Video-intercom alarm names and unlock-event names.
struct VideoIntercomTranslation
{
    static constexpr std::size_t kSlotCount = 30;
    VideoIntercomTranslation();
    std::array<std::string, kSlotCount> strSlot;
};

extern MatrixTranslation g_struMatrixTranslation;
extern AlarmHostTranslation g_struAlarmHostTranslation;
extern CIDAlarmTranslation g_struCIDAlarmTranslation;
extern ScreenControllerTranslation g_struScreenControllerTranslation;
extern AlarmDetailsTranslation g_struAlarmDetailsTranslation;
extern VideoIntercomTranslation g_struVideoIntercomTranslation;

// Where the translations of a record's source texts are kept.
enum class AlarmTextContext
{
    Application,     // with the application's own texts
    ContactIdEvent,  // the Contact-ID event names, with the general texts
};

// The translation of one English source text, as 8-bit text.
using AlarmTextTranslator = std::function<std::string(AlarmTextContext context, const char* source)>;

// Puts into every slot of the six global records the translation of its
// source text, up to the first zero byte. A few slots have no source text and
// keep their initial text; one is taken as it stands in every language.
// Once, at start-up, before anything reads the slots.
void FillAlarmTranslations(const AlarmTextTranslator& translate);

}  // namespace corvane
