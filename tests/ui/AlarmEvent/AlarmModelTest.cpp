#include "ui/AlarmEvent/AlarmModel.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPixmap>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AlarmSiteTest.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/AlarmEvent/AlarmSoundPlayer.h"

namespace corvane::test {
namespace alarm_model_test {

using Corvane::CAlarmModel;
using Record = Dataloom::ClientAlarmEventRecord;

// What the model asked to play and to stop.
struct SoundJournal
{
    std::vector<QString> played;
    int stops = 0;
};

class CRecordingSoundPlayer : public Corvane::CAlarmSoundPlayer
{
public:
    explicit CRecordingSoundPlayer(SoundJournal& journal) : m_journal(journal) {}

protected:
    void StartSound(const QString& path) override { m_journal.played.push_back(path); }
    void StopSound() override { ++m_journal.stops; }

private:
    SoundJournal& m_journal;
};

class AlarmModelTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        m_pModel = std::make_unique<CAlarmModel>();
        m_pModel->SetSoundPlayer(std::make_unique<CRecordingSoundPlayer>(m_sounds));
        Journal(&CAlarmModel::SignalUpdateAlarm, "update");
        Journal(&CAlarmModel::SignalAutoPreview, "auto-preview");
        Journal(&CAlarmModel::SignalDeleteAlarmRead, "delete-read");
        Journal(&CAlarmModel::SignalAlarmUrlUpdate, "url");
        QObject::connect(m_pModel.get(), &CAlarmModel::SignalAlarmStatusChanged, &m_receiver,
                         [this](bool start) { m_signals.push_back(start ? "status(start)" : "status(stop)"); });
        QObject::connect(m_pModel.get(), &CAlarmModel::SignalAlarmForHelp, &m_receiver,
                         [this](unsigned int index, std::string device, unsigned int camera, QString cid) {
                             m_signals.push_back("help(" + std::to_string(index) + "," + device + "," +
                                                 std::to_string(camera) + "," + cid.toStdString() + ")");
                         });
        QObject::connect(m_pModel.get(), &CAlarmModel::SignalAlarmForHelpRestore, &m_receiver,
                         [this](std::string device) { m_signals.push_back("help-restore(" + device + ")"); });
        QObject::connect(m_pModel.get(), &CAlarmModel::SignalAutoEmail, &m_receiver,
                         [this](QString subject, QString body) {
                             m_signals.push_back("mail");
                             m_mails.push_back({subject, body});
                         });
    }

    void TearDown() override
    {
        m_pModel.reset();
        AlarmSiteTest::TearDown();
    }

    template <class... Args>
    void Journal(void (CAlarmModel::*signal)(Args...), const std::string& name)
    {
        QObject::connect(m_pModel.get(), signal, &m_receiver, [this, name](unsigned int a, auto... rest) {
            std::string entry = name + "(" + std::to_string(a);
            ((entry += "," + std::to_string(rest)), ...);
            m_signals.push_back(entry + ")");
        });
    }

    CAlarmModel& Model() { return *m_pModel; }
    QVariant Data(int row, int column, int role = Qt::DisplayRole) const
    {
        return m_pModel->index(row, column).data(role);
    }
    QString Text(int row, int column) const { return Data(row, column).toString(); }

    // A start with every action on: the camera as linked camera, e-mail,
    // preview and the sound of its category.
    Record LinkedAlarm(std::uint32_t alarmID, std::uint32_t cameraID) const
    {
        return CameraAlarm(17, cameraID, alarmID);
    }
    static Record As(Record record, Record::Action action, std::uint32_t pulseNo = 0)
    {
        record.action = action;
        record.pulseNo = pulseNo;
        return record;
    }

    static corvane::CSystemConfig& Config()
    {
        return *Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    }
    // A sound file of some bytes in the data directory.
    std::string SoundFile(const QString& name)
    {
        QDir().mkpath(DataDir() + QStringLiteral("Sounds"));
        QFile file(DataDir() + QStringLiteral("Sounds/") + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF0000WAVE");
        return ("Sounds/" + name).toStdString();
    }

    std::unique_ptr<CAlarmModel> m_pModel;
    SoundJournal m_sounds;
    QObject m_receiver;
    std::vector<std::string> m_signals;
    std::vector<std::pair<QString, QString>> m_mails;
};

TEST_F(AlarmModelTest, TheNineColumnsHaveTheirHeadersLeftAligned)
{
    const char* headers[] = {"ID",      "Alarm Time", "Alarm Source",    "Alarm Detail",  "Alarm Content",
                             "Preview", "Send Email", "Show In TV Wall", "Alarm Notation"};
    ASSERT_EQ(Model().columnCount(), 9);
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(Model().headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(Model().headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
}

TEST_F(AlarmModelTest, AStartBecomesARowWithItsTextsAndData)
{
    const std::uint32_t door = CameraID("Door_Lobby Recorder");
    Record record = CameraAlarm(3, door, 42);
    record.subChannelIDs = {"CH-1", "CH-2"};
    record.linkCameraName = "Door";
    Raise(record);

    ASSERT_EQ(Model().rowCount(), 1);
    EXPECT_EQ(Text(0, 0), "1");
    EXPECT_EQ(Data(0, 0, 396).toUInt(), 1001u);
    EXPECT_EQ(Text(0, 1), QDateTime::fromSecsSinceEpoch(1700000000).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(Text(0, 2), "Encode Device:Lobby Recorder Door_Lobby Recorder");
    EXPECT_EQ(Text(0, 3), "Detail of alarm 42");
    EXPECT_EQ(Text(0, 4), "Motion Detection Alarm Start");
    EXPECT_EQ(Data(0, 4, 257).toString(), "Filter01");
    EXPECT_EQ(Data(0, 5, 257).toBool(), false) << "motion has no linkage stored, so no preview";
    EXPECT_EQ(Data(0, 5, 1256).toUInt(), 1u);
    EXPECT_EQ(Data(0, 5, 1257).toLongLong(), 1700000000);
    EXPECT_EQ(Data(0, 5, 1258).toString(), Text(0, 2));
    EXPECT_EQ(Data(0, 5, 1260).toString(), "Motion Detection Alarm");
    EXPECT_EQ(Data(0, 5, 1265).toInt(), 0);
    EXPECT_EQ(Data(0, 5, 1356).toUInt(), 42u);
    EXPECT_EQ(Data(0, 5, 1357).toInt(), 3);
    EXPECT_EQ(Data(0, 5, 1360).toUInt(), door);
    EXPECT_FALSE(Data(0, 5, 1362).isValid()) << "no linked camera";
    EXPECT_EQ(Data(0, 5, 1363).toString(), "");
    EXPECT_EQ(Data(0, 5, 1366).toString(), "Door");
    EXPECT_EQ(Data(0, 5, 1368).toString(), "REC-1");
    EXPECT_FALSE(Data(0, 5, 1370).isValid()) << "no intelligent information";
    EXPECT_EQ(Data(0, 5, 1371).toString(), "CH-1##CH-2");
    EXPECT_EQ(Data(0, 5, 1373).toUInt(), 1u);
    for (int column = 0; column < 9; ++column) {
        SCOPED_TRACE(column);
        const QStandardItem* cell = Model().item(0, column);
        EXPECT_EQ(cell->foreground().color(), QColor(255, 0, 0, 255));
        EXPECT_EQ(cell->isEditable(), column == 8);
    }
    EXPECT_EQ(Data(0, 8, 377).toInt(), 64);
    EXPECT_EQ(m_signals, std::vector<std::string>{"status(start)"});
}

struct SourceCase
{
    int category;
    int objectType;
    QString expected;
};

TEST_F(AlarmModelTest, TheSourceNamesTheDeviceCategoryTheDeviceAndTheObject)
{
    const QString cloud = Controller().GetSkyletTrans() + " Device";
    const SourceCase cases[] = {
        {2, 0, "Storage Server:Bay Camera "},
        {14, 0, "Indoor Station/Master Station:Bay Camera "},
        {16, 0, "Indoor Station/Master Station:Bay Camera "},
        {100, 0, cloud + ":Bay Camera "},
        {103, 0, "Alarm Host:Bay Camera "},
        {104, 0, "Ferrant Control Panel:Bay Camera "},
        {3, 0, ":Bay Camera "},
        {102, 13, "ACS Device:Bay Camera"},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.category);
        Record record = CameraAlarm(3, kNone, 96);
        record.deviceGUID.clear();
        record.deviceName = "Bay Camera";
        record.deviceCategory = corvane::Device::DeviceCategory(c.category);
        record.objectType = c.objectType;
        Raise(record);
        EXPECT_EQ(Text(0, 2), c.expected);
    }
}

TEST_F(AlarmModelTest, AStopTakesTheIndexAndNoteOfTheNearestEarlierRowOfItsAlarm)
{
    const Record alarm = CameraAlarm(3, kNone, 20);
    Raise(alarm);
    Raise(As(alarm, Record::AlarmPulse, 1));
    Raise(CameraAlarm(3, kNone, 21));
    Model().item(0, 8)->setText("another alarm's note");
    Model().item(1, 8)->setText("seen by the guard");
    Raise(As(alarm, Record::AlarmStop));

    ASSERT_EQ(Model().rowCount(), 4);
    EXPECT_EQ(Text(0, 0), "2") << "the pulse row's index";
    EXPECT_EQ(Data(0, 0, 396).toUInt(), 1002u);
    EXPECT_EQ(Data(0, 5, 1256).toUInt(), 2u);
    EXPECT_EQ(Data(0, 5, 1265).toInt(), 1);
    EXPECT_EQ(Text(0, 4), "Motion Detection Alarm Stop");
    EXPECT_EQ(Text(0, 8), "seen by the guard");
    EXPECT_TRUE(Data(0, 1, 257).toDateTime().isValid());
    EXPECT_FALSE(Data(1, 1, 257).isValid()) << "only stop rows note when they arrived";
    EXPECT_EQ(Data(2, 5, 1265).toInt(), 2);
    EXPECT_EQ(Text(2, 4), "Motion Detection Alarm");

    Model().item(0, 8)->setText("checked");
    Raise(As(alarm, Record::AlarmStop));
    EXPECT_EQ(Text(0, 8), "checked") << "the nearest earlier row is now the first stop row";
    EXPECT_EQ(Text(0, 0), "2");

    Raise(CameraAlarm(3, kNone, 22));
    EXPECT_EQ(Text(0, 0), "4") << "a stop that found its row does not advance the index";
    EXPECT_EQ(m_signals, (std::vector<std::string>{"status(start)", "status(start)", "status(stop)", "status(stop)",
                                                   "status(start)"}));
}

TEST_F(AlarmModelTest, AStopWithoutAnEarlierRowKeepsItsOwnIndex)
{
    Raise(CameraAlarm(3, kNone, 30));
    Raise(As(CameraAlarm(3, kNone, 31), Record::AlarmStop));
    EXPECT_EQ(Text(0, 0), "2");
    EXPECT_EQ(Data(0, 5, 1256).toUInt(), 2u);
    Raise(CameraAlarm(3, kNone, 32));
    EXPECT_EQ(Text(0, 0), "3");
}

TEST_F(AlarmModelTest, EachRowDroppedAtTheBoundReportsItsOwnIndex)
{
    Record record = CameraAlarm(3, kNone, 1);
    record.deviceGUID.clear();
    // Alarm 1 starts and stops: its stop row shares index 1, so from then on
    // the index counter trails the number of rows added by one.
    Raise(record);
    Raise(As(record, Record::AlarmStop));
    for (std::uint32_t alarm = 2; alarm <= 999; ++alarm) {
        record.alarmID = alarm;
        Raise(record);
    }
    ASSERT_EQ(Model().rowCount(), 1000);
    EXPECT_EQ(std::count_if(m_signals.begin(), m_signals.end(),
                            [](const std::string& entry) { return entry.rfind("delete-read", 0) == 0; }),
              0);

    m_signals.clear();
    for (std::uint32_t alarm = 1000; alarm <= 1002; ++alarm) {
        record.alarmID = alarm;
        Raise(record);
    }
    EXPECT_EQ(m_signals, (std::vector<std::string>{"delete-read(1)", "status(start)", "delete-read(1)", "status(start)",
                                                   "delete-read(2)", "status(start)"}))
        << "the start and the stop row of alarm 1, then the start of alarm 2";
    EXPECT_EQ(Model().rowCount(), 1000);
    EXPECT_EQ(Text(0, 0), "1002");
    EXPECT_EQ(Text(999, 0), "3");
}

TEST_F(AlarmModelTest, StartsAndPulsesStoreTheirDetailInTheAlarmLog)
{
    corvane::CLocalDataManager* local = Foundry::CSingleton<corvane::CLocalDataManager>::Instance();
    local->InitManager();
    corvane::CLocalLog* log = local->GetLocalLog();
    ASSERT_NE(log, nullptr);
    // The alarm center's entries of the start and of pulse 1 of alarm 95.
    for (std::int32_t pulse : {0, 1}) {
        corvane::AlarmLogStruct entry;
        entry.ID = std::int32_t(log->MakeAlarmLogID());
        entry.LogType = 3;
        entry.OccurTime = 1700000000;
        entry.UserID = 1;
        entry.AlarmID = 95;
        entry.PulseNo = pulse;
        entry.DetailInfo = "as the center wrote it";
        log->AddAlarmLog(entry);
    }
    Record alarm = CameraAlarm(3, kNone, 95);
    alarm.detail = "motion at the door";
    Raise(alarm);
    alarm.detail = "motion again";
    Raise(As(alarm, Record::AlarmPulse, 1));
    alarm.detail = "a stop";
    Raise(As(alarm, Record::AlarmStop));
    // Stopping the log runs the writes queued so far.
    local->UninitManager();

    std::vector<corvane::AlarmLogStruct> entries;
    ASSERT_TRUE(corvane::CLocalLog().FindAlarmLogs(entries, 1700000000, 1700000000, {1}, 10));
    std::vector<std::pair<std::int32_t, std::string>> details;
    for (const corvane::AlarmLogStruct& entry : entries)
        details.emplace_back(entry.PulseNo, entry.DetailInfo);
    std::sort(details.begin(), details.end());
    EXPECT_EQ(details,
              (std::vector<std::pair<std::int32_t, std::string>>{{0, "motion at the door"}, {1, "motion again"}}))
        << "a stop leaves the detail of its alarm's entry alone";
}

struct PreviewCase
{
    const char* what;
    bool autoPreview;
    std::vector<std::string> expected;
};

TEST_F(AlarmModelTest, APreviewableAlarmAsksForItsPreviewWhenAutomaticPreviewIsOn)
{
    const std::uint32_t door = CameraID("Door_Lobby Recorder");
    corvane::TriggerActionStruct preview;
    preview.AlarmAutoPreview = true;
    preview.LinkCameraID = std::int32_t(CameraID("Desk_Lobby Recorder"));
    SetCameraLinkage(door, 11, preview);
    const PreviewCase cases[] = {
        {"on", true, {"status(start)", "update(1)", "auto-preview(1)"}},
        {"off", false, {"status(start)", "update(1)"}},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.what);
        Model().ClearAlarm();
        m_signals.clear();
        Model().SetAutoPreview(c.autoPreview);
        Raise(CameraAlarm(3, door, 50));
        EXPECT_EQ(m_signals, c.expected);
        EXPECT_TRUE(Data(0, 5, 257).toBool());
        EXPECT_EQ(Data(0, 5, 1362).toUInt(), std::uint32_t(preview.LinkCameraID));
        EXPECT_FALSE(Data(0, 5, 436).value<QPixmap>().isNull()) << "the preview icon";
    }
}

TEST_F(AlarmModelTest, AHelpCallPopsUpWithTheStationsCameraWithoutPreviewIcon)
{
    Record call = CameraAlarm(1600, kNone, 60);
    call.action = Record::AlarmPulse;
    call.deviceGUID = "HELP-1";
    call.cidCode = "1129";
    Raise(call);

    const std::uint32_t camera = CameraID("Call 1_Station HELP-1");
    EXPECT_EQ(m_signals, (std::vector<std::string>{"help(1,HELP-1," + std::to_string(camera) + ",1129)", "mail"}));
    EXPECT_TRUE(Data(0, 5, 257).toBool());
    EXPECT_TRUE(Data(0, 5, 436).value<QPixmap>().isNull());
    EXPECT_EQ(Data(0, 5, 1362).toUInt(), camera);

    m_signals.clear();
    call.deviceGUID = "HELP-2";
    Raise(call);
    EXPECT_EQ(m_signals, std::vector<std::string>{"mail"}) << "a station with two channels has no one camera";
}

TEST_F(AlarmModelTest, TheEndOfAHelpCallOnlyTellsTheStation)
{
    Model().SetOpenVoice(true);
    Record end = CameraAlarm(1600, kNone, 61);
    end.action = Record::AlarmPulse;
    end.deviceGUID = "HELP-1";
    end.cidCode = "3976";
    Raise(end);
    EXPECT_EQ(m_signals, std::vector<std::string>{"help-restore(HELP-1)"});
    ASSERT_EQ(Model().rowCount(), 1);
    EXPECT_FALSE(Data(0, 5, 1265).isValid());
    EXPECT_TRUE(Data(0, 6, 436).value<QPixmap>().isNull());
    EXPECT_TRUE(m_sounds.played.empty());
    EXPECT_EQ(m_sounds.stops, 0);

    m_signals.clear();
    end.deviceGUID = "REC-1";
    Raise(end);
    EXPECT_EQ(m_signals, std::vector<std::string>{"mail"}) << "the code from a recorder is no help call";
}

struct IconCase
{
    const char* what;
    int category;
    bool tvWall;
};

TEST_F(AlarmModelTest, ALinkedAlarmGetsItsIconsAndMailButACloudDeviceNoTVWall)
{
    const std::uint32_t door = CameraID("Door_Lobby Recorder");
    const IconCase cases[] = {{"a recorder", 0, true}, {"a cloud device", 100, false}};
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_mails.clear();
        Record record = LinkedAlarm(70, door);
        record.deviceCategory = corvane::Device::DeviceCategory(c.category);
        Raise(record);
        EXPECT_FALSE(Data(0, 6, 436).value<QPixmap>().isNull());
        EXPECT_EQ(!Data(0, 7, 436).value<QPixmap>().isNull(), c.tvWall);
        ASSERT_EQ(m_mails.size(), 1u);
        EXPECT_EQ(m_mails[0].first, Text(0, 4));
        EXPECT_EQ(m_mails[0].second,
                  "Alarm Time: " + Text(0, 1) + "\nAlarm Source: " + Text(0, 2) + "\nAlarm Detail: Detail of alarm 70");
    }
}

TEST_F(AlarmModelTest, APictureAddressFillsTheRowsOfItsAlarmAndPulse)
{
    const std::uint32_t door = CameraID("Door_Lobby Recorder");
    const std::string channel = Controller().GetICameraByID(door)->GetChannelGUID();
    const Record alarm = LinkedAlarm(7, door);
    Raise(alarm);
    Raise(As(alarm, Record::AlarmPulse, 2));
    Raise(As(alarm, Record::AlarmPulse, 3));
    Raise(LinkedAlarm(8, door));
    m_signals.clear();

    Model().OnClientAlarmEventUrl(7, 3, "another channel", "http://pic/7-3", 0, 1);
    EXPECT_TRUE(m_signals.empty()) << "the linked camera records another channel";
    Model().OnClientAlarmEventUrl(7, 3, channel, "http://pic/7-3", 0, 1);
    EXPECT_EQ(m_signals, (std::vector<std::string>{"url(7,3)", "url(7,3)"}));
    EXPECT_EQ(Data(0, 5, 1363).toString(), "") << "another alarm";
    EXPECT_EQ(Data(1, 5, 1363).toString(), "http://pic/7-3") << "pulse 3";
    EXPECT_EQ(Data(2, 5, 1363).toString(), "") << "pulse 2";
    EXPECT_EQ(Data(3, 5, 1363).toString(), "http://pic/7-3") << "the start";
}

TEST_F(AlarmModelTest, ThePreviewableRowsComeOldestFirstAndClearingStartsOver)
{
    const std::uint32_t door = CameraID("Door_Lobby Recorder");
    Raise(LinkedAlarm(80, door));
    Raise(CameraAlarm(3, kNone, 81));
    Raise(LinkedAlarm(82, door));
    Raise(LinkedAlarm(83, door));
    std::vector<unsigned int> indexes;
    for (const QModelIndex& index : Model().GetValidPreviewIndexs()) {
        EXPECT_EQ(index.column(), 5);
        indexes.push_back(index.data(1256).toUInt());
    }
    EXPECT_EQ(indexes, (std::vector<unsigned int>{1, 3, 4}));

    Model().ClearAlarm();
    EXPECT_EQ(Model().rowCount(), 0);
    Raise(CameraAlarm(3, kNone, 84));
    EXPECT_EQ(Text(0, 0), "1");
}

// The count the preview dialog pages by, against the list it stands for.
void ExpectCountedAsListed(const CAlarmModel& model, const char* after)
{
    SCOPED_TRACE(after);
    std::vector<unsigned int> listed;
    for (const QModelIndex& index : model.GetValidPreviewIndexs())
        listed.push_back(index.data(1256).toUInt());
    ASSERT_EQ(model.PreviewableCount(), int(listed.size()));
    for (unsigned int alarmIndex = 0; alarmIndex <= 12; ++alarmIndex) {
        EXPECT_EQ(model.PreviewablesBefore(alarmIndex),
                  std::count_if(listed.begin(), listed.end(), [&](unsigned int i) { return i < alarmIndex; }))
            << alarmIndex;
        EXPECT_EQ(model.IsPreviewable(alarmIndex),
                  std::find(listed.begin(), listed.end(), alarmIndex) != listed.end())
            << alarmIndex;
    }
}

TEST_F(AlarmModelTest, TheCountOfPreviewableAlarmsFollowsEveryChangeOfTheRows)
{
    const std::uint32_t door = CameraID("Door_Lobby Recorder");
    const auto raiseSix = [&] {
        for (std::uint32_t alarm = 1; alarm <= 6; ++alarm)
            Raise(alarm % 3 == 0 ? CameraAlarm(3, kNone, 90 + alarm) : LinkedAlarm(90 + alarm, door));
    };
    raiseSix();
    ExpectCountedAsListed(Model(), "alarms 1, 2, 4 and 5 can be previewed");
    Raise(As(LinkedAlarm(95, door), Record::AlarmStop));
    ExpectCountedAsListed(Model(), "a stop, which is never previewed");
    Model().removeRow(Model().rowCount() - 1);
    ExpectCountedAsListed(Model(), "the oldest row gone");
    Model().removeRow(0);
    ExpectCountedAsListed(Model(), "the newest row gone");
    Model().removeRows(1, 2);
    ExpectCountedAsListed(Model(), "rows from the middle gone");
    Model().setData(Model().index(0, 5), false, 257);
    ExpectCountedAsListed(Model(), "a row no longer previewable");
    Model().setData(Model().index(0, 5), true, 257);
    Model().setData(Model().index(0, 5), 12u, 1256);
    ExpectCountedAsListed(Model(), "a row previewable again, under another index");
    Model().ClearAlarm();
    ExpectCountedAsListed(Model(), "cleared");
    raiseSix();
    Model().sort(0);
    ExpectCountedAsListed(Model(), "sorted");
    Model().clear();
    ExpectCountedAsListed(Model(), "emptied");
}

struct SoundCase
{
    const char* what;
    int alarmType;
    unsigned int soundNumber;
    const char* file;
};

TEST_F(AlarmModelTest, TheSoundNumberOrTheAlarmsCategoryChoosesTheFile)
{
    corvane::CSystemConfig& config = Config();
    ASSERT_TRUE(config.SetMotionSoundFile(SoundFile("motion.wav")));
    ASSERT_TRUE(config.SetVideoAbnormalSoundFile(SoundFile("video.wav")));
    ASSERT_TRUE(config.SetAlarmInputSoundFile(SoundFile("input.wav")));
    ASSERT_TRUE(config.SetDeviceAbnormalSoundFile(SoundFile("device.wav")));
    ASSERT_TRUE(config.SetIntelAlarmSoundFile(SoundFile("intel.wav")));
    ASSERT_TRUE(config.SetOtherAlarmSoundFile(SoundFile("other.wav")));
    ASSERT_TRUE(config.SetCIDAlarmSoundFile(SoundFile("cid.wav")));
    unsigned int custom = 0;
    ASSERT_TRUE(config.NewAlarmSound(custom, "Siren", SoundFile("siren.wav")));
    const SoundCase cases[] = {
        {"a CID alarm by category", 1600, 0xFFFFFFFF, "cid.wav"},
        {"an access-control alarm by category", 200000, 0xFFFFFFFF, "other.wav"},
        {"a Ferrant alarm by category", 206000, 0xFFFFFFFF, "other.wav"},
        {"a type of no category", 999, 0xFFFFFFFF, "other.wav"},
        {"motion by category", 3, 0xFFFFFFFF, "motion.wav"},
        {"device abnormal by category", 1, 0xFFFFFFFF, "device.wav"},
        {"an intelligent alarm by category", 100001, 0xFFFFFFFF, "intel.wav"},
        {"the linkage's video sound", 3, 2, "video.wav"},
        {"the linkage's alarm-input sound", 3, 3, "input.wav"},
        {"the operator's own sound", 3, custom, "siren.wav"},
    };
    Model().SetOpenVoice(true);
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_sounds.played.clear();
        Model().PlayAlarmSound(corvane::Alarm::AlarmType(c.alarmType), c.soundNumber);
        EXPECT_EQ(m_sounds.played, std::vector<QString>{DataDir() + QStringLiteral("Sounds/") + c.file});
    }
    EXPECT_EQ(m_sounds.stops, int(std::size(cases))) << "each sound ends the one before";
    ASSERT_TRUE(config.RemoveAlarmSound(custom));
}

TEST_F(AlarmModelTest, NoSoundPlaysWithTheVoiceOffOrWithoutAFile)
{
    corvane::CSystemConfig& config = Config();
    ASSERT_TRUE(config.SetCIDAlarmSoundFile(SoundFile("cid.wav")));
    ASSERT_TRUE(config.SetMotionSoundFile("Sounds/missing.wav"));
    Record cid = CameraAlarm(1600, kNone, 90);
    cid.action = Record::AlarmPulse;
    cid.cidCode = "1130";

    Raise(cid);
    EXPECT_TRUE(m_sounds.played.empty());
    EXPECT_EQ(m_sounds.stops, 0) << "with the voice off nothing is played or replaced";

    Model().SetOpenVoice(true);
    Raise(cid);
    EXPECT_EQ(m_sounds.played, std::vector<QString>{DataDir() + QStringLiteral("Sounds/cid.wav")})
        << "the linkage of a device's CID alarm takes every action";

    m_sounds.played.clear();
    Model().PlayAlarmSound(corvane::Alarm::AlarmType(3), 0xFFFFFFFF);
    Model().PlayAlarmSound(corvane::Alarm::AlarmType(3), 77);
    EXPECT_TRUE(m_sounds.played.empty()) << "a missing file and an unknown sound play nothing";
    EXPECT_EQ(m_sounds.stops, 3);
    Model().OnAnswerHelpAlarm();
    EXPECT_EQ(m_sounds.stops, 4);
    ASSERT_TRUE(config.SetMotionSoundFile(""));
    ASSERT_TRUE(config.SetCIDAlarmSoundFile(""));
}

struct CategoryCase
{
    int alarmType;
    int category;
};

TEST(AlarmModelFreeFunctionTest, AlarmTypesFallIntoTheirFilterCategories)
{
    const CategoryCase cases[] = {
        {3, 1},    {1110, 1},   {205017, 1}, {205018, 0}, {2, 2},      {205008, 2}, {0, 3},      {803, 3},  {1, 4},
        {425, 4},  {110000, 4}, {2012, 0},   {1002, 5},   {100019, 0}, {100902, 5}, {800, 6},    {1408, 6}, {100614, 6},
        {1600, 8}, {1601, 6},   {200049, 7}, {200050, 0}, {202119, 7}, {205500, 9}, {206000, 9}, {-1, 0},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.alarmType);
        EXPECT_EQ(Corvane::GetAlarmFilterCategory(c.alarmType), c.category);
    }
    EXPECT_EQ(Corvane::GetAlarmFilterString(1), "Filter01");
    EXPECT_EQ(Corvane::GetAlarmFilterString(0), "Filter00");
    EXPECT_EQ(Corvane::GetAlarmFilterString(12), "Filter12");
    EXPECT_EQ(Corvane::VectorConvertToQString({}), "");
    EXPECT_EQ(Corvane::VectorConvertToQString({"a", "\xC3\xA9t\xC3\xA9"}), QString::fromUtf8("a##\xC3\xA9t\xC3\xA9"));
}

}  // namespace alarm_model_test
}  // namespace corvane::test
