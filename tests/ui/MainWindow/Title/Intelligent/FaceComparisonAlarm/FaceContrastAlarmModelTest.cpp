#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmModel.h"

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDateTime>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "FaceAlarmPictures.h"
#include "logical/Alarm/ChannelIntelUrlAlarm.h"

namespace face_contrast_alarm_model_test {

using Corvane::CFaceContrastAlarmModel;
using Corvane::FaceContrastAlarmInfo;
using Dataloom::ClientAlarmEventRecord;
using ControllerSingleton = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;
using face_alarm_test::FaceJpeg;

class FaceContrastAlarmModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&m_model, &CFaceContrastAlarmModel::SignalNewAlarmToTable,
                         [this](FaceContrastAlarmInfo& alarm) {
                             m_kept.push_back(alarm);
                             m_emitted.push_back(&alarm);
                         });
    }

    void TearDown() override { ControllerSingleton::ReleaseInstance(); }

    static ClientAlarmEventRecord FacePulse(int type)
    {
        ClientAlarmEventRecord record;
        record.action = ClientAlarmEventRecord::AlarmPulse;
        record.alarmType = corvane::Alarm::AlarmType(type);
        record.cameraID = 5;
        record.objectName = "Gate";
        record.deviceName = "Campus Intelligent Recorder";
        record.pulseTime = QDateTime(QDate(2026, 12, 18), QTime(14, 5, 9)).toSecsSinceEpoch();
        return record;
    }

    // As the controller hands events out: the event, and the bytes it
    // holds, are gone once the receivers have run.
    static void Emit(ClientAlarmEventRecord record)
    {
        auto event = std::make_unique<Dataloom::CClientAlarmEventPool>(std::move(record));
        emit ControllerSingleton::Instance()->SignalClientAlarmEvent(event.get());
    }

    static Dataloom::ClientAlarmPicture Picture(const QByteArray& bytes)
    {
        Dataloom::ClientAlarmPicture picture;
        picture.bytes.assign(bytes.constData(), std::size_t(bytes.size()));
        return picture;
    }

    // Made before the model, as the client's start makes it before any page.
    CPublicClientController* m_pController = ControllerSingleton::Instance();
    CFaceContrastAlarmModel m_model;
    std::vector<FaceContrastAlarmInfo> m_kept;
    std::vector<const FaceContrastAlarmInfo*> m_emitted;
};

TEST_F(FaceContrastAlarmModelTest, OnlyPulsesOfTheTwoFaceComparisonTypesBecomeRecords)
{
    struct Case
    {
        const char* what;
        int type;
        ClientAlarmEventRecord::Action action;
        bool taken;
    };
    const Case cases[] = {
        {"a face comparison pulse", 100103, ClientAlarmEventRecord::AlarmPulse, true},
        {"a stranger pulse", 100506, ClientAlarmEventRecord::AlarmPulse, true},
        {"a face comparison begins", 100103, ClientAlarmEventRecord::AlarmStart, false},
        {"a stranger alarm ends", 100506, ClientAlarmEventRecord::AlarmStop, false},
        {"a target capture pulse", 100104, ClientAlarmEventRecord::AlarmPulse, false},
        {"a frequent-person pulse", 100112, ClientAlarmEventRecord::AlarmPulse, false},
        {"a motion pulse", 3, ClientAlarmEventRecord::AlarmPulse, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_kept.clear();
        ClientAlarmEventRecord record = FacePulse(c.type);
        record.action = c.action;
        Emit(record);
        ASSERT_EQ(m_kept.size(), c.taken ? 1u : 0u);
        if (c.taken) {
            EXPECT_EQ(m_kept[0].nAlarmType, c.type);
        }
    }
}

TEST_F(FaceContrastAlarmModelTest, EventsThatAreNoClientAlarmEventsAreDropped)
{
    QObject notAnEvent;
    emit ControllerSingleton::Instance()->SignalClientAlarmEvent(&notAnEvent);
    emit ControllerSingleton::Instance()->SignalClientAlarmEvent(nullptr);
    EXPECT_TRUE(m_kept.empty());
}

// A model built while the client has no controller makes none: a controller
// made so would be one the client never initialised.
TEST_F(FaceContrastAlarmModelTest, AModelBuiltWithoutTheControllerMakesNoneAndHearsNothing)
{
    ControllerSingleton::ReleaseInstance();
    CFaceContrastAlarmModel early;
    EXPECT_EQ(ControllerSingleton::ExistingInstance(), nullptr);
    int heard = 0;
    QObject::connect(&early, &CFaceContrastAlarmModel::SignalNewAlarmToTable,
                     [&heard](FaceContrastAlarmInfo&) { ++heard; });

    Emit(FacePulse(100103));
    EXPECT_EQ(heard, 0) << "a controller made later is not the one it listened to";
}

TEST_F(FaceContrastAlarmModelTest, TheCameraTextJoinsObjectAndDeviceNamesUntrimmed)
{
    struct Case
    {
        const char* object;
        const char* device;
        const char* text;
    };
    const Case cases[] = {
        {"Gate", "Campus Intelligent Recorder", "Gate_Campus Intelligent Recorder"},
        {"Gate", "", "Gate_"},
        {"", "Campus Intelligent Recorder", "_Campus Intelligent Recorder"},
        {" Gate ", " NVR", " Gate _ NVR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_kept.clear();
        ClientAlarmEventRecord record = FacePulse(100506);
        record.objectName = c.object;
        record.deviceName = c.device;
        Emit(record);
        ASSERT_EQ(m_kept.size(), 1u);
        EXPECT_EQ(m_kept[0].strCamera, QString::fromUtf8(c.text));
    }
}

TEST_F(FaceContrastAlarmModelTest, TheRecordOwnsCopiesOfThePicturesTheEventHeld)
{
    const QByteArray captured = FaceJpeg(QSize(80, 100), Qt::darkYellow);
    const QByteArray library = FaceJpeg(QSize(60, 90), Qt::darkCyan);
    ClientAlarmEventRecord record = FacePulse(100103);
    record.pictures = {Picture(captured), Dataloom::ClientAlarmPicture(), Picture(library)};
    Emit(record);

    ASSERT_EQ(m_kept.size(), 1u);
    const FaceContrastAlarmInfo& kept = m_kept[0];
    ASSERT_EQ(kept.vecPictures.size(), 3);
    EXPECT_EQ(kept.vecPictures[0], captured);
    EXPECT_TRUE(kept.vecPictures[1].isEmpty()) << "a picture without bytes keeps its place";
    EXPECT_EQ(kept.vecPictures[2], library);
    const std::vector<corvane::AlarmPictureBufferInfo> buffers = kept.GetPictureBuffers();
    ASSERT_EQ(buffers.size(), 3u);
    EXPECT_EQ(QByteArray(buffers[0].pPicBuffer, int(buffers[0].nPicLen)), captured);
    EXPECT_FALSE(buffers[1].HasPicture());
}

TEST_F(FaceContrastAlarmModelTest, TheTargetListsOfTheDataKeepNoPicturePointers)
{
    const char alarmLayerBytes[] = "face bytes of the alarm layer";
    ClientAlarmEventRecord record = FacePulse(100103);
    corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo face;
    face.nAge = 31;
    face.struFacePic.pPicBuffer = alarmLayerBytes;
    face.struFacePic.nPicLen = sizeof alarmLayerBytes;
    record.intelInfo.vecFaceInfo.push_back(face);
    corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo vehicle;
    vehicle.struPlatePic = face.struFacePic;
    record.intelInfo.vecVehicleInfo.push_back(vehicle);
    Emit(record);

    ASSERT_EQ(m_kept.size(), 1u);
    const corvane::IntelAlarmInfoStruct& data = m_kept[0].struIntelAlarmData;
    ASSERT_EQ(data.vecFaceInfo.size(), 1u);
    EXPECT_EQ(data.vecFaceInfo[0].nAge, 31);
    EXPECT_FALSE(data.vecFaceInfo[0].struFacePic.HasPicture());
    ASSERT_EQ(data.vecVehicleInfo.size(), 1u);
    EXPECT_FALSE(data.vecVehicleInfo[0].struPlatePic.HasPicture());
}

TEST_F(FaceContrastAlarmModelTest, EveryPulseOverwritesTheOneRecordItEmits)
{
    ClientAlarmEventRecord first = FacePulse(100103);
    first.intelInfo.strName = "Li Na";
    first.pictures = {Picture(FaceJpeg(QSize(40, 40), Qt::red)), Picture(FaceJpeg(QSize(40, 40), Qt::blue))};
    Emit(first);
    ClientAlarmEventRecord second = FacePulse(100506);
    second.cameraID = 6;
    second.pictures = {Picture(FaceJpeg(QSize(30, 30), Qt::green))};
    Emit(second);

    ASSERT_EQ(m_emitted.size(), 2u);
    EXPECT_EQ(m_emitted[0], m_emitted[1]) << "the model's own record, emitted by reference";
    EXPECT_EQ(m_emitted[1]->nCameraID, 6);
    EXPECT_EQ(m_emitted[1]->nAlarmType, 100506);
    EXPECT_EQ(m_emitted[1]->vecPictures.size(), 1) << "the first alarm's second picture is not left behind";
    EXPECT_EQ(m_kept[0].struIntelAlarmData.strName, "Li Na") << "a receiver's copy keeps the first alarm";
    EXPECT_EQ(m_kept[0].vecPictures.size(), 2);
}

TEST_F(FaceContrastAlarmModelTest, TheMetaTypeIsRegisteredWithTheRecordsDefaults)
{
    const int id = QMetaType::type("Corvane::FaceContrastAlarmInfo");
    ASSERT_NE(id, int(QMetaType::UnknownType));
    void* made = QMetaType::create(id);
    const auto* record = static_cast<const FaceContrastAlarmInfo*>(made);
    EXPECT_EQ(record->nCameraID, -1);
    EXPECT_EQ(record->nAlarmType, 100103);
    EXPECT_TRUE(record->strTime.isEmpty());
    EXPECT_TRUE(record->vecPictures.isEmpty());
    QMetaType::destroy(id, made);
}

// A face comparison as the face-comparison factory makes it, handed over on
// the alarm center's thread through the controller's listener; the alarm
// layer's picture bytes are gone before the GUI thread reads the event.
TEST_F(FaceContrastAlarmModelTest, AFaceComparisonFromTheAlarmCenterArrivesWithItsPersonSimilarityAndPictures)
{
    const QByteArray captured = FaceJpeg(QSize(96, 120), QColor(200, 160, 140));
    const QByteArray library = FaceJpeg(QSize(102, 126), QColor(190, 150, 130));
    corvane::IntelAlarmInfoStruct data;
    data.bValid = true;
    data.strSimilarity = "87";
    data.strName = "Wang Fang";
    data.strGender = "female";
    data.strLibraryName = "Staff";
    data.strThreshold = "80";
    const std::time_t pulseTime = QDateTime(QDate(2026, 12, 18), QTime(9, 30, 1)).toSecsSinceEpoch();
    {
        std::vector<std::unique_ptr<char[]>> alarmLayerBytes;
        std::vector<corvane::AlarmPictureBufferInfo> buffers;
        for (const QByteArray& bytes : {captured, library}) {
            alarmLayerBytes.emplace_back(new char[std::size_t(bytes.size())]);
            std::memcpy(alarmLayerBytes.back().get(), bytes.constData(), std::size_t(bytes.size()));
            corvane::AlarmPictureBufferInfo buffer;
            buffer.pPicBuffer = alarmLayerBytes.back().get();
            buffer.nPicLen = std::uint32_t(bytes.size());
            buffers.push_back(buffer);
        }
        const corvane::CFaceContrastAlarm alarm(corvane::Alarm::AlarmType(100103), "dev-guid",
                                                "Campus Intelligent Recorder", corvane::Device::DeviceCategory(0),
                                                "plugin.marb", pulseTime, "ch-gate", "Gate", pulseTime, "", 0, {},
                                                buffers, data);
        Dataloom::CControllerAlarmListener listener(*ControllerSingleton::Instance());
        std::thread center([&] { listener.AlarmPulseCallBack(&alarm); });
        center.join();
    }
    QCoreApplication::processEvents();

    ASSERT_EQ(m_kept.size(), 1u);
    const FaceContrastAlarmInfo& record = m_kept[0];
    EXPECT_EQ(record.nAlarmType, 100103);
    EXPECT_EQ(record.nCameraID, -1) << "no camera of the resource tree has the channel";
    EXPECT_EQ(record.strTime, "2026-12-18 09:30:01");
    EXPECT_EQ(record.strCamera, "Gate_Campus Intelligent Recorder");
    EXPECT_EQ(record.struIntelAlarmData.strSimilarity, "87");
    EXPECT_EQ(record.struIntelAlarmData.strName, "Wang Fang");
    EXPECT_EQ(record.struIntelAlarmData.strLibraryName, "Staff");
    ASSERT_EQ(record.vecPictures.size(), 2);
    EXPECT_EQ(record.vecPictures[0], captured);
    EXPECT_EQ(record.vecPictures[1], library);
}

TEST_F(FaceContrastAlarmModelTest, ThePulseTimeIsLocalTimeOnA24HourClock)
{
    struct Case
    {
        QTime time;
        const char* text;
    };
    const Case cases[] = {
        {QTime(0, 0, 0), "2025-03-04 00:00:00"},
        {QTime(13, 7, 5), "2025-03-04 13:07:05"},
        {QTime(23, 59, 59), "2025-03-04 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_kept.clear();
        ClientAlarmEventRecord record = FacePulse(100103);
        record.pulseTime = QDateTime(QDate(2025, 3, 4), c.time).toSecsSinceEpoch();
        Emit(record);
        ASSERT_EQ(m_kept.size(), 1u);
        EXPECT_EQ(m_kept[0].strTime, c.text);
    }
}

}  // namespace face_contrast_alarm_model_test
