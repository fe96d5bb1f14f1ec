#include "ui/EventManagement/ZoneRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QTextCodec>

#include "NuvexSDK/DeviceParameterRecords.h"

namespace zone_records_test {

using namespace zone_records;

constexpr std::size_t kName = 4;
constexpr std::size_t kType = 38;
constexpr std::size_t kRelays = 156;
constexpr std::size_t kSirens = 668;
constexpr std::size_t kTypeBound = 677;

std::uint8_t* Bytes(tagNVX_ALARMIN_PARAM& record)
{
    return reinterpret_cast<std::uint8_t*>(&record);
}

// A record as a device might send it: every byte set, so a byte the code
// should leave alone shows when it changes.
tagNVX_ALARMIN_PARAM Patterned(std::uint8_t seed)
{
    tagNVX_ALARMIN_PARAM record;
    for (std::size_t i = 0; i < sizeof(record); ++i)
        Bytes(record)[i] = static_cast<std::uint8_t>(seed + i * 7);
    return record;
}

std::vector<std::size_t> ChangedBytes(tagNVX_ALARMIN_PARAM before, tagNVX_ALARMIN_PARAM after)
{
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < sizeof(before); ++i) {
        if (Bytes(before)[i] != Bytes(after)[i])
            changed.push_back(i);
    }
    return changed;
}

bool Within(const std::vector<std::size_t>& changed, std::size_t offset, std::size_t size)
{
    for (std::size_t i : changed) {
        if (i < offset || i >= offset + size)
            return false;
    }
    return true;
}

void SetName(tagNVX_ALARMIN_PARAM& record, const char* latin, std::size_t tailSeed)
{
    std::memset(Bytes(record) + kName, static_cast<int>(tailSeed), kNameSize);
    std::memcpy(Bytes(record) + kName, latin, std::strlen(latin) + 1);
}

TEST(ZoneRecordsTest, ANameIsWrittenOnlyWhenItChanges)
{
    struct Case
    {
        const char* what;
        const char* edited;  // UTF-8
        bool written;
        int keptCharacters;
    };
    const Case cases[] = {
        {"the same name", "Front door", false, 0},
        {"the same name with blanks around it", "  Front door  ", false, 0},
        {"a new short name", "Back door", true, 9},
        {"a Chinese name past the field", "前门报警前门报警前门报警前门报警前", true, 16},
        {"one byte left for a two-byte character", "A前门报警前门报警前门报警前门报警", true, 16},
    };
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagNVX_ALARMIN_PARAM record = Patterned(3);
        SetName(record, "Front door", 0xAB);
        const tagNVX_ALARMIN_PARAM before = record;
        StoreZoneName(record, QString::fromUtf8(c.edited));
        const std::vector<std::size_t> changed = ChangedBytes(before, record);
        EXPECT_TRUE(Within(changed, kName, kNameSize));
        if (!c.written) {
            // Even the bytes behind the stored name's zero stay as read.
            EXPECT_TRUE(changed.empty());
            continue;
        }
        const QString expected = QString::fromUtf8(c.edited).trimmed().left(c.keptCharacters);
        EXPECT_EQ(ZoneName(record), expected);
        const QByteArray encoded = gbk->fromUnicode(expected);
        for (std::size_t i = static_cast<std::size_t>(encoded.size()); i < kNameSize; ++i)
            EXPECT_EQ(Bytes(record)[kName + i], 0) << "padding byte " << i;
    }
}

TEST(ZoneRecordsTest, NamesCompareUpToTheirFirstZero)
{
    tagNVX_ALARMIN_PARAM a = Patterned(1);
    tagNVX_ALARMIN_PARAM b = Patterned(2);
    SetName(a, "Hall", 0x11);
    SetName(b, "Hall", 0x22);
    EXPECT_TRUE(SameName(a, b));
    SetName(b, "Hallway", 0x22);
    EXPECT_FALSE(SameName(a, b));
}

// What an edit changes is told apart from what it leaves: the bytes behind a
// name's zero, the type of a reserved zone and other bytes do not count.
TEST(ZoneRecordsTest, SettingsCompareOnlyWhatAnEditChanges)
{
    const struct
    {
        const char* what;
        std::size_t offset;
        bool compareType;
        bool same;
    } cases[] = {
        {"a name byte", kName, true, false},
        {"a byte behind the name's zero", kName + 20, true, true},
        {"the type", kType, true, false},
        {"the type of a reserved zone", kType, false, true},
        {"the last relay", kRelays + 511, true, false},
        {"the last siren", kSirens + 7, true, false},
        {"the type-bound setting", kTypeBound, true, true},
        {"a byte no edit touches", 700, true, true},
    };
    for (const auto& c : cases) {
        tagNVX_ALARMIN_PARAM a = Patterned(1);
        SetName(a, "North", 0);
        tagNVX_ALARMIN_PARAM b = a;
        Bytes(b)[c.offset] ^= 0x5A;
        EXPECT_EQ(SameSettings(a, b, c.compareType), c.same) << c.what;
    }
}

TEST(ZoneRecordsTest, OnlyFourZoneTypesKeepTheTypeBoundSetting)
{
    struct Case
    {
        int type;
        bool keeps;
    };
    const Case cases[] = {{0, true},  {1, false}, {2, true},  {3, true},  {4, false}, {5, false},
                          {6, true},  {7, false}, {8, false}, {9, false}, {255, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        tagNVX_ALARMIN_PARAM record = Patterned(5);
        Bytes(record)[kTypeBound] = 1;
        const tagNVX_ALARMIN_PARAM before = record;
        StoreZoneType(record, c.type);
        EXPECT_EQ(ZoneType(record), c.type);
        EXPECT_EQ(Bytes(record)[kTypeBound], c.keeps ? 1 : 0);
        for (std::size_t i : ChangedBytes(before, record))
            EXPECT_TRUE(i == kType || i == kTypeBound) << "byte " << i;
    }
}

TEST(ZoneRecordsTest, TheSilentZoneClearsItsSirens)
{
    tagNVX_ALARMIN_PARAM record = Patterned(9);
    StoreSirens(record, {0, 3, 7});
    ApplyZoneTypeToSirens(record, 2);
    EXPECT_EQ(SirenMarks(record, kMaxSirens), (std::vector<bool>{true, false, false, true, false, false, false, true}));
    const tagNVX_ALARMIN_PARAM before = record;
    ApplyZoneTypeToSirens(record, kSilentZone);
    EXPECT_EQ(SirenMarks(record, kMaxSirens), std::vector<bool>(kMaxSirens, false));
    EXPECT_TRUE(Within(ChangedBytes(before, record), kSirens, kMaxSirens));
    EXPECT_FALSE(SirensAllowed(kSilentZone));
    EXPECT_TRUE(SirensAllowed(0));
}

TEST(ZoneRecordsTest, RelayAndSirenRowsStayWithinTheRecord)
{
    struct Case
    {
        const char* what;
        int first;
        int second;
        int sirens;
        int relayRows;
        int sirenRows;
    };
    const Case cases[] = {
        {"two ranges numbered on", 4, 8, 2, 12, 2},
        {"more relays than the record holds", 600, 20, 8, 512, 8},
        {"a broken range counts nothing", -3, 2, -1, 2, 0},
        {"more sirens than the record holds", 0, 0, 9, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RelayRowCount(c.first, c.second), c.relayRows);
        EXPECT_EQ(SirenRowCount(c.sirens), c.sirenRows);
    }
}

TEST(ZoneRecordsTest, CheckedRowsOutsideTheRecordAreIgnored)
{
    tagNVX_ALARMIN_PARAM record = Patterned(11);
    const tagNVX_ALARMIN_PARAM before = record;
    StoreRelays(record, {-1, 0, 11, 511, 512, 4000});
    StoreSirens(record, {-2, 1, 8, 100});
    for (std::size_t i : ChangedBytes(before, record))
        EXPECT_TRUE((i >= kRelays && i < kRelays + kMaxRelays) || (i >= kSirens && i < kSirens + kMaxSirens))
            << "byte " << i;
    const std::vector<bool> relays = RelayMarks(record, 2000);
    ASSERT_EQ(relays.size(), static_cast<std::size_t>(kMaxRelays));
    for (int i = 0; i < kMaxRelays; ++i)
        EXPECT_EQ(relays[i], i == 0 || i == 11 || i == 511) << "relay " << i;
    EXPECT_EQ(SirenMarks(record, 20), (std::vector<bool>{false, true, false, false, false, false, false, false}));
}

TEST(ZoneRecordsTest, ACopyChangesOnlyTheChosenBytes)
{
    struct Range
    {
        std::size_t offset;
        std::size_t size;
    };
    struct Case
    {
        const char* what;
        CopyItems items;
        SpecialZone target;
        int sourceType;
        std::vector<Range> changed;
    };
    const std::vector<Case> cases = {
        {"zone type that keeps the setting", {true, false, false}, SpecialZone::Normal, 2, {{kType, 1}}},
        {"zone type that clears the setting", {true, false, false}, SpecialZone::Normal, 7, {{kType, 1}, {kTypeBound, 1}}},
        {"zone type onto a help-call zone", {true, false, false}, SpecialZone::HelpCall, 7, {}},
        {"zone type onto a consult zone", {true, false, false}, SpecialZone::Consult, 1, {}},
        {"linked trigger", {false, true, false}, SpecialZone::Normal, 7, {{kRelays, kMaxRelays}}},
        {"linked siren", {false, false, true}, SpecialZone::HelpCall, 7, {{kSirens, kMaxSirens}}},
        {"nothing chosen", {}, SpecialZone::Normal, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagNVX_ALARMIN_PARAM from = Patterned(21);
        StoreZoneType(from, c.sourceType);
        Bytes(from)[kTypeBound] = 1;
        StoreRelays(from, {0, 5});
        StoreSirens(from, {2});
        tagNVX_ALARMIN_PARAM to = Patterned(40);
        Bytes(to)[kType] = 0;
        Bytes(to)[kTypeBound] = 1;
        StoreRelays(to, {9});
        StoreSirens(to, {6});
        const tagNVX_ALARMIN_PARAM before = to;
        CopyZone(from, to, c.items, c.target);
        for (std::size_t i : ChangedBytes(before, to)) {
            bool allowed = false;
            for (const Range& r : c.changed)
                allowed = allowed || (i >= r.offset && i < r.offset + r.size);
            EXPECT_TRUE(allowed) << "byte " << i;
        }
        if (c.items.type) {
            EXPECT_EQ(ZoneType(to), c.target == SpecialZone::Normal ? c.sourceType : 0);
        }
        if (c.items.relays) {
            EXPECT_EQ(RelayMarks(to, 12), RelayMarks(from, 12));
        }
        if (c.items.sirens) {
            EXPECT_EQ(SirenMarks(to, kMaxSirens), SirenMarks(from, kMaxSirens));
        }
    }
}

TEST(ZoneRecordsTest, TheHostsReservedZonesAreRecognised)
{
    struct Case
    {
        const char* what;
        int zone;
        int helpCall;
        int consult;
        SpecialZone kind;
    };
    const Case cases[] = {
        {"help-call numbers count from 1", 2, 3, 5, SpecialZone::HelpCall},
        {"consult zone", 4, 3, 5, SpecialZone::Consult},
        {"an ordinary zone", 0, 3, 5, SpecialZone::Normal},
        {"a host naming neither", 0, -1, -1, SpecialZone::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KindOfZone(c.zone, c.helpCall, c.consult), c.kind);
    }
}

TEST(ZoneRecordsTest, AtMostFourCamerasAreLinked)
{
    EXPECT_TRUE(CameraLimitError(0).isEmpty());
    EXPECT_TRUE(CameraLimitError(4).isEmpty());
    EXPECT_EQ(CameraLimitError(5), QStringLiteral("Save failed! Maximum 4 cameras can be triggered."));
}

}  // namespace zone_records_test

namespace zone_records_test {

TEST(ZoneRecordsTest, ZoneTypesShowInTheHostsOrderAndUnknownOnesAreSkipped)
{
    const std::vector<ZoneTypeItem> items = ZoneTypeItems(
        {QStringLiteral("disable"), QStringLiteral("futureZone"), QStringLiteral("24hourSlientZone"),
         QStringLiteral("instantZone"), QStringLiteral("")});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].caption, QStringLiteral("No Defence"));
    EXPECT_EQ(items[0].value, 255);
    EXPECT_EQ(items[1].caption, QStringLiteral("24 Hour No Sound Defence"));
    EXPECT_EQ(items[1].value, kSilentZone);
    EXPECT_EQ(items[2].caption, QStringLiteral("Instant Defence"));
    EXPECT_EQ(items[2].value, 0);
}

}  // namespace zone_records_test
