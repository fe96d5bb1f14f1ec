#include "Dataloom/ClientConfigManager.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/DataDirTest.h"

namespace corvane::test {
namespace client_config_show_choice_test {

using Dataloom::CClientConfigManager;
using ShowQuery = bool (CClientConfigManager::*)(bool&) const;

struct QueryKey
{
    const char* name;
    ShowQuery query;
    int key;
};

// Each offered-page query with the key the edit-function dialog stores its choice under.
const QueryKey kQueries[] = {
    {"MainView", &CClientConfigManager::IsMainViewShow, 35},
    {"Playback", &CClientConfigManager::IsPlaybackShow, 36},
    {"AccessAndIntercom", &CClientConfigManager::IsAccessAndIntercomShow, 37},
    {"AccessRealtimeControl", &CClientConfigManager::IsAccessRealtimeControlShow, 38},
    {"WorkAttendance", &CClientConfigManager::IsWorkAttendanceShow, 39},
    {"AlarmHost", &CClientConfigManager::IsAlarmHostShow, 40},
    {"RealtimeAlarm", &CClientConfigManager::IsRealtimeAlarmShow, 41},
    {"AlarmEvent", &CClientConfigManager::IsAlarmEventShow, 42},
    {"VideoWall", &CClientConfigManager::IsVideoWallShow, 43},
    {"EMap", &CClientConfigManager::IsEMapShow, 44},
    {"FerrantNode", &CClientConfigManager::IsFerrantNodeShow, 46},
    {"HeatMap", &CClientConfigManager::IsHeatMapShow, 24},
    {"PeopleCounting", &CClientConfigManager::IsPeopleCountingShow, 25},
    {"Counting", &CClientConfigManager::IsCountingShow, 26},
    {"RoadTraffic", &CClientConfigManager::IsRoadTrafficShow, 27},
    {"FaceDetection", &CClientConfigManager::IsFaceDetectionShow, 28},
    {"VechicalDetection", &CClientConfigManager::IsVechicalDetectionShow, 29},
    {"BehaviorAnalyse", &CClientConfigManager::IsBehaviorAnalyseShow, 30},
    {"FaceCapture", &CClientConfigManager::IsFaceCaptureShow, 31},
    {"ThermometryMap", &CClientConfigManager::IsThermometryMapShow, 34},
    {"HumanDetection", &CClientConfigManager::IsHumanDetectionshow, 59},
    {"VehicleQVIXDetection", &CClientConfigManager::IsVehicleQVIXDetectionShow, 60},
    {"AlarmFaceContrast", &CClientConfigManager::IsAlarmFaceContrastShow, 61},
    {"AlarmHumanSnap", &CClientConfigManager::IsAlarmHumanSnapShow, 62},
    {"WaitInLineDetection", &CClientConfigManager::IsWaitInLineDetectionShow, 64},
    {"MixedTargetDetAlarm", &CClientConfigManager::IsMixedTargetDetAlarmShow, 65},
    {"FaceCheckIn", &CClientConfigManager::IsFaceCheckInShow, 76},
    {"FaceHighFrequencyAlarm", &CClientConfigManager::IsFaceHighFrequencyAlarmShow, 77},
};

class ClientConfigShowChoiceTest : public DataDirTest
{
protected:
    // A configuration holding only the given values, by key.
    void Load(const QList<QPair<int, QString>>& values)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config>";
        for (const auto& [key, value] : values) {
            const QByteArray name = CClientConfigManager::GetKeyName(CClientConfigManager::ConfigKey(key)).toUtf8();
            xml += "<" + name + "><Value>" + value.toUtf8() + "</Value></" + name + ">";
        }
        xml += "</Config>";
        QFile file(DataDir() + "Setup.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        ASSERT_TRUE(m_manager.LoadConfigXml(DataDir() + "Setup.xml"));
    }

    CClientConfigManager m_manager;
};

TEST_F(ClientConfigShowChoiceTest, EachQueryReadsItsOwnKeyAndNoOther)
{
    for (const QueryKey& chosen : kQueries) {
        Load({{chosen.key, "true"}});
        for (const QueryKey& asked : kQueries) {
            bool hasChoice = !(asked.key == chosen.key);
            const bool offered = (m_manager.*asked.query)(hasChoice);
            const bool same = asked.key == chosen.key;
            EXPECT_EQ(offered, same) << chosen.name << " stored, " << asked.name << " asked";
            EXPECT_EQ(hasChoice, same) << chosen.name << " stored, " << asked.name << " asked";
        }
    }
}

TEST_F(ClientConfigShowChoiceTest, OnlyTrueOrFalseCountsAsAChoice)
{
    struct Case
    {
        const char* what;
        const char* value;  // null: the key is absent
        bool offered;
        bool hasChoice;
    };
    const Case cases[] = {
        {"no value stored", nullptr, false, false},
        {"offered", "true", true, true},
        {"hidden", "false", false, true},
        {"any case, blanks around", "  TRUE \n", true, true},
        {"hidden in capitals", "False", false, true},
        {"empty value", "", false, false},
        {"unreadable value", "yes", false, false},
    };
    for (const Case& c : cases) {
        QList<QPair<int, QString>> values{{CClientConfigManager::Language, "0"}};
        if (c.value)
            values.append({CClientConfigManager::MainViewShow, QString::fromLatin1(c.value)});
        Load(values);
        bool hasChoice = !c.hasChoice;
        EXPECT_EQ(m_manager.IsMainViewShow(hasChoice), c.offered) << c.what;
        EXPECT_EQ(hasChoice, c.hasChoice) << c.what;
    }
}

TEST_F(ClientConfigShowChoiceTest, AStoredChoiceIsReadBackAfterSaving)
{
    Load({});
    ASSERT_TRUE(m_manager.SaveConfigXml(CClientConfigManager::WaitInLineDetectionShow, "true", true));
    ASSERT_TRUE(m_manager.SaveConfigXml(CClientConfigManager::FaceCheckInShow, "false", true));

    CClientConfigManager reloaded;
    ASSERT_TRUE(reloaded.LoadConfigXml(DataDir() + "Setup.xml"));
    bool hasChoice = false;
    EXPECT_TRUE(reloaded.IsWaitInLineDetectionShow(hasChoice));
    EXPECT_TRUE(hasChoice);
    EXPECT_FALSE(reloaded.IsFaceCheckInShow(hasChoice));
    EXPECT_TRUE(hasChoice);
    EXPECT_FALSE(reloaded.IsMainViewShow(hasChoice));
    EXPECT_FALSE(hasChoice);
}

}  // namespace client_config_show_choice_test
}  // namespace corvane::test
