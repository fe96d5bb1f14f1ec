#include "logical/System/AlarmWindowConfig.h"

#include <gtest/gtest.h>

#include <functional>

#include <QVariant>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "System/ConfigTables.h"
#include "logical/System/DatabaseSession/AlarmWindowSession.h"
#include "logical/System/SystemManager.h"

namespace corvane::test {
namespace alarm_window_config_test {

// A placement unlike the defaults in every field, on a screen that may well
// not exist any more.
AlarmWindowStruct Moved()
{
    AlarmWindowStruct placement;
    placement.iSplitNum = 4;
    placement.bShowCur = false;
    placement.iX = 120;
    placement.iY = -40;
    placement.iWidth = 1280;
    placement.iHeight = 720;
    placement.iScreen = 7;
    placement.bMaximized = true;
    return placement;
}

void ExpectDefaults(const AlarmWindowStruct& placement)
{
    EXPECT_EQ(placement.iSplitNum, 1);
    EXPECT_TRUE(placement.bShowCur);
    EXPECT_EQ(placement.iX, -1);
    EXPECT_EQ(placement.iY, -1);
    EXPECT_EQ(placement.iWidth, 960);
    EXPECT_EQ(placement.iHeight, 620);
    EXPECT_EQ(placement.iScreen, 0);
    EXPECT_FALSE(placement.bMaximized);
}

using AlarmWindowConfigTest = DatabaseTest;

TEST_F(AlarmWindowConfigTest, AnEmptyTableGivesTheDefaults)
{
    const CAlarmWindowConfig config;
    ExpectDefaults(config.GetAlarmWindowConfig());
    AlarmWindowStruct queried = Moved();
    EXPECT_FALSE(AlarmWindowSession::Query(queried));
    ExpectDefaults(queried);
}

TEST_F(AlarmWindowConfigTest, SettingTwiceKeepsOneRowAndANewObjectReadsIt)
{
    CAlarmWindowConfig config;
    config.SetAlarmWindowConfig(Moved());
    config.SetAlarmWindowConfig(Moved());

    EXPECT_EQ(StoredCount("AlarmWindow"), 1);
    EXPECT_EQ(config.GetAlarmWindowConfig(), Moved());
    EXPECT_EQ(CAlarmWindowConfig().GetAlarmWindowConfig(), Moved());
}

TEST_F(AlarmWindowConfigTest, ThePlacementSurvivesARestart)
{
    CAlarmWindowConfig().SetAlarmWindowConfig(Moved());

    ConfigDB().Reopen();
    EXPECT_EQ(CAlarmWindowConfig().GetAlarmWindowConfig(), Moved());
}

TEST_F(AlarmWindowConfigTest, TheFlagsAreStoredAsZeroOrOneAndAnythingElseReadsAsSet)
{
    CAlarmWindowConfig().SetAlarmWindowConfig(Moved());
    EXPECT_EQ(StoredValue("SELECT ShowCurAlarm || ',' || Maximized FROM AlarmWindow"), "0,1");

    ConfigDB().Execute("UPDATE AlarmWindow SET ShowCurAlarm = 5, Maximized = -2");
    const AlarmWindowStruct read = CAlarmWindowConfig().GetAlarmWindowConfig();
    EXPECT_TRUE(read.bShowCur);
    EXPECT_TRUE(read.bMaximized);
}

TEST_F(AlarmWindowConfigTest, ARefusedInsertKeepsTheStoredRowAndTheNewPlacementInMemory)
{
    CAlarmWindowConfig config;
    config.SetAlarmWindowConfig(Moved());
    AlarmWindowStruct next = Moved();
    next.iWidth = 800;
    // Only the insert fails, as with a full disk: the old row must not go first.
    ConfigDB().Execute(
        "CREATE TRIGGER RefuseInsert BEFORE INSERT ON AlarmWindow BEGIN SELECT RAISE(ABORT, 'full'); END");
    config.SetAlarmWindowConfig(next);
    ConfigDB().Execute("DROP TRIGGER RefuseInsert");

    EXPECT_EQ(config.GetAlarmWindowConfig(), next);
    EXPECT_EQ(StoredCount("AlarmWindow"), 1);
    EXPECT_EQ(CAlarmWindowConfig().GetAlarmWindowConfig(), Moved());
}

TEST_F(AlarmWindowConfigTest, ADatabaseFromBeforeTheTableGainsItWhenOpened)
{
    ConfigDB().Execute("DROP TABLE AlarmWindow");
    ConfigDB().Reopen();

    CAlarmWindowConfig().SetAlarmWindowConfig(Moved());
    EXPECT_EQ(CAlarmWindowConfig().GetAlarmWindowConfig(), Moved());
}

TEST(AlarmWindowStructTest, EveryFieldTakesPartInEquality)
{
    const std::function<void(AlarmWindowStruct&)> changes[] = {
        [](AlarmWindowStruct& p) { p.iSplitNum = 4; }, [](AlarmWindowStruct& p) { p.bShowCur = false; },
        [](AlarmWindowStruct& p) { p.iX = 0; },        [](AlarmWindowStruct& p) { p.iY = 0; },
        [](AlarmWindowStruct& p) { p.iWidth = 961; },  [](AlarmWindowStruct& p) { p.iHeight = 621; },
        [](AlarmWindowStruct& p) { p.iScreen = 1; },   [](AlarmWindowStruct& p) { p.bMaximized = true; },
    };
    int field = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(field++);
        AlarmWindowStruct changed;
        change(changed);
        EXPECT_FALSE(changed == AlarmWindowStruct());
        EXPECT_TRUE(changed != AlarmWindowStruct());
    }
    EXPECT_TRUE(AlarmWindowStruct() == AlarmWindowStruct());
}

TEST_F(AlarmWindowConfigTest, ThePlacementTravelsInQtSignalsUnderItsPlainName)
{
    const CAlarmWindowConfig config;
    const int type = QMetaType::type("AlarmWindowStruct");
    ASSERT_NE(type, QMetaType::UnknownType);
    EXPECT_EQ(type, qMetaTypeId<AlarmWindowStruct>());
    EXPECT_EQ(QVariant::fromValue(Moved()).value<AlarmWindowStruct>(), Moved());
}

using AlarmWindowInSystemManagerTest = EncryptedDatabaseTest;

TEST_F(AlarmWindowInSystemManagerTest, TheManagerOwnsOnePlacementReadWhenItIsMadeAndLeftAloneByLoading)
{
    CAlarmWindowConfig().SetAlarmWindowConfig(Moved());
    CSystemManager manager;
    CAlarmWindowConfig* config = manager.GetAlarmWindowConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetAlarmWindowConfig(), Moved());

    ConfigDB().Execute("UPDATE AlarmWindow SET Width = 333");
    manager.InitManager();
    manager.UninitManager();
    EXPECT_EQ(manager.GetAlarmWindowConfig(), config);
    EXPECT_EQ(config->GetAlarmWindowConfig(), Moved());
}

}  // namespace alarm_window_config_test
}  // namespace corvane::test
