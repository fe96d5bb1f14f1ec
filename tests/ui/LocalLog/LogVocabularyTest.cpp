#include <gtest/gtest.h>

#include "ui/LocalLog/LogMajorType.h"
#include "ui/LocalLog/LogType.h"

namespace corvane::test {
namespace log_vocabulary_test {

TEST(LogVocabularyTest, NamesTheMajorTypesOfDeviceLogs)
{
    const struct
    {
        int type;
        const char* name;
    } cases[] = {{0, ""}, {1, "Alarm"}, {2, "Exception"}, {3, "Operation"}, {4, "Information"}, {5, ""}, {-1, ""}};
    for (const auto& test : cases)
        EXPECT_EQ(com::GetLogMajorType(test.type), test.name) << test.type;
}

TEST(LogVocabularyTest, NamesTheClientLogTypesAndLeavesOthersAlone)
{
    const struct
    {
        int type;
        const char* name;
    } cases[] = {{0, "AlarmLog"}, {1, "OperationLog"}, {2, "SystemLog"}, {3, "before"}, {-1, "before"}};
    for (const auto& test : cases) {
        QString text = "before";
        LogType::LogTypeToQString(text, static_cast<LogType::Type>(test.type));
        EXPECT_EQ(text, test.name) << test.type;
    }
}

}  // namespace log_vocabulary_test
}  // namespace corvane::test
