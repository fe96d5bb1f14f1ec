#include "ui/EventManagement/DeviceExceptionRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "NuvexSDK/DeviceParameterRecords.h"

namespace device_exception_records_test {

namespace dx = device_exception;

constexpr std::size_t kEntry = 16584;

// A record as a device keeps it: every byte carries a pattern, so a change
// of a byte the rule does not own shows.
template <class Record>
std::unique_ptr<Record> Patterned()
{
    auto record = std::make_unique<Record>();
    auto* bytes = reinterpret_cast<std::uint8_t*>(record.get());
    for (std::size_t i = 0; i < sizeof(Record); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    return record;
}

template <class Record>
std::vector<std::size_t> ChangedBytes(const Record& before, const Record& after)
{
    std::vector<std::size_t> changed;
    const auto* a = reinterpret_cast<const std::uint8_t*>(&before);
    const auto* b = reinterpret_cast<const std::uint8_t*>(&after);
    for (std::size_t i = 0; i < sizeof(Record); ++i) {
        if (a[i] != b[i])
            changed.push_back(i);
    }
    return changed;
}

void SetOutputs(tagNVX_EXCEPTION_V40& record, int t, std::uint32_t handle, std::vector<std::uint32_t> outputs,
                std::uint32_t count)
{
    auto* entry = reinterpret_cast<std::uint8_t*>(&record) + 8 + t * kEntry;
    std::memcpy(entry, &handle, 4);
    std::memcpy(entry + 4, &count, 4);
    std::memset(entry + 8, 0xFF, 4128 * 4);
    if (!outputs.empty())
        std::memcpy(entry + 8, outputs.data(), outputs.size() * 4);
}

TEST(DeviceExceptionRecordsTest, CaptionsAndLinkageEventsFollowTheTypeTables)
{
    const struct
    {
        int type;
        bool platform;
        const char* caption;
        int event;
    } cases[] = {
        {0, false, "HDD Full", 20},
        {4, false, "Illegal Access", 24},
        {10, false, "", -2},
        {11, false, "Spare Exception", 31},
        {12, false, "Temperature Exception", 33},
        {14, false, "Fan Exception", 35},
        {15, false, "POE Power Exception", 32},
        {30, false, "Device Offline", 36},
        {31, false, "", -2},
        {-1, false, "", -2},
        {0, true, "Fan Exception", 304},
        {2, true, "IP Address Conflict", -2},
        {6, true, "Front Panel Exception", 308},
        {7, true, "Temperature Exception", 302},
        {8, true, "Hot Plug", 300},
        {9, true, "", -2},
        {30, true, "", -2},
    };
    for (const auto& c : cases) {
        const QString caption = c.platform ? dx::MatrixCaption(c.type) : dx::ExceptionCaption(c.type);
        EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << c.type << " platform " << c.platform;
        EXPECT_EQ(dx::LinkageEventType(c.type, c.platform), c.event) << c.type << " platform " << c.platform;
    }
}

TEST(DeviceExceptionRecordsTest, OfferedEntriesFollowTheAbilityOrTheCategoryAndEndWithDeviceOffline)
{
    const struct
    {
        const char* what;
        bool support;
        std::vector<int> ability;
        int category;
        std::vector<int> offered;
    } cases[] = {
        {"no ability, recorder", false, {}, 0, {0, 1, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 30}},
        {"no ability, storage server", false, {}, 2, {0, 1, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 30}},
        {"no ability, decoder", false, {5, 6}, 1, {4, 30}},
        {"ability lists are taken in order", true, {14, 0, 4}, 0, {14, 0, 4, 30}},
        {"never offered and past the record", true, {2, 3, 12, 10, 32, 255, 31}, 0, {10, 31, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dx::OfferedTypes(c.support, c.ability, c.category), c.offered) << c.what;
    EXPECT_EQ(dx::OfferedMatrixTypes(), (std::vector<int>{0, 1, 4, 5, 6, 7, 8}));
}

TEST(DeviceExceptionRecordsTest, LinkedOutputsAreBoundedByTheirCountTheListAndTheRecord)
{
    auto record = Patterned<tagNVX_EXCEPTION_V40>();
    const struct
    {
        const char* what;
        std::uint32_t handle;
        std::vector<std::uint32_t> list;
        std::uint32_t count;
        std::vector<std::uint32_t> marked;
    } cases[] = {
        {"count limits", 0x0C, {1, 40, 7}, 2, {1, 40}},
        {"an empty place ends the list", 0x08, {3, dx::kNoOutput, 5}, 3, {3}},
        {"an oversized count stops at the list's end", 0x08, {2}, 0xFFFFFF, {2}},
        {"without the trigger flag nothing is marked", 0x04, {1, 2}, 2, {}},
    };
    for (const auto& c : cases) {
        SetOutputs(*record, 31, c.handle, c.list, c.count);
        EXPECT_EQ(dx::MarkedOutputs(*record, 31), c.marked) << c.what;
    }
}

TEST(DeviceExceptionRecordsTest, StoringOutputsSetsTheTriggerFlagOnlyWhenOutputsWereLoaded)
{
    const struct
    {
        const char* what;
        std::uint32_t backupHandle;
        std::vector<std::uint32_t> backupList;
        std::vector<std::uint32_t> checked;
        std::uint32_t handle;
        std::vector<std::uint32_t> stored;
        bool changed;
    } cases[] = {
        {"none loaded, none checked: as read", 0x04, {}, {}, 0x04, {}, false},
        {"none loaded, one checked: flag and list", 0x04, {}, {33}, 0x0C, {33}, true},
        {"loaded, all unchecked: flag cleared", 0x0C, {2, 5}, {}, 0x04, {}, true},
        {"loaded, same checks: unchanged", 0x0C, {2, 5}, {2, 5}, 0x0C, {2, 5}, false},
    };
    for (const auto& c : cases) {
        auto backup = Patterned<tagNVX_EXCEPTION_V40>();
        SetOutputs(*backup, 3, c.backupHandle, c.backupList, std::uint32_t(c.backupList.size()));
        auto current = std::make_unique<tagNVX_EXCEPTION_V40>(*backup);
        dx::StoreOutputs(*current, *backup, 3, c.checked);
        EXPECT_EQ(dx::HandleType(*current, 3), c.handle) << c.what;
        EXPECT_EQ(std::memcmp(current.get(), backup.get(), sizeof(*current)) != 0, c.changed) << c.what;
        for (std::size_t at : ChangedBytes(*backup, *current))
            EXPECT_TRUE(at >= 8 + 3 * kEntry && at < 8 + 4 * kEntry) << c.what << ": byte " << at << " left entry 3";
        if (c.handle & dx::kTriggerOutputs) {
            EXPECT_EQ(dx::MarkedOutputs(*current, 3), c.stored) << c.what;
        }
    }
}

// A copy item changes only its bytes on the target.
TEST(DeviceExceptionRecordsTest, EnableCopiesChangeOnlyTheEnableFieldsOfTheTarget)
{
    auto source = Patterned<tagNVX_EXCEPTION_V40>();
    for (int t = 0; t < dx::kEntryCount; ++t)
        dx::SetHandleType(*source, t, t % 2 ? 0x04 : 0x08);
    auto target = std::make_unique<tagNVX_EXCEPTION_V40>();
    std::memset(target.get(), 0x5A, sizeof(*target));
    const auto before = std::make_unique<tagNVX_EXCEPTION_V40>(*target);
    dx::CopyHandledBits(*source, *target);
    for (std::size_t at : ChangedBytes(*before, *target)) {
        const std::size_t inEntry = (at - 8) % kEntry;
        EXPECT_LT(inEntry, 4u) << "byte " << at << " is no handling word";
    }
    for (int t = 0; t < dx::kEntryCount; ++t) {
        EXPECT_EQ(dx::HandleType(*target, t) & dx::kHandled, t % 2 ? dx::kHandled : 0u) << t;
        EXPECT_EQ(dx::HandleType(*target, t) & ~dx::kHandled, 0x5A5A5A5Au & ~dx::kHandled) << t;
    }

    auto platformSource = Patterned<tagNVX_VIDEOPLATFORMALARMCFG>();
    auto platform = std::make_unique<tagNVX_VIDEOPLATFORMALARMCFG>();
    std::memset(platform.get(), 0, sizeof(*platform));
    const auto platformBefore = std::make_unique<tagNVX_VIDEOPLATFORMALARMCFG>(*platform);
    dx::CopyMatrixEnables(*platformSource, *platform);
    const std::vector<std::size_t> allowed{4, 16, 372, 376, 732, 832, 932, 1032, 1132, 1232, 1332};
    for (std::size_t at : ChangedBytes(*platformBefore, *platform)) {
        const bool inAllowed = std::any_of(allowed.begin(), allowed.end(), [at](std::size_t a) {
            return at == a || (a != 4 && a != 372 && at >= a && at < a + 4);
        });
        EXPECT_TRUE(inAllowed) << "byte " << at << " is no enable field; limits and schedules stay the target's";
    }
    EXPECT_EQ(dx::TemperatureLimit(*platform, true), 0);
}

TEST(DeviceExceptionRecordsTest, TurningAPlatformPartOffClearsOnlyWhatTheBackupHadSet)
{
    const struct
    {
        const char* what;
        std::uint8_t enabled;
        std::uint32_t handle;
        std::uint8_t enabledAfter;
        std::uint32_t handleAfter;
    } cases[] = {
        {"both set: both cleared", 1, 0x0C, 0, 0x08},
        {"only the byte: only the bit cleared", 1, 0x08, 1, 0x08},
        {"only the bit: only the byte cleared", 0, 0x0C, 0, 0x0C},
        {"neither: nothing changes", 0, 0x08, 0, 0x08},
    };
    for (int t : {dx::kMatrixHotPlug, dx::kMatrixTemperature}) {
        for (const auto& c : cases) {
            auto backup = std::make_unique<tagNVX_VIDEOPLATFORMALARMCFG>();
            std::memset(backup.get(), 0, sizeof(*backup));
            const std::size_t byte = t == dx::kMatrixHotPlug ? 372 : 4;
            const std::size_t word = t == dx::kMatrixHotPlug ? 376 : 16;
            auto* b = reinterpret_cast<std::uint8_t*>(backup.get());
            b[byte] = c.enabled;
            std::memcpy(b + word, &c.handle, 4);
            auto current = std::make_unique<tagNVX_VIDEOPLATFORMALARMCFG>(*backup);
            dx::SetMatrixEnabled(*current, *backup, t, false);
            const auto* a = reinterpret_cast<const std::uint8_t*>(current.get());
            std::uint32_t handle = 0;
            std::memcpy(&handle, a + word, 4);
            EXPECT_EQ(a[byte], c.enabledAfter) << c.what << " type " << t;
            EXPECT_EQ(handle, c.handleAfter) << c.what << " type " << t;
            EXPECT_FALSE(dx::MatrixEnabled(*current, t)) << c.what;
            dx::SetMatrixEnabled(*current, *backup, t, true);
            EXPECT_TRUE(dx::MatrixEnabled(*current, t)) << c.what;
        }
    }
}

TEST(DeviceExceptionRecordsTest, TemperatureLimitsAreCheckedInHundredthsWithinMinus25To85)
{
    const struct
    {
        const char* max;
        const char* min;
        dx::TemperatureCheck::Field field;
        const char* message;
    } cases[] = {
        {"85", "-25", dx::TemperatureCheck::None, ""},
        {"85.00", "85", dx::TemperatureCheck::None, ""},
        {"", "", dx::TemperatureCheck::None, ""},
        {"85.01", "0", dx::TemperatureCheck::Max, "The max temperature value range is  -25 to 85."},
        {"-25.01", "-30", dx::TemperatureCheck::Max, "The max temperature value range is  -25 to 85."},
        {"40", "-25.01", dx::TemperatureCheck::Min, "The min temperature value range is  -25 to 85."},
        {"40", "40.01", dx::TemperatureCheck::Min, "The min value can not bigger than max value."},
        {"1e300", "0", dx::TemperatureCheck::Max, "The max temperature value range is  -25 to 85."},
    };
    for (const auto& c : cases) {
        const dx::TemperatureCheck check = dx::CheckTemperature(c.max, c.min);
        EXPECT_EQ(check.field, c.field) << c.max << " / " << c.min;
        EXPECT_EQ(check.message, QString::fromLatin1(c.message)) << c.max << " / " << c.min;
    }
    EXPECT_EQ(dx::Hundredths(" 85.01 "), 8501);
    EXPECT_EQ(dx::Hundredths("-0.019"), -1);
    EXPECT_EQ(dx::Hundredths("warm"), 0);
}

}  // namespace device_exception_records_test
