// The six records of alarm text slots: each built from its table of slots,
// their global instances, and the start-up filling that runs over the same
// tables.

#include "logical/Alarm/AlarmTranslation.h"

#include <iterator>

#include "logical/Alarm/AlarmTextSlot.h"

namespace corvane {

namespace {

const AlarmTextSlot kMatrixTextSlots[] = {
    {"Main Board", kSameAsSource},  // 0
    {"Board", kSameAsSource},       // 1
    {"Sub System", kSameAsSource},  // 2
    {"Fan", kSameAsSource},         // 3
};
static_assert(std::size(kMatrixTextSlots) == MatrixTranslation::kSlotCount, "one row per slot");

const AlarmTextSlot kAlarmHostTextSlots[] = {
    {"Area Alarm"},          // 0
    {"Video Alarm"},         // 1
    {"Virtual Area Alarm"},  // 2
    {"Hostage Alarm"},       // 3
    {"Knock Down Alarm"},    // 4
    {"Operating Alarm"},     // 5
    {"Other Alarm"},         // 6
    {"Network User:"},       // 7
    {"Keyboard User No:"},   // 8
    {"Keyboard No:"},        // 9
    {"Subsystem No:"},       // 10
    {"Area No:"},            // 11
    {"Channel No:"},         // 12
    {"Disk No:"},            // 13
    {"Module Add.:"},        // 14
    {"Center Account"},      // 15
    {"CID Code:"},           // 16
    {"CID Description:"},    // 17
    {"Report Type:"},        // 18
    {"Telphone No:"},        // 19
    {"Serial No:"},          // 20
    {"Time"},                // 21
    {"Location"},            // 22
    {"Speed"},               // 23
    {"Direction"},           // 24
};
static_assert(std::size(kAlarmHostTextSlots) == AlarmHostTranslation::kSlotCount, "one row per slot");

const AlarmTextSlot kScreenControllerTextSlots[] = {
    {"Output board", kSameAsSource},                                        // 0
    {"Input board", kSameAsSource},                                         // 1
    {"Main board", kSameAsSource},                                          // 2
    {"Back board", kSameAsSource},                                          // 3
    {"Resolution changed", kSameAsSource},                                  // 4
    {"Interface changed", kSameAsSource},                                   // 5
    {"Resolution error", kSameAsSource},                                    // 6
    {"No enough decoding resource available", kSameAsSource},               // 7
    {"Resolution changed", kSameAsSource},                                  // 8
    {"Resolution got back to normal", kSameAsSource},                       // 9
    {"The window scaling ratio is not in the right range", kSameAsSource},  // 10
};
static_assert(std::size(kScreenControllerTextSlots) == ScreenControllerTranslation::kSlotCount, "one row per slot");

const AlarmTextSlot kVideoIntercomTextSlots[] = {
    {"Zone Alarm", kSameAsSource},                       // 0
    {"Tamper Alarm", kSameAsSource},                     // 1
    {"Hijack Alarm", kSameAsSource},                     // 2
    {"Unlock By Password Failed Alarm", kSameAsSource},  // 3
    {"Open Door Failed Alarm", kSameAsSource},           // 4
    {"Close Door Failed Alarm", kSameAsSource},          // 5
    {"SOS Alarm", kSameAsSource},                        // 6
    {"Talk Alarm"},                                      // 7
    {"Smart Lock Hijack Finger Print Alarm"},            // 8
    {"Smart Lock Hijack Password Alarm"},                // 9
    {"Smart Lock Pry Door Alarm"},                       // 10
    {"Smart Lock Door Locked Alarm"},                    // 11
    {"Smart Lock Low Power Alarm"},                      // 12
    {"Smoke Alarm", "Smoke"},                            // 13
    {"Gas Alarm", "Gas"},                                // 14
    {"Active Infrared Alarm", "Infrared"},               // 15
    {"Passive Infrared Alarm", "Infrared"},              // 16
    {"Magnetic Alarm", "Magnetic"},                      // 17
    {"Emergency Button Alarm", "Manual"},                // 18
    {"Unlock Event", kSameAsSource},                     // 19
    {"Read Receipt Event", kSameAsSource},               // 20
    {"Unlock By Passowrd", kSameAsSource},               // 21
    {"Unlock By Hijack", kSameAsSource},                 // 22
    {"Unlock By Card", kSameAsSource},                   // 23
    {"Unlock By House Holder"},                          // 24
    {"Unlock By Center Platform", kSameAsSource},        // 25
    {"Unlock By Bluetooth", kSameAsSource},              // 26
    {"Unlock By QRCode", kSameAsSource},                 // 27
    {"Unlock By Face", kSameAsSource},                   // 28
    {"Unlock By Finger Print", kSameAsSource},           // 29
};
static_assert(std::size(kVideoIntercomTextSlots) == VideoIntercomTranslation::kSlotCount, "one row per slot");

// The table has a row for every slot: each table is checked beside it.
template <std::size_t N>
std::array<std::string, N> InitialAlarmTexts(const AlarmTextSlot* table)
{
    std::array<std::string, N> texts;
    for (std::size_t slot = 0; slot < N; ++slot)
        texts[slot] = table[slot].szInitial != kSameAsSource ? table[slot].szInitial : table[slot].szSource;
    return texts;
}

template <std::size_t N>
void FillAlarmTexts(std::array<std::string, N>& texts, const AlarmTextSlot* table, AlarmTextContext context,
                    const AlarmTextTranslator& translate)
{
    for (std::size_t slot = 0; slot < N; ++slot) {
        const AlarmTextSlot& row = table[slot];
        if (row.szSource == kNotFilled)
            continue;
        // Assigned as a C string: a zero byte in a translation ends it.
        texts[slot] = row.bTranslated ? translate(context, row.szSource).c_str() : row.szSource;
    }
}

}  // namespace

MatrixTranslation::MatrixTranslation() : strSlot(InitialAlarmTexts<kSlotCount>(kMatrixTextSlots)) {}

AlarmHostTranslation::AlarmHostTranslation() : strSlot(InitialAlarmTexts<kSlotCount>(kAlarmHostTextSlots)) {}

CIDAlarmTranslation::CIDAlarmTranslation() : strSlot(InitialAlarmTexts<kSlotCount>(kContactIdEventTextSlots)) {}

ScreenControllerTranslation::ScreenControllerTranslation()
    : strSlot(InitialAlarmTexts<kSlotCount>(kScreenControllerTextSlots))
{
}

AlarmDetailsTranslation::AlarmDetailsTranslation() : strSlot(InitialAlarmTexts<kSlotCount>(kAlarmDetailsTextSlots)) {}

VideoIntercomTranslation::VideoIntercomTranslation() : strSlot(InitialAlarmTexts<kSlotCount>(kVideoIntercomTextSlots))
{
}

// Constructed in this order, destroyed at exit in the reverse one.
MatrixTranslation g_struMatrixTranslation;
AlarmHostTranslation g_struAlarmHostTranslation;
CIDAlarmTranslation g_struCIDAlarmTranslation;
ScreenControllerTranslation g_struScreenControllerTranslation;
AlarmDetailsTranslation g_struAlarmDetailsTranslation;
VideoIntercomTranslation g_struVideoIntercomTranslation;

void FillAlarmTranslations(const AlarmTextTranslator& translate)
{
    const AlarmTextContext application = AlarmTextContext::Application;
    FillAlarmTexts(g_struMatrixTranslation.strSlot, kMatrixTextSlots, application, translate);
    FillAlarmTexts(g_struAlarmHostTranslation.strSlot, kAlarmHostTextSlots, application, translate);
    FillAlarmTexts(g_struCIDAlarmTranslation.strSlot, kContactIdEventTextSlots, AlarmTextContext::ContactIdEvent,
                   translate);
    FillAlarmTexts(g_struScreenControllerTranslation.strSlot, kScreenControllerTextSlots, application, translate);
    FillAlarmTexts(g_struAlarmDetailsTranslation.strSlot, kAlarmDetailsTextSlots, application, translate);
    FillAlarmTexts(g_struVideoIntercomTranslation.strSlot, kVideoIntercomTextSlots, application, translate);
}

}  // namespace corvane
