// The mixed-target listener: which client alarm events become records, and
// that a record keeps its own copy of the alarm's pictures.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmListener.h"

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <QMetaType>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmInfo.h"

namespace mixed_target_listener_test {

using Corvane::CMixedTargetDetectionAlarmListener;
using Corvane::MixedTargetDetectionAlarmInfo;
using ControllerSingleton = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;
using Action = Dataloom::ClientAlarmEventRecord::Action;

// Every record the listener hands out, copied while the signal runs.
class ListenerProbe
{
public:
    explicit ListenerProbe(CMixedTargetDetectionAlarmListener& listener)
    {
        QObject::connect(&listener, &CMixedTargetDetectionAlarmListener::SignalNewAlarmComing, &m_context,
                         [this](MixedTargetDetectionAlarmInfo& info) { m_records.push_back(info); });
    }
    const std::vector<MixedTargetDetectionAlarmInfo>& Records() const { return m_records; }

private:
    QObject m_context;
    std::vector<MixedTargetDetectionAlarmInfo> m_records;
};

Dataloom::ClientAlarmEventRecord MakeEvent(Action action, int type, std::uint32_t camera)
{
    Dataloom::ClientAlarmEventRecord record;
    record.action = action;
    record.alarmType = corvane::Alarm::AlarmType(type);
    record.cameraID = camera;
    record.linkCameraName = "Gate West";
    record.intelInfo.bValid = true;
    record.intelInfo.vecVehicleInfo.resize(1);
    record.intelInfo.vecVehicleInfo[0].strPlateNo = "B12345";
    return record;
}

class MixedTargetDetectionAlarmListenerTest : public ::testing::Test
{
protected:
    void TearDown() override { ControllerSingleton::ReleaseInstance(); }

    static void Emit(const Dataloom::ClientAlarmEventRecord& record)
    {
        Dataloom::CClientAlarmEventPool event(record);
        emit ControllerSingleton::ExistingInstance()->SignalClientAlarmEvent(&event);
    }
};

TEST_F(MixedTargetDetectionAlarmListenerTest, OnlyPulsesOfTheTwoCaptureTypesBecomeRecords)
{
    struct Case
    {
        const char* what;
        Action action;
        int type;
        std::uint32_t camera;
        bool taken;
    };
    const Case cases[] = {
        {"multi-target-type pulse", Action::AlarmPulse, 100509, 7, true},
        {"human-body capture pulse", Action::AlarmPulse, 100104, 8, true},
        {"pulse without camera keeps all bits set", Action::AlarmPulse, 100509, 0xFFFFFFFF, true},
        {"multi-target-type start", Action::AlarmStart, 100509, 7, false},
        {"human-body capture end", Action::AlarmStop, 100104, 7, false},
        {"face comparison pulse", Action::AlarmPulse, 100102, 7, false},
        {"frequent-person pulse", Action::AlarmPulse, 100112, 7, false},
        {"neighbouring type", Action::AlarmPulse, 100508, 7, false},
    };
    ControllerSingleton::Instance();
    CMixedTargetDetectionAlarmListener listener(nullptr);
    for (const Case& c : cases) {
        ListenerProbe probe(listener);
        Emit(MakeEvent(c.action, c.type, c.camera));
        ASSERT_EQ(c.taken ? 1u : 0u, probe.Records().size()) << c.what;
        if (!c.taken)
            continue;
        const MixedTargetDetectionAlarmInfo& record = probe.Records().front();
        EXPECT_EQ(c.camera, record.idCamera) << c.what;
        EXPECT_EQ("Gate West", record.strCameraName) << c.what;
        EXPECT_TRUE(record.struIntelAlarmInfo.bValid) << c.what;
        ASSERT_EQ(1u, record.struIntelAlarmInfo.vecVehicleInfo.size()) << c.what;
        EXPECT_EQ("B12345", record.struIntelAlarmInfo.vecVehicleInfo[0].strPlateNo) << c.what;
    }
}

TEST_F(MixedTargetDetectionAlarmListenerTest, OtherObjectsAndNoObjectAreIgnored)
{
    ControllerSingleton::Instance();
    CMixedTargetDetectionAlarmListener listener(nullptr);
    ListenerProbe probe(listener);
    QObject notAnEvent;
    emit ControllerSingleton::ExistingInstance()->SignalClientAlarmEvent(&notAnEvent);
    emit ControllerSingleton::ExistingInstance()->SignalClientAlarmEvent(nullptr);
    EXPECT_TRUE(probe.Records().empty());
}

TEST_F(MixedTargetDetectionAlarmListenerTest, WithoutAControllerAtConstructionItStaysSilent)
{
    CMixedTargetDetectionAlarmListener listener(nullptr);
    EXPECT_NE(int(QMetaType::UnknownType), QMetaType::type("Corvane::MixedTargetDetectionAlarmInfo"));
    ListenerProbe probe(listener);
    ControllerSingleton::Instance();
    Emit(MakeEvent(Action::AlarmPulse, 100509, 7));
    EXPECT_TRUE(probe.Records().empty()) << "a controller made later is not heard";
}

// Source bytes the test owns and frees right after the signal, so that a
// record keeping the alarm layer's pointers reads freed memory.
class SourcePictures
{
public:
    corvane::AlarmPictureBufferInfo Add(const std::string& content)
    {
        m_buffers.push_back(std::make_unique<char[]>(content.size()));
        std::memcpy(m_buffers.back().get(), content.data(), content.size());
        corvane::AlarmPictureBufferInfo picture;
        picture.pPicBuffer = m_buffers.back().get();
        picture.nPicLen = std::uint32_t(content.size());
        picture.vecRects.push_back({0.25f, 0.5f, 0.125f, 0.25f});
        return picture;
    }
    // Overwrites, then frees.
    void Free()
    {
        for (auto& buffer : m_buffers)
            std::memset(buffer.get(), 'X', 4);
        m_buffers.clear();
    }

private:
    std::vector<std::unique_ptr<char[]>> m_buffers;
};

std::string Bytes(const corvane::AlarmPictureBufferInfo& picture)
{
    return picture.HasPicture() ? std::string(picture.pPicBuffer, picture.nPicLen) : std::string();
}

void ExpectPicture(const corvane::AlarmPictureBufferInfo& picture, const std::string& content, const char* what)
{
    EXPECT_EQ(content, Bytes(picture)) << what;
    ASSERT_EQ(1u, picture.vecRects.size()) << what;
    EXPECT_FLOAT_EQ(0.5f, picture.vecRects[0].fTop) << what;
}

TEST_F(MixedTargetDetectionAlarmListenerTest, RecordsKeepTheirPicturesAfterTheAlarmsBytesAreFreed)
{
    ControllerSingleton::Instance();
    CMixedTargetDetectionAlarmListener listener(nullptr);
    ListenerProbe probe(listener);
    SourcePictures source;
    Dataloom::ClientAlarmEventRecord event = MakeEvent(Action::AlarmPulse, 100509, 3);
    corvane::IntelAlarmInfoStruct& info = event.intelInfo;
    info.vecFaceInfo.resize(1);
    info.vecFaceInfo[0].struBackgroundPic = source.Add("face scene");
    info.vecFaceInfo[0].struFacePic = source.Add("face cut");
    info.vecHumanInfo.resize(1);
    info.vecHumanInfo[0].struBackgroundPic = source.Add("body scene");
    info.vecHumanInfo[0].struHumanPic = source.Add("body cut");
    info.vecRiderInfo.resize(1);
    info.vecRiderInfo[0].struBackgroundPic = source.Add("rider scene");
    info.vecRiderInfo[0].struHumanPic = source.Add("rider cut");
    auto& vehicle = info.vecVehicleInfo[0];
    vehicle.struBackgroundPic = source.Add("car scene");
    vehicle.struVehiclePic = source.Add("car cut");
    vehicle.struPlateBackgroundPic = source.Add("plate scene");
    vehicle.struPlatePic = source.Add("plate cut");
    // A length without bytes is no picture.
    info.vecRiderInfo.push_back({});
    info.vecRiderInfo[1].struHumanPic.nPicLen = 12;

    Emit(event);
    source.Free();
    ASSERT_EQ(1u, probe.Records().size());
    // A copy made from the handed-out one must stand alone once that is gone.
    std::optional<MixedTargetDetectionAlarmInfo> handedOut = probe.Records().front();
    const MixedTargetDetectionAlarmInfo kept = *handedOut;
    handedOut.reset();

    const corvane::IntelAlarmInfoStruct& copy = kept.struIntelAlarmInfo;
    ExpectPicture(copy.vecFaceInfo[0].struBackgroundPic, "face scene", "face background");
    ExpectPicture(copy.vecFaceInfo[0].struFacePic, "face cut", "face cut-out");
    ExpectPicture(copy.vecHumanInfo[0].struBackgroundPic, "body scene", "body background");
    ExpectPicture(copy.vecHumanInfo[0].struHumanPic, "body cut", "body cut-out");
    ExpectPicture(copy.vecRiderInfo[0].struBackgroundPic, "rider scene", "rider background");
    ExpectPicture(copy.vecRiderInfo[0].struHumanPic, "rider cut", "rider cut-out");
    ExpectPicture(copy.vecVehicleInfo[0].struBackgroundPic, "car scene", "vehicle background");
    ExpectPicture(copy.vecVehicleInfo[0].struVehiclePic, "car cut", "vehicle cut-out");
    ExpectPicture(copy.vecVehicleInfo[0].struPlateBackgroundPic, "plate scene", "plate background");
    ExpectPicture(copy.vecVehicleInfo[0].struPlatePic, "plate cut", "plate cut-out");
    EXPECT_FALSE(copy.vecRiderInfo[1].struHumanPic.HasPicture());
    EXPECT_EQ(nullptr, copy.vecRiderInfo[1].struHumanPic.pPicBuffer);
    EXPECT_FALSE(copy.vecRiderInfo[1].struBackgroundPic.HasPicture());
}

}  // namespace mixed_target_listener_test
