// Multipart alarm messages through the factory, the alarm-factory loop and
// the process's alarm center: which alarm each kind of document raises, with
// what details, pictures and target lists, and what is dropped.

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "Alarm/AlarmSiteTest.h"
#include "Alarm/JpegPicture.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "logical/Alarm/AlarmImageBufferSaver.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/MimeJsonAlarmFactory.h"
#include "logical/PublicInterface/IIntelAlarmInfo.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/WholeAlarmEventSlices.h"

namespace corvane::test {
namespace mime_json_site_test {

constexpr int kCommand = 0x4993;

std::string Message(const std::string& json, const std::string& picture = "")
{
    std::string message = "Content-Type: multipart/form-data; boundary=MIME_boundary\r\n\r\n";
    message += "--MIME_boundary\r\nContent-Type: application/json\r\n\r\n" + json + "\r\n";
    if (!picture.empty())
        message += "--MIME_boundary\r\nContent-Type: image/jpeg\r\n\r\n" + picture + "\r\n";
    return message + "--MIME_boundary--\r\n";
}

// One alarm as the center began it, its pictures read back from the ring.
struct MimeAlarm
{
    long type = 0;
    std::string details;
    std::string stored;  // of its picture ID
    std::vector<std::uint32_t> subPicIDs;
    std::vector<std::string> pictures;
    std::vector<std::vector<AlarmPictureRect>> rects;
    IntelAlarmInfoStruct info;
};

std::string RingBytes(const AlarmPictureBufferInfo& picture)
{
    std::vector<char> bytes;
    if (!CAlarmImageBufferSaver::Instance()->ReadPicture(picture, bytes))
        return "gone";
    return std::string(bytes.begin(), bytes.end());
}

class CMimeAlarmListener : public CRecordingAlarmListener
{
public:
    void BeginAlarm(const IAlarm* alarm) override
    {
        CRecordingAlarmListener::BeginAlarm(alarm);
        MimeAlarm kept;
        kept.type = alarm->GetAlarmType();
        kept.details = alarm->GetAlarmDetails() ? alarm->GetAlarmDetails()->GetDetails() : "";
        // The center gives the picture back once the alarm is delivered: read it now.
        kept.stored = StoredPicture(alarm->GetAlarmPicID());
        kept.subPicIDs = alarm->GetAlarmPicSubIDs();
        for (const AlarmPictureBufferInfo& picture : alarm->GetAlarmPicBufferInfo()) {
            kept.pictures.push_back(RingBytes(picture));
            kept.rects.push_back(picture.vecRects);
        }
        if (const auto* intel = dynamic_cast<const IIntelAlarmInfo*>(alarm))
            kept.info = intel->GetIntelAlarmInfoData();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alarms.push_back(kept);
    }

    std::vector<MimeAlarm> TakeAlarms()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_alarms, {});
    }

private:
    std::mutex m_mutex;
    std::vector<MimeAlarm> m_alarms;
};

// A camera at 127.0.0.1 with channels 1 to 8; its counting slots hold known texts.
class MimeJsonSiteTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        CAlarmImageUploader::Instance()->InitAlarmImageUploader();
        Center().RegisterListener(&m_alarms);
        Center().RunCycle();
        for (std::size_t slot : {249, 250, 251, 253})
            g_struAlarmDetailsTranslation.strSlot[slot] = "S" + std::to_string(slot);
        simsite::DeviceInfo device;
        device.guid = kDeviceGUID;
        device.name = "Analysis camera";
        device.address = "127.0.0.1";
        for (int c = 1; c <= 8; ++c)
            device.channels.push_back({"", c, "Cam " + std::to_string(c)});
        ASSERT_TRUE(m_site.AddDevice(kLoginID, device));
    }

    void TearDown() override
    {
        AlarmSiteTest::TearDown();
        Center().UnregisterListener(&m_alarms);
        CAlarmImageUploader::Instance()->UninitAlarmImageUploader();
        g_struAlarmDetailsTranslation = m_savedSlots;
    }

    // Hands the message over from a buffer freed right after, as a device's would be.
    void Send(const std::string& message)
    {
        std::vector<char> bytes(message.begin(), message.end());
        NVX_ALARMER sender = Sender();
        m_factory.ReceiveRawData(kCommand, &sender, bytes.data(), static_cast<unsigned int>(bytes.size()));
    }

    std::vector<MimeAlarm> Raise(const std::string& message)
    {
        Send(message);
        Cycle();
        return m_alarms.TakeAlarms();
    }

    const AlarmDetailsTranslation m_savedSlots = g_struAlarmDetailsTranslation;
    CMimeJsonAlarmFactory m_factory;
    CMimeAlarmListener m_alarms;
    const std::string m_scene = JpegPicture(64, 36);
};

const char kRegion[] = R"("Region":[{"x":0.1,"y":0.2},{"x":0.3,"y":0.2},{"x":0.3,"y":0.8},{"x":0.1,"y":0.8}])";
const char kFaceRegion[] = R"("Region":[{"x":0.15,"y":0.2},{"x":0.25,"y":0.2},{"x":0.25,"y":0.3},{"x":0.15,"y":0.3}])";

TEST_F(MimeJsonSiteTest, EachKindRaisesItsAlarmWithItsDetails)
{
    struct Case
    {
        const char* name;
        std::string json;
        long type;
        std::string details;
    };
    const std::vector<Case> cases = {
        {"capture", std::string(R"({"channel":1,"Target":[{"TargetInfo":{"recognition":"human",)") + kRegion + "}}]}",
         100104, ""},
        {"person density",
         R"({"channel":2,"Target":[{"TargetInfo":{"recognition":"personDensityDetection",)"
         R"("framesPeopleCounting_number":12,"densityLevel":3,"customName":"Hall A"}},)"
         R"({"TargetInfo":{"framesPeopleCounting_number":30}}]})",
         100106, "S249: 12-S250: 3-S251: Hall A"},
        {"density level alone", R"({"channel":4,"Target":[{"TargetInfo":{"dataSource":"x","densityLevel":3}}]})",
         100106, "-S250: 3"},
        {"stand up", R"({"channel":5,"Target":[{"TargetInfo":{"studentsStoodUp_number":4}}]})", 100107, "S253: 4"},
        {"people count", R"({"channel":6,"Target":[{"TargetInfo":{"framesPeopleCounting_number":9}}]})", 100108,
         "S253: 9"},
        {"safety helmet", R"({"channel":7,"Target":[{"TargetInfo":{"recognition":"safetyHelmet"}}]})", 100109, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto alarms = Raise(Message(c.json, m_scene));
        ASSERT_EQ(alarms.size(), 1u);
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].details, c.details);
        EXPECT_EQ(alarms[0].stored, m_scene) << "the message's picture is the alarm's";
        EXPECT_TRUE(alarms[0].subPicIDs.empty());
    }
}

TEST_F(MimeJsonSiteTest, ACaptureListsItsTargetsWithPicturesInTheRing)
{
    const std::string json =
        std::string(R"({"channel":1,"AssociatedChannels":[2,3],"Target":[)") +
        R"({"TargetInfo":{"recognition":"face","targetID":"p1","age":33,"gender":"female",)" + kFaceRegion +
        R"(}},{"TargetInfo":{"recognition":"human","targetID":"p1",)" + R"("jacketColor":"red","bag":"yes",)" +
        kRegion + R"(}},{"TargetInfo":{"recognition":"nonMotor","wheels":3,"extraPassenger":"no",)" + kRegion +
        R"(}},{"TargetInfo":{"recognition":"vehicle","plateNo":"XY987","color":"white",)" +
        R"("brand":12,"subBrand":2,"PlateRegion":[{"x":0.4,"y":0.7},{"x":0.5,"y":0.7},)" + R"({"x":0.5,"y":0.75}],)" +
        kRegion + R"(}},{"TargetInfo":{"recognition":"face","targetID":"p9",)" + kFaceRegion +
        R"(}},{"TargetInfo":{"recognition":"human","Region":[]}}]})";
    const auto alarms = Raise(Message(json, m_scene));

    ASSERT_EQ(alarms.size(), 1u);
    const MimeAlarm& alarm = alarms[0];
    EXPECT_EQ(alarm.type, 100104);
    EXPECT_TRUE(alarm.subPicIDs.empty()) << "associated channels are no picture IDs";
    // One record per target of some size: body (with its face), rider, vehicle, lone face.
    ASSERT_EQ(alarm.pictures.size(), 4u);
    for (const std::string& picture : alarm.pictures)
        EXPECT_EQ(picture, m_scene);
    EXPECT_EQ(alarm.rects[0].size(), 2u);
    EXPECT_EQ(alarm.rects[3].size(), 1u);

    const IntelAlarmInfoStruct& info = alarm.info;
    EXPECT_TRUE(info.bValid);
    ASSERT_EQ(info.vecHumanInfo.size(), 1u);
    const auto& body = info.vecHumanInfo[0];
    EXPECT_TRUE(body.bHasFace);
    EXPECT_TRUE(body.bFaceInBackground);
    EXPECT_EQ(body.nTopsColor, 5);
    EXPECT_EQ(body.nBackpack, 2);
    ASSERT_EQ(body.struBackgroundPic.vecRects.size(), 2u);
    EXPECT_FLOAT_EQ(body.struBackgroundPic.vecRects[1].fLeft, 0.15f);
    EXPECT_EQ(RingBytes(body.struBackgroundPic), m_scene);

    ASSERT_EQ(info.vecRiderInfo.size(), 1u);
    EXPECT_TRUE(info.vecRiderInfo[0].bThreeWheel);
    EXPECT_EQ(info.vecRiderInfo[0].nPassenger, 1);

    ASSERT_EQ(info.vecVehicleInfo.size(), 1u);
    const auto& vehicle = info.vecVehicleInfo[0];
    EXPECT_EQ(vehicle.strPlateNo, "XY987");
    EXPECT_EQ(vehicle.nColor, 1);
    EXPECT_EQ(vehicle.nBrand, 12);
    EXPECT_EQ(vehicle.nSubBrand, 2);
    EXPECT_EQ(RingBytes(vehicle.struPlateBackgroundPic), m_scene);
    ASSERT_EQ(vehicle.struPlateBackgroundPic.vecRects.size(), 1u);
    EXPECT_FLOAT_EQ(vehicle.struPlateBackgroundPic.vecRects[0].fWidth, 0.1f);

    ASSERT_EQ(info.vecFaceInfo.size(), 2u) << "the body's face first, then the lone one";
    EXPECT_TRUE(info.vecFaceInfo[0].bLinked);
    EXPECT_EQ(info.vecFaceInfo[0].nAge, 33);
    EXPECT_EQ(info.vecFaceInfo[0].nGender, 2);
    EXPECT_FALSE(info.vecFaceInfo[1].bLinked);
    EXPECT_EQ(RingBytes(info.vecFaceInfo[1].struBackgroundPic), m_scene);
    EXPECT_EQ(info.vecFaceInfo[1].struBackgroundPic.pPicBuffer, body.struBackgroundPic.pPicBuffer)
        << "one copy of the scene for every target";
}

TEST_F(MimeJsonSiteTest, ACapturesPictureByURLComesFromTheDevice)
{
    const std::string scene = m_scene;
    LocalHttpServer server([&scene](const std::string& request) -> std::optional<std::string> {
        if (request.rfind("GET /scene.jpg ", 0) == 0)
            return HttpResponse("200 OK", scene);
        return HttpResponse("404 Not Found", "none");
    });
    const auto capture = [&server](int channel) {
        return R"({"channel":)" + std::to_string(channel) + R"(,"imageURL":")" + server.Url("/scene.jpg") +
               R"(","Target":[{"TargetInfo":{"recognition":"human",)" + kRegion + "}}]}";
    };

    const auto byUrl = Raise(Message(capture(1)));
    ASSERT_EQ(byUrl.size(), 1u);
    EXPECT_EQ(byUrl[0].stored, m_scene);
    ASSERT_EQ(byUrl[0].info.vecHumanInfo.size(), 1u);
    EXPECT_EQ(RingBytes(byUrl[0].info.vecHumanInfo[0].struBackgroundPic), m_scene);

    // The message's own picture is taken; nothing is fetched for it.
    const std::string own = JpegPicture(20, 20);
    const auto withPicture = Raise(Message(capture(2), own));
    ASSERT_EQ(withPicture.size(), 1u);
    EXPECT_EQ(withPicture[0].stored, own);
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(MimeJsonSiteTest, WhatCannotBeAnAlarmIsDroppedAndLogged)
{
    const std::string capture =
        std::string(R"({"channel":1,"Target":[{"TargetInfo":{"recognition":"human",)") + kRegion + "}}]}";
    struct Case
    {
        const char* name;
        std::string message;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"longer than any message", std::string(CMimeJsonAlarmFactory::kMaxMessageBytes + 1, 'x'),
         "ERROR Tamsik <<MIME>> message of 13631489 bytes is longer than 13631488 bytes; dropped."},
        {"no multipart", "{\"channel\":1}", "ERROR Tamsik <<MIME>> mime Json parse failed"},
        {"broken json", Message("{\"channel\":1,\"Target\":[", m_scene), ""},
        {"timed report",
         Message(R"({"channel":1,"Target":[{"TargetInfo":{"recognition":"human","dataSource":"timing"}}]})"), ""},
        {"capture without picture", Message(capture), "ERROR Tamsik <<MIME>> mime image parse failed"},
        {"channel the device lacks",
         Message(R"({"channel":9,"Target":[{"TargetInfo":{"framesPeopleCounting_number":1}}]})", m_scene),
         "ERROR Wund Faile to GetAbstractChannelStrcut , ChannelNo : 9"},
        {"helmet on a channel the device lacks",
         Message(R"({"channel":"1","Target":[{"TargetInfo":{"recognition":"safetyHelmet"}}]})", m_scene),
         "ERROR Grell Faile to GetAbstractChannelStrcut , ChannelNo : -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const std::uint32_t before = details::uPicIDRefCount.load();
        EXPECT_TRUE(Raise(c.message).empty());
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        }
        EXPECT_EQ(details::uPicIDRefCount.load(), before) << "no picture stored";
    }
    NVX_ALARMER sender = Sender();
    m_factory.ReceiveRawData(kCommand, &sender, nullptr, 10);
    m_factory.ReceiveRawData(kCommand, nullptr, const_cast<char*>(capture.data()), 10);
    EXPECT_TRUE(Raise(std::string()).empty());
}

// The center's alarms as the client's views receive them.
class MimeJsonClientEventTest : public MimeJsonSiteTest
{
protected:
    void SetUp() override
    {
        MimeJsonSiteTest::SetUp();
        DeliverAlarmEventsInWholeSlices(m_controller);
        Center().RegisterListener(&m_listener);
        Center().RunCycle();
        QObject::connect(&m_controller, &CPublicClientController::SignalClientAlarmEvent, [this](QObject* object) {
            const auto* event = qobject_cast<const Dataloom::CClientAlarmEventPool*>(object);
            if (event && event->IsAlarmPulse())
                m_pulses.push_back(event->GetIntelAlarmData());
        });
    }

    void TearDown() override
    {
        Center().ClearAlarm();
        Center().UnregisterListener(&m_listener);
        MimeJsonSiteTest::TearDown();
    }

    CPublicClientController m_controller;
    Dataloom::CControllerAlarmListener m_listener{m_controller};
    std::vector<IntelAlarmInfoStruct> m_pulses;
};

TEST_F(MimeJsonClientEventTest, TheTargetListsReachTheClientAlarmEvent)
{
    const std::string json = std::string(R"({"channel":2,"Target":[)") +
                             R"({"TargetInfo":{"recognition":"vehicle","plateNo":"KL22","vehicleType":"truck",)" +
                             kRegion + R"(}},{"TargetInfo":{"recognition":"nonMotor",)" + kRegion + "}}]}";
    Raise(Message(json, m_scene));
    QCoreApplication::processEvents();

    ASSERT_EQ(m_pulses.size(), 1u);
    const IntelAlarmInfoStruct& info = m_pulses[0];
    EXPECT_TRUE(info.bValid);
    ASSERT_EQ(info.vecVehicleInfo.size(), 1u);
    EXPECT_EQ(info.vecVehicleInfo[0].strPlateNo, "KL22");
    EXPECT_EQ(info.vecVehicleInfo[0].nVehicleType, 2);
    EXPECT_EQ(RingBytes(info.vecVehicleInfo[0].struBackgroundPic), m_scene);
    ASSERT_EQ(info.vecRiderInfo.size(), 1u);
    EXPECT_FALSE(info.vecRiderInfo[0].bThreeWheel);
    EXPECT_TRUE(info.vecHumanInfo.empty());
    EXPECT_TRUE(info.vecFaceInfo.empty());
}

}  // namespace mime_json_site_test
}  // namespace corvane::test
