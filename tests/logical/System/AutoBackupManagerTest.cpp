#include "logical/System/AutoBackupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include "DatabaseTest.h"
#include "System/ConfigTables.h"
#include "logical/Common/CustomConfig.h"
#include "logical/System/DatabaseSession/AutoRunSession.h"
#include "logical/System/DatabaseSession/ParamsConfigSession.h"
#include "support/FileMode.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace auto_backup_manager_test {

void StoreRow(std::int32_t type, const std::string& content, const std::string& guid = std::string())
{
    ASSERT_TRUE(ParamsConfigSession::Insert({type, content, guid}));
}

std::vector<std::string> StoredContents()
{
    std::vector<StruParamsConfig> rows;
    EXPECT_TRUE(ParamsConfigSession::Query(rows, std::string()));
    std::vector<std::string> contents;
    for (const StruParamsConfig& row : rows)
        contents.push_back(std::to_string(row.paramsType) + ":" + row.content + ":" + row.deviceGUID);
    return contents;
}

AutoBackupParams Loaded()
{
    CAutoBackupManager manager;
    manager.InitManager();
    EXPECT_TRUE(manager.IsInitialised());
    AutoBackupParams params;
    manager.GetAutoBackupParams(params);
    return params;
}

void ExpectParams(const AutoBackupParams& expected, const AutoBackupParams& actual)
{
    EXPECT_EQ(expected.enable, actual.enable);
    EXPECT_EQ(expected.weekdayMask, actual.weekdayMask);
    EXPECT_EQ(expected.time, actual.time);
    EXPECT_EQ(expected.folder, actual.folder);
    EXPECT_EQ(expected.lastBackup, actual.lastBackup);
}

using AutoBackupManagerTest = DatabaseTest;

TEST_F(AutoBackupManagerTest, AnEmptyTableGivesTheDefaultsAndStoresTheSameFolder)
{
    const std::string folder = DataPath("Backup");
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(folder)));
    ExpectParams({true, 64, "00:00:00", folder, 0}, Loaded());
    EXPECT_TRUE(QDir::isAbsolutePath(QString::fromStdString(folder)));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir()) << "made when the default is taken";
    EXPECT_EQ(FileMode(QString::fromStdString(folder)), kOwnerReadWrite | QFileDevice::ExeOwner)
        << "for the backups of the accounts alone";
    EXPECT_EQ(std::vector<std::string>{"0:1|64|00:00:00|" + folder + "|0:"}, StoredContents());

    ExpectParams({true, 64, "00:00:00", folder, 0}, Loaded());
    EXPECT_EQ(1, StoredCount("ParamsConfig")) << "a second start finds the row";
}

TEST_F(AutoBackupManagerTest, TheEarlierDefaultFolderBecomesTheDataDirectorysOnce)
{
    const std::string earlier = "C:/" + CustomLimits().GetAppName();
    const std::string folder = DataPath("Backup");
    struct Case
    {
        const char* what;
        std::string stored;
        std::string loaded;
    };
    const Case cases[] = {
        {"the earlier default", earlier, folder},
        {"another drive-letter folder is the operator's", "D:/" + CustomLimits().GetAppName(),
         "D:/" + CustomLimits().GetAppName()},
        {"a folder below the earlier default is the operator's", earlier + "/daily", earlier + "/daily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigDB().Execute("DELETE FROM ParamsConfig");
        StoreRow(0, "0|5|03:04:05|" + c.stored + "|77");
        LogCapture log;
        ExpectParams({false, 5, "03:04:05", c.loaded, 77}, Loaded());
        const bool replaced = c.loaded != c.stored;
        EXPECT_EQ(replaced, log.Contains("of an earlier version becomes"));
        EXPECT_EQ(std::vector<std::string>{"0:0|5|03:04:05|" + c.loaded + "|77:"}, StoredContents())
            << "the row keeps its five fields";

        LogCapture again;
        ExpectParams({false, 5, "03:04:05", c.loaded, 77}, Loaded());
        EXPECT_FALSE(again.Contains("of an earlier version becomes")) << "replaced once";
    }
}

TEST_F(AutoBackupManagerTest, TheStoredTextLoadsFieldByField)
{
    struct Case
    {
        const char* what;
        const char* content;
        AutoBackupParams expected;
    };
    const Case cases[] = {
        {"every field", "0|127|23:30:00|/Backups|60", {false, 127, "23:30:00", "/Backups", 60}},
        {"enabled only by exactly 1", "true|1|01:00:00|/b|0", {false, 1, "01:00:00", "/b", 0}},
        {"01 is not 1", "01|1|01:00:00|/b|0", {false, 1, "01:00:00", "/b", 0}},
        {"texts without a number read as 0", "1|x|t|/b|y", {true, 0, "t", "/b", 0}},
        {"numbers are read up to the first other character", "1| 12ab|t|/b|99z", {true, 12, "t", "/b", 99}},
        {"a time after 2038 keeps its 64 bits", "1|1|t|/b|4102444800", {true, 1, "t", "/b", 4102444800}},
        {"four fields load nothing", "1|64|00:00:00|C:/Portalis", {}},
        {"six fields load nothing", "1|64|00:00:00|/a|b|0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigDB().Execute("DELETE FROM ParamsConfig");
        StoreRow(0, c.content);
        LogCapture log;
        ExpectParams(c.expected, Loaded());
        EXPECT_EQ(1, StoredCount("ParamsConfig")) << "a row that is there is never added to";
        EXPECT_EQ(c.expected.time.empty(), log.Contains("are not five fields"));
    }
}

TEST_F(AutoBackupManagerTest, TheFirstRowOfTypeZeroIsLoadedAndEveryClientRowIsRewritten)
{
    StoreRow(1, "1|1|01:01:01|/other|1");
    StoreRow(0, "0|2|02:02:02|/device|2", "{device}");
    StoreRow(0, "0|3|03:03:03|/first|3");
    StoreRow(0, "0|4|04:04:04|/second|4");
    CAutoBackupManager manager;
    manager.InitManager();
    AutoBackupParams params;
    manager.GetAutoBackupParams(params);
    SCOPED_TRACE("the first row of type 0 whatever its GUID");
    ExpectParams({false, 2, "02:02:02", "/device", 2}, params);

    manager.SetAutoBackupParams({true, 5, "05:05:05", "/new", 5});
    EXPECT_EQ((std::vector<std::string>{"1:1|1|01:01:01|/other|1:", "0:0|2|02:02:02|/device|2:{device}",
                                        "0:1|5|05:05:05|/new|5:", "0:1|5|05:05:05|/new|5:"}),
              StoredContents());
}

TEST_F(AutoBackupManagerTest, WhatIsSetIsWhatTheNextStartLoads)
{
    struct Case
    {
        const char* what;
        AutoBackupParams params;
    };
    const Case cases[] = {
        {"a folder with single quotes", {true, 0x15, "12:00:00", "/data/O'Brien's 'backups'", 1700000000}},
        {"a backup time beyond 32 bits", {false, 0x7F, "23:59:59", "/b", 4102444800}},
        {"a folder longer than any statement buffer", {true, 1, "00:00:01", "/" + std::string(3000, 'f'), 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAutoBackupManager manager;
        manager.InitManager();
        manager.SetAutoBackupParams(c.params);
        ExpectParams(c.params, Loaded());
    }
}

TEST_F(AutoBackupManagerTest, ASeparatorInATextIsKeptOutOfTheStoredRow)
{
    CAutoBackupManager manager;
    manager.InitManager();
    const AutoBackupParams stored = {true, 1, "01:00:00", "/kept", 7};
    manager.SetAutoBackupParams(stored);

    LogCapture log;
    const AutoBackupParams piped = {true, 1, "01:00:00", "/a|b", 8};
    manager.SetAutoBackupParams(piped);
    AutoBackupParams inMemory;
    manager.GetAutoBackupParams(inMemory);
    ExpectParams(piped, inMemory);
    EXPECT_TRUE(log.Contains("the settings are not stored"));
    SCOPED_TRACE("the stored row stays readable");
    ExpectParams(stored, Loaded());
}

TEST_F(AutoBackupManagerTest, LoadsOnceUntilUninitialised)
{
    CAutoBackupManager manager;
    EXPECT_FALSE(manager.IsInitialised());
    AutoBackupParams params;
    manager.GetAutoBackupParams(params);
    ExpectParams({false, 0, "", "", 0}, params);

    StoreRow(0, "1|1|01:00:00|/one|1");
    manager.InitManager();
    ConfigDB().Execute("UPDATE ParamsConfig SET ParamsContent = '1|2|02:00:00|/two|2'");
    manager.InitManager();
    manager.GetAutoBackupParams(params);
    EXPECT_EQ("/one", params.folder) << "a second InitManager does nothing";

    manager.UninitManager();
    EXPECT_FALSE(manager.IsInitialised());
    manager.GetAutoBackupParams(params);
    EXPECT_EQ("/one", params.folder) << "the settings stay in memory";
    manager.InitManager();
    manager.GetAutoBackupParams(params);
    EXPECT_EQ("/two", params.folder);
}

TEST_F(AutoBackupManagerTest, ParamsOfOneDeviceAreQueriedByItsGUID)
{
    StoreRow(0, "client");
    StoreRow(2, "it's mine", "{a'1}");
    StoreRow(3, "other", "{b}");
    std::vector<StruParamsConfig> rows;
    ASSERT_TRUE(ParamsConfigSession::Query(rows, "{a'1}"));
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(2, rows[0].paramsType);
    EXPECT_EQ("it's mine", rows[0].content);
    EXPECT_EQ("{a'1}", rows[0].deviceGUID);
}

TEST_F(AutoBackupManagerTest, TheAutoRunFlagIsOneRowAndTheLastRowWins)
{
    for (const bool callerValue : {true, false}) {
        bool flag = callerValue;
        EXPECT_TRUE(AutoRunSession::GetAutoRunCfg(flag));
        EXPECT_EQ(callerValue, flag) << "no row leaves the caller's value";
    }

    for (const bool stored : {true, false, true}) {
        ASSERT_TRUE(AutoRunSession::SetAutoRunCfg(stored));
        EXPECT_EQ(1, StoredCount("AutoRun"));
        EXPECT_EQ(stored ? "1" : "0", StoredValue("SELECT EnableAutoRun FROM AutoRun"));
        bool flag = !stored;
        EXPECT_TRUE(AutoRunSession::GetAutoRunCfg(flag));
        EXPECT_EQ(stored, flag);
    }

    ConfigDB().Execute("INSERT INTO AutoRun (EnableAutoRun) VALUES (0)");
    bool flag = true;
    EXPECT_TRUE(AutoRunSession::GetAutoRunCfg(flag));
    EXPECT_FALSE(flag);
}

TEST_F(AutoBackupManagerTest, ARefusedAutoRunWriteKeepsTheStoredFlag)
{
    ASSERT_TRUE(AutoRunSession::SetAutoRunCfg(true));
    {
        CRefusedWrites refused("AutoRun");
        EXPECT_FALSE(AutoRunSession::SetAutoRunCfg(false));
    }
    bool flag = false;
    EXPECT_TRUE(AutoRunSession::GetAutoRunCfg(flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(1, StoredCount("AutoRun"));
}

}  // namespace auto_backup_manager_test
}  // namespace corvane::test
