#include "ui/AlarmEvent/AlarmDataBackup.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

namespace alarm_data_backup_test {

using Key = std::tuple<int, int, unsigned int, unsigned int, long, QString, int>;

class AlarmDataBackupTest : public ::testing::Test
{
protected:
    void Backup(const Key& k, const QString& remark)
    {
        m_store.BackupAlarmData(std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k),
                                std::get<5>(k), std::get<6>(k), remark);
    }
    void Remove(const Key& k)
    {
        m_store.RemoveBackup(std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k),
                             std::get<5>(k), std::get<6>(k));
    }
    QString Find(const Key& k)
    {
        return m_store.FindAlarmComment(std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k),
                                        std::get<4>(k), std::get<5>(k), std::get<6>(k));
    }

    CAlarmDataBackup m_store;
};

const Key kDoor{1, 2, 3u, 4u, 1700000000L, QStringLiteral("Main Door"), 7};

TEST_F(AlarmDataBackupTest, ARemarkIsHandedBackOnceAndAnEmptyRemarkForgetsTheKey)
{
    Backup(kDoor, QString());
    EXPECT_EQ(Find(kDoor), QString()) << "an empty remark for a new key stores nothing";

    Backup(kDoor, QStringLiteral("checked by guard"));
    Backup(kDoor, QStringLiteral("false alarm"));
    EXPECT_EQ(Find(kDoor), QStringLiteral("false alarm")) << "a second backup replaces the remark";
    EXPECT_EQ(Find(kDoor), QString()) << "the first find took the entry";

    Backup(kDoor, QStringLiteral("again"));
    Backup(kDoor, QString());
    EXPECT_EQ(Find(kDoor), QString()) << "an empty remark removes a stored key";

    Backup(kDoor, QStringLiteral("to remove"));
    Remove(kDoor);
    EXPECT_EQ(Find(kDoor), QString());
}

TEST_F(AlarmDataBackupTest, KeysDifferingInAnyOneValueAreDifferentEntries)
{
    const struct
    {
        const char* name;
        Key key;
    } cases[] = {
        {"first integer", {9, 2, 3u, 4u, 1700000000L, QStringLiteral("Main Door"), 7}},
        {"second integer", {1, 9, 3u, 4u, 1700000000L, QStringLiteral("Main Door"), 7}},
        {"third value", {1, 2, 9u, 4u, 1700000000L, QStringLiteral("Main Door"), 7}},
        {"fourth value", {1, 2, 3u, 9u, 1700000000L, QStringLiteral("Main Door"), 7}},
        {"time", {1, 2, 3u, 4u, 1700000001L, QStringLiteral("Main Door"), 7}},
        {"text, by letter case", {1, 2, 3u, 4u, 1700000000L, QStringLiteral("main door"), 7}},
        {"last integer", {1, 2, 3u, 4u, 1700000000L, QStringLiteral("Main Door"), 8}},
    };
    Backup(kDoor, QStringLiteral("door"));
    for (const auto& c : cases)
        Backup(c.key, QString::fromLatin1(c.name));
    for (const auto& c : cases)
        EXPECT_EQ(Find(c.key), QString::fromLatin1(c.name)) << c.name;
    EXPECT_EQ(Find(kDoor), QStringLiteral("door"));
}

// Any mix of backups, removals and finds leaves every remark with its own key,
// as a map of the same operations says.
TEST_F(AlarmDataBackupTest, RemarksStayPairedWithTheirKeysThroughAnyMix)
{
    std::mt19937 random(50);
    std::map<Key, QString> expected;
    for (int step = 0; step < 2000; ++step) {
        const Key key{int(random() % 4), 0, 0u, 0u, long(random() % 3), QString::number(random() % 2), 0};
        const unsigned operation = random() % 4;
        if (operation == 0) {
            Remove(key);
            expected.erase(key);
        } else if (operation == 1) {
            const auto found = expected.find(key);
            ASSERT_EQ(Find(key), found == expected.end() ? QString() : found->second) << "step " << step;
            if (found != expected.end())
                expected.erase(found);
        } else {
            const QString remark = random() % 5 == 0 ? QString() : QStringLiteral("remark %1").arg(step);
            Backup(key, remark);
            if (remark.isEmpty())
                expected.erase(key);
            else
                expected[key] = remark;
        }
    }
    for (const auto& [key, remark] : expected)
        EXPECT_EQ(Find(key), remark);
}

}  // namespace alarm_data_backup_test
