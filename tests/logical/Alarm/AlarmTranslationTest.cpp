#include "logical/Alarm/AlarmTranslation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::test {
namespace alarm_translation_test {

struct SlotCase
{
    const char* what;
    const std::string& slot;
    std::string text;
};

void ExpectSlots(const std::vector<SlotCase>& cases)
{
    for (const SlotCase& c : cases)
        EXPECT_EQ(c.slot, c.text) << c.what;
}

// Every slot of one record, with the context its texts are translated in.
struct RecordSlots
{
    const char* name;
    const std::string* texts;
    std::size_t count;
    AlarmTextContext context;
};

template <class Record>
RecordSlots SlotsOf(const char* name, const Record& record, AlarmTextContext context)
{
    return {name, record.strSlot.data(), record.strSlot.size(), context};
}

std::vector<RecordSlots> GlobalRecords()
{
    const AlarmTextContext application = AlarmTextContext::Application;
    return {
        SlotsOf("matrix", g_struMatrixTranslation, application),
        SlotsOf("alarm host", g_struAlarmHostTranslation, application),
        SlotsOf("Contact-ID", g_struCIDAlarmTranslation, AlarmTextContext::ContactIdEvent),
        SlotsOf("screen controller", g_struScreenControllerTranslation, application),
        SlotsOf("alarm details", g_struAlarmDetailsTranslation, application),
        SlotsOf("video intercom", g_struVideoIntercomTranslation, application),
    };
}

// Gives each source text the tag of its context, so that a slot shows where it was looked up.
std::string TagWithContext(AlarmTextContext context, const char* source)
{
    return (context == AlarmTextContext::ContactIdEvent ? "event|" : "app|") + std::string(source);
}

std::string ContextTag(AlarmTextContext context)
{
    return TagWithContext(context, "");
}

TEST(AlarmTranslationTest, RecordsStartWithTheirInitialTexts)
{
    const MatrixTranslation matrix;
    const AlarmHostTranslation host;
    const CIDAlarmTranslation events;
    const ScreenControllerTranslation screen;
    const AlarmDetailsTranslation details;
    const VideoIntercomTranslation intercom;
    ExpectSlots({
        {"matrix: the source text", matrix.strSlot[0], "Main Board"},
        {"alarm host: empty", host.strSlot[7], ""},
        {"Contact-ID: empty", events.strSlot[160], ""},
        {"screen controller: the source text", screen.strSlot[10],
         "The window scaling ratio is not in the right range"},
        {"details: empty", details.strSlot[0], ""},
        {"details: a text of its own", details.strSlot[65], "Youngster"},
        {"details: the source text", details.strSlot[118], "SUV/MPV"},
        {"details 121: its own source text", details.strSlot[121], "Reverse"},
        {"details 122: its own source text", details.strSlot[122], "Forward"},
        {"details 227: degree Celsius in UTF-8", details.strSlot[227], "\xE2\x84\x83"},
        {"details 228: degree Fahrenheit in UTF-8", details.strSlot[228], "\xE2\x84\x89"},
        {"details 237: never filled", details.strSlot[237], "Ship Direction"},
        {"details: the label separator starts empty", details.strSlot[254], ""},
        {"video intercom: the source text", intercom.strSlot[0], "Zone Alarm"},
        {"video intercom: empty", intercom.strSlot[7], ""},
        {"video intercom: a text of its own", intercom.strSlot[18], "Manual"},
    });
}

TEST(AlarmTranslationTest, FillingTranslatesEachSourceTextInItsRecordsContext)
{
    FillAlarmTranslations(TagWithContext);
    const std::string application = ContextTag(AlarmTextContext::Application);
    const std::string event = ContextTag(AlarmTextContext::ContactIdEvent);
    const auto& details = g_struAlarmDetailsTranslation.strSlot;
    ExpectSlots({
        {"matrix", g_struMatrixTranslation.strSlot[3], application + "Fan"},
        {"alarm host", g_struAlarmHostTranslation.strSlot[19], application + "Telphone No:"},
        {"Contact-ID, first", g_struCIDAlarmTranslation.strSlot[0], event + "Instant Alarm"},
        {"Contact-ID, last", g_struCIDAlarmTranslation.strSlot[160], event + "Wireless Siren Connected"},
        {"Contact-ID, full stop kept", g_struCIDAlarmTranslation.strSlot[25], event + "Auto arm/diarm failed."},
        {"screen controller", g_struScreenControllerTranslation.strSlot[8], application + "Resolution changed"},
        {"video intercom", g_struVideoIntercomTranslation.strSlot[13], application + "Smoke Alarm"},
        {"video intercom, last", g_struVideoIntercomTranslation.strSlot[29], application + "Unlock By Finger Print"},
        {"details 121", details[121], application + "Reverse"},
        {"details 122", details[122], application + "Forward"},
        {"details 227", details[227], application + "degreeC"},
        {"details 228", details[228], application + "degreeF"},
        {"details, leading space kept", details[125], application + " temperature"},
        {"details, label separator", details[254], application + ":"},
        {"details, item separator", details[255], application + ", "},
        {"details, same source 89", details[89], application + "Unknown"},
        {"details, same source 212", details[212], application + "Unknown"},
        {"details, last", details[321], application + "Sad"},
        {"details 118: kept as it stands", details[118], "SUV/MPV"},
        {"details 3: not filled", details[3], ""},
        {"details 10: not filled", details[10], ""},
        {"details 26: not filled", details[26], ""},
        {"details 61: not filled", details[61], ""},
        {"details 237: not filled", details[237], "Ship Direction"},
    });
}

TEST(AlarmTranslationTest, FillingReachesEverySlotButTheFewWithoutSourceText)
{
    FillAlarmTranslations(TagWithContext);
    std::vector<std::string> untouched;
    for (const RecordSlots& record : GlobalRecords()) {
        for (std::size_t slot = 0; slot < record.count; ++slot) {
            if (record.texts[slot].rfind(ContextTag(record.context), 0) != 0)
                untouched.push_back(std::string(record.name) + " " + std::to_string(slot));
        }
    }
    const std::vector<std::string> expected = {"alarm details 3",  "alarm details 10",  "alarm details 26",
                                               "alarm details 61", "alarm details 118", "alarm details 237"};
    EXPECT_EQ(untouched, expected);
}

TEST(AlarmTranslationTest, AZeroByteEndsATranslation)
{
    FillAlarmTranslations([](AlarmTextContext, const char*) { return std::string("ab\0cd", 5); });
    EXPECT_EQ(g_struMatrixTranslation.strSlot[0], "ab");
    EXPECT_EQ(g_struCIDAlarmTranslation.strSlot[0], "ab");
}

}  // namespace alarm_translation_test
}  // namespace corvane::test
