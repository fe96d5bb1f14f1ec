#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowAlarmListener.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "AlarmStateTest.h"
#include "Dataloom/ClientAlarmEventPool.h"

namespace stream_play_window_alarm_listener_test {

using alarm_state_test::Announcement;
using alarm_state_test::kMarb;
using alarm_state_test::kNoCamera;
using CorvaPlayWindow::AlarmParam;
using CorvaPlayWindow::CStreamPlayWindowAlarmListener;
using Dataloom::ClientAlarmEventRecord;

corvane::Alarm::AlarmType Type(int code)
{
    return corvane::Alarm::AlarmType(code);
}

// A client alarm event of the camera with that channel; the alarm's name is
// its object's.
ClientAlarmEventRecord Event(int type, ClientAlarmEventRecord::Action action, std::uint32_t cameraID,
                             const std::string& channelGUID, const std::string& name,
                             const std::string& pluginID = kMarb, std::uint32_t linkCameraID = kNoCamera)
{
    ClientAlarmEventRecord record;
    record.action = action;
    record.alarmType = Type(type);
    record.cameraID = cameraID;
    record.channelGUID = channelGUID;
    record.objectName = name;
    record.pluginID = pluginID;
    record.linkCameraID = linkCameraID;
    return record;
}

ClientAlarmEventRecord Begin(int type, std::uint32_t cameraID, const std::string& channelGUID, const std::string& name,
                             const std::string& pluginID = kMarb)
{
    return Event(type, ClientAlarmEventRecord::AlarmStart, cameraID, channelGUID, name, pluginID);
}

ClientAlarmEventRecord End(int type, std::uint32_t cameraID, const std::string& channelGUID, const std::string& name,
                           const std::string& pluginID = kMarb)
{
    return Event(type, ClientAlarmEventRecord::AlarmStop, cameraID, channelGUID, name, pluginID);
}

// An alarm input's alarm, linked to a camera.
ClientAlarmEventRecord LinkedBegin(int type, std::uint32_t linkCameraID)
{
    return Event(type, ClientAlarmEventRecord::AlarmStart, linkCameraID, "in-door", "Door contact", kMarb,
                 linkCameraID);
}

// The camera's active alarms as a starting window is told of them: type and name.
std::vector<std::pair<int, QString>> Listed(const CStreamPlayWindowAlarmListener& listener, corvane::ICamera* camera)
{
    QList<QVariant> alarms;
    EXPECT_TRUE(listener.GetCameraAlarmType(camera, alarms));
    std::vector<std::pair<int, QString>> listed;
    for (const QVariant& alarm : alarms) {
        EXPECT_TRUE(alarm.canConvert<AlarmParam>());
        const AlarmParam param = alarm.value<AlarmParam>();
        listed.emplace_back(int(param.enumAlarmType), param.strAlarmName);
    }
    return listed;
}

class StreamPlayWindowAlarmListenerTest : public alarm_state_test::AlarmStateTest
{
protected:
    // As the controller emits a client alarm event on the GUI thread.
    void Deliver(const ClientAlarmEventRecord& record)
    {
        Dataloom::CClientAlarmEventPool event(record);
        emit m_controller->SignalClientAlarmEvent(&event);
    }
};

struct TypeCase
{
    int type;
    const char* what;
    bool tracked;
    bool listed;
};

TEST_F(StreamPlayWindowAlarmListenerTest, TheTypeDecidesWhetherTheCameraIsMarkedAndAStartingWindowTold)
{
    const TypeCase cases[] = {
        {3, "motion detection", true, true},
        {2, "video loss", true, true},
        {100001, "rule line crossing", true, true},
        {100103, "face picture comparison", true, true},
        {1103, "region entrance: tracked, not told", true, false},
        {18, "video-quality diagnosis: no name kept", true, false},
        {100901, "vandal-proof housing: no name kept", true, false},
        {100002, "rule region entrance: no state", false, false},
        {100003, "rule region exiting: no state", false, false},
        {1, "HDD full: no camera alarm", false, false},
        {100019, "a code between rule events", false, false},
        {100600, "video intercom", false, false},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeListener();
        m_announced.clear();

        Deliver(Begin(c.type, 5, "ch-lobby", "Lobby"));

        EXPECT_EQ(m_listener->IsCameraAlarm(Camera(5), Type(c.type)), c.tracked);
        EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(6), Type(c.type))) << "only the alarm's camera";
        const auto expectedList =
            c.listed ? std::vector<std::pair<int, QString>>{{c.type, "Lobby"}} : std::vector<std::pair<int, QString>>{};
        EXPECT_EQ(Listed(*m_listener, Camera(5)), expectedList);
        const auto expectedAnnouncements = c.tracked
                                               ? std::vector<Announcement>{{"ch-lobby", kMarb, c.type, true, "Lobby"}}
                                               : std::vector<Announcement>{};
        EXPECT_EQ(m_announced, expectedAnnouncements);
    }
}

TEST_F(StreamPlayWindowAlarmListenerTest, EveryBeginAndEndIsAnnouncedAfterTheStateChanged)
{
    std::vector<bool> seenFromTheSlot;
    QObject::connect(m_listener.get(), &CStreamPlayWindowAlarmListener::SignalUpdateAlarmState,
                     [&] { seenFromTheSlot.push_back(m_listener->IsCameraAlarm(Camera(5), Type(3))); });

    Deliver(Begin(3, 5, "ch-lobby", "first"));
    Deliver(Begin(3, 5, "ch-lobby", "second"));
    EXPECT_EQ(Listed(*m_listener, Camera(5)), (std::vector<std::pair<int, QString>>{{3, "second"}}))
        << "a repeated begin replaces the entry";

    Deliver(Event(3, ClientAlarmEventRecord::AlarmPulse, 5, "ch-lobby", "third"));
    EXPECT_EQ(Listed(*m_listener, Camera(5)), (std::vector<std::pair<int, QString>>{{3, "second"}}))
        << "a pulse changes nothing";

    Deliver(End(3, 6, "ch-gate", "Gate"));
    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(6), Type(3))) << "an end without begin leaves no entry";
    Deliver(End(3, 5, "ch-lobby", "second"));
    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(5), Type(3)));

    const std::vector<Announcement> expected = {
        {"ch-lobby", kMarb, 3, true, "first"},
        {"ch-lobby", kMarb, 3, true, "second"},
        {"ch-gate", kMarb, 3, false, "Gate"},
        {"ch-lobby", kMarb, 3, false, "second"},
    };
    EXPECT_EQ(m_announced, expected);
    EXPECT_EQ(seenFromTheSlot, (std::vector<bool>{true, true, true, false}))
        << "the lobby camera's state, as a window asking from its slot finds it";
}

TEST_F(StreamPlayWindowAlarmListenerTest, SeveralCamerasKeepTheirOwnAlarmsAndOneEndingLeavesTheRest)
{
    Deliver(Begin(100001, 5, "ch-lobby", "Lobby line"));
    Deliver(Begin(3, 5, "ch-lobby", "Lobby motion"));
    Deliver(Begin(2, 6, "ch-gate", "Gate"));
    Deliver(Begin(6, 7, "ch-lobby", "Other lobby", "plugin.other"));

    EXPECT_EQ(Listed(*m_listener, Camera(5)),
              (std::vector<std::pair<int, QString>>{{3, "Lobby motion"}, {100001, "Lobby line"}}))
        << "in the told order, not the order of the begins";
    EXPECT_EQ(Listed(*m_listener, Camera(6)), (std::vector<std::pair<int, QString>>{{2, "Gate"}}));
    EXPECT_EQ(Listed(*m_listener, Camera(7)), (std::vector<std::pair<int, QString>>{{6, "Other lobby"}}))
        << "the same channel GUID of another plug-in is another camera";
    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(7), Type(3)));

    Deliver(End(3, 5, "ch-lobby", "Lobby motion"));
    EXPECT_EQ(Listed(*m_listener, Camera(5)), (std::vector<std::pair<int, QString>>{{100001, "Lobby line"}}));
    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(5), Type(3)));
    EXPECT_TRUE(m_listener->IsCameraAlarm(Camera(5), Type(100001)));
    EXPECT_TRUE(m_listener->IsCameraAlarm(Camera(6), Type(2))) << "the other cameras keep theirs";
    EXPECT_TRUE(m_listener->IsCameraAlarm(Camera(7), Type(6)));
    ASSERT_EQ(m_announced.size(), 5u);
    EXPECT_EQ(m_announced.back(), (Announcement{"ch-lobby", kMarb, 3, false, "Lobby motion"}));
}

struct LinkedCase
{
    const char* what;
    int type;
    std::uint32_t linkCameraID;
    bool marked;
};

TEST_F(StreamPlayWindowAlarmListenerTest, AlarmInputsMarkTheirLinkedCameraWhenItIsKnown)
{
    const LinkedCase cases[] = {
        {"alarm input linked to the gate camera", 0, 6, true},
        {"help call linked to the gate camera", 803, 6, true},
        {"wireless detector linked to the gate camera", 802, 6, true},
        {"a linked camera the controller does not know", 0, 12, false},
        {"a linked camera without channel GUID", 0, 8, false},
    };
    for (const LinkedCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeListener();
        m_announced.clear();

        Deliver(LinkedBegin(c.type, c.linkCameraID));

        EXPECT_EQ(m_listener->IsCameraAlarm(Camera(6), Type(c.type)), c.marked);
        const auto expected = c.marked ? std::vector<Announcement>{{"ch-gate", kMarb, c.type, true, "Door contact"}}
                                       : std::vector<Announcement>{};
        EXPECT_EQ(m_announced, expected) << "the key is the linked camera's, not the event's";
    }

    MakeListener();
    ClientAlarmEventRecord unlinked = LinkedBegin(0, 6);
    unlinked.linkCameraID = kNoCamera;
    Deliver(unlinked);
    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(6), Type(0))) << "no linked camera";
}

TEST_F(StreamPlayWindowAlarmListenerTest, EventsWithoutCameraAndOtherObjectsAreDropped)
{
    Deliver(Begin(3, kNoCamera, "ch-lobby", "Lobby"));
    QObject notAnEvent;
    emit m_controller->SignalClientAlarmEvent(&notAnEvent);
    emit m_controller->SignalClientAlarmEvent(nullptr);

    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(5), Type(3)));
    EXPECT_TRUE(m_announced.empty());
}

TEST_F(StreamPlayWindowAlarmListenerTest, ACameraThatIsNoneIsNeverInAlarm)
{
    Deliver(Begin(3, 5, "ch-lobby", "Lobby"));
    corvane::CCameraDelegate noID(
        alarm_state_test::CameraNode(alarm_state_test::CameraRecord(kNoCamera, "ch-lobby", kMarb)));
    corvane::ICamera* cameras[] = {nullptr, &noID};
    for (corvane::ICamera* camera : cameras) {
        EXPECT_FALSE(m_listener->IsCameraAlarm(camera, Type(3)));
        QList<QVariant> alarms{QVariant::fromValue(AlarmParam())};
        EXPECT_FALSE(m_listener->GetCameraAlarmType(camera, alarms));
        EXPECT_TRUE(alarms.isEmpty()) << "the list is emptied first";
    }
}

TEST_F(StreamPlayWindowAlarmListenerTest, AnEventFromAnotherThreadIsHandledOnTheGuiThreadWhenItsEventsRun)
{
    Dataloom::CClientAlarmEventPool event(Begin(3, 5, "ch-lobby", "Lobby"));
    std::thread library([&] { emit m_controller->SignalClientAlarmEvent(&event); });
    library.join();
    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(5), Type(3))) << "queued, not handled on the emitting thread";
    EXPECT_TRUE(m_announced.empty());

    QCoreApplication::processEvents();

    EXPECT_TRUE(m_listener->IsCameraAlarm(Camera(5), Type(3)));
    ASSERT_EQ(m_announced.size(), 1u);
    EXPECT_EQ(m_announced[0].thread, QCoreApplication::instance()->thread());
}

TEST_F(StreamPlayWindowAlarmListenerTest, AListenerMadeWithoutAControllerHearsNothing)
{
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    MakeListener();
    m_controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    m_controller->InitController(nullptr, nullptr, nullptr, &m_groups);

    Deliver(Begin(3, 5, "ch-lobby", "Lobby"));

    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(5), Type(3)));
    EXPECT_TRUE(m_announced.empty());
}

TEST_F(StreamPlayWindowAlarmListenerTest, TheProcessHasOneListenerOnTheThreadThatFirstAskedForIt)
{
    CStreamPlayWindowAlarmListener* listener = CStreamPlayWindowAlarmListener::Instance();
    EXPECT_EQ(CStreamPlayWindowAlarmListener::Instance(), listener);
    EXPECT_EQ(listener->thread(), QCoreApplication::instance()->thread());
}

}  // namespace stream_play_window_alarm_listener_test
