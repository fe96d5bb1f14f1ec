// The frequent-person alarm source: of the client alarm events only the
// pulses of frequently-appeared-person alarms come out, each with its own
// copy of the pictures, valid after the event and its bytes are gone.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HighFrequencyAlarmModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"
#include "support/LogCapture.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmPictures.h"

namespace high_frequency_alarm_model_test {

using Corvane::CHighFrequencyAlarmModel;
using Corvane::HighFrequencyAlarmInfo;
using Dataloom::ClientAlarmEventRecord;
using ControllerSingleton = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;

class HighFrequencyAlarmModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&m_model, &CHighFrequencyAlarmModel::SignalNewAlarmToTable,
                         [this](HighFrequencyAlarmInfo& alarm) { m_kept.push_back(alarm); });
    }
    void TearDown() override { ControllerSingleton::ReleaseInstance(); }

    static void Emit(ClientAlarmEventRecord record)
    {
        auto event = std::make_unique<Dataloom::CClientAlarmEventPool>(std::move(record));
        emit ControllerSingleton::Instance()->SignalClientAlarmEvent(event.get());
    }

    // The model listens to the controller that exists when it is made.
    CPublicClientController* m_client = ControllerSingleton::Instance();
    CHighFrequencyAlarmModel m_model;
    std::vector<HighFrequencyAlarmInfo> m_kept;
};

TEST_F(HighFrequencyAlarmModelTest, OnlyPulsesOfFrequentPersonAlarmsComeOut)
{
    const struct
    {
        const char* what;
        ClientAlarmEventRecord::Action action;
        int type;
        bool emitted;
    } cases[] = {
        {"a pulse", ClientAlarmEventRecord::AlarmPulse, 100112, true},
        {"the alarm's begin", ClientAlarmEventRecord::AlarmStart, 100112, false},
        {"the alarm's end", ClientAlarmEventRecord::AlarmStop, 100112, false},
        {"a face comparison", ClientAlarmEventRecord::AlarmPulse, 100103, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_kept.clear();
        ClientAlarmEventRecord record;
        record.action = c.action;
        record.alarmType = corvane::Alarm::AlarmType(c.type);
        Emit(record);
        EXPECT_EQ(m_kept.size(), c.emitted ? 1u : 0u);
    }
}

TEST_F(HighFrequencyAlarmModelTest, TheRecordCarriesItsOwnPicturesAndTexts)
{
    const QByteArray face = face_alarm_test::FaceJpeg(QSize(32, 40), Qt::blue);
    ClientAlarmEventRecord record;
    record.action = ClientAlarmEventRecord::AlarmPulse;
    record.alarmType = corvane::Alarm::AlarmType(HighFrequencyAlarmInfo::kHighFrequencyAlarm);
    record.cameraID = 12;
    record.objectName = "Gate";
    record.deviceName = "Campus Recorder";
    record.linkCameraName = "Gate Entrance";
    record.intelInfo.strRecordID = "record-7";
    record.pictures.push_back({face.toStdString(), {}, false});
    Emit(record);

    ASSERT_EQ(m_kept.size(), 1u);
    const HighFrequencyAlarmInfo& alarm = m_kept.front();
    EXPECT_EQ(alarm.nAlarmType, HighFrequencyAlarmInfo::kHighFrequencyAlarm);
    EXPECT_EQ(alarm.nCameraID, 12);
    EXPECT_EQ(alarm.strCamera, QStringLiteral("Gate Entrance")) << "the linked camera's name";
    EXPECT_EQ(alarm.struIntelAlarmData.strRecordID, "record-7");
    ASSERT_EQ(alarm.vecPictures.size(), 1);
    EXPECT_EQ(alarm.vecPictures.front(), face) << "read after the event and its bytes went";
    EXPECT_EQ(alarm.pCamera, nullptr) << "no such camera";
}

TEST_F(HighFrequencyAlarmModelTest, PulseTimesPastThirtyTwoBitsKeepTheirDate)
{
    const struct
    {
        const char* what;
        std::int64_t pulseTime;
        const char* year;
    } cases[] = {
        {"past 2^31 seconds", 2200000000, "2039"},
        {"past 2^32 seconds", 4300000000, "2106"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_kept.clear();
        ClientAlarmEventRecord record;
        record.action = ClientAlarmEventRecord::AlarmPulse;
        record.alarmType = corvane::Alarm::AlarmType(HighFrequencyAlarmInfo::kHighFrequencyAlarm);
        record.pulseTime = static_cast<std::time_t>(c.pulseTime);
        Emit(record);
        ASSERT_EQ(m_kept.size(), 1u);
        EXPECT_TRUE(m_kept.front().strTime.startsWith(QLatin1String(c.year))) << m_kept.front().strTime.toStdString();
    }
}

TEST(HighFrequencyAlarmModelWithoutControllerTest, MakesNoControllerAndSaysSo)
{
    ControllerSingleton::ReleaseInstance();
    corvane::test::LogCapture log;
    const CHighFrequencyAlarmModel model;
    EXPECT_EQ(ControllerSingleton::ExistingInstance(), nullptr);
    EXPECT_TRUE(log.Contains("WARN HighFrequencyAlarm No client controller: no frequent-person alarm comes in."))
        << log.Text();
}

}  // namespace high_frequency_alarm_model_test
