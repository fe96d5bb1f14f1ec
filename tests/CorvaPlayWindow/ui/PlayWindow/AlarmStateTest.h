#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QThread>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/Camera.h"
#include "logical/PublicInterface/CameraDelegate.h"
#include "platform/Dataloom/RecordGroups.h"

namespace alarm_state_test {

constexpr std::uint32_t kNoCamera = 0xFFFFFFFF;
constexpr const char* kMarb = "plugin.marb";

inline corvane::CameraStruct CameraRecord(std::uint32_t id, const std::string& channelGUID, const std::string& pluginID)
{
    corvane::CameraStruct camera;
    camera.CameraID = id;
    camera.CameraName = "Camera " + std::to_string(id);
    camera.ChannelGUID = channelGUID;
    camera.PluginID = pluginID;
    return camera;
}

// A camera of a stored row, without channel element: it answers its ID,
// channel and plug-in as the row gives them.
inline Foundry::CScopedRefptr<corvane::CCamera> CameraNode(const corvane::CameraStruct& record)
{
    using namespace corvane::Stream;
    return Foundry::CScopedRefptr<corvane::CCamera>(
        new corvane::CCamera(record.CameraID, record.CameraName, nullptr, record.ChannelID, record.PluginID,
                             StreamType(0), StreamType(0), ProtocolType(0), PreviewMode(0), RotateType(0), kNoCamera,
                             kNoCamera, 0, record.ChannelGUID, Balance, kNoCamera, StreamProtocolType(0), 7));
}

// Camera records whose copies are real cameras, so that the listener can
// read their channels.
class CCameraGroups : public dataloom_test::CRecordGroups
{
public:
    using CRecordGroups::CRecordGroups;

    corvane::ICamera* CreateCameraCopy(std::uint32_t cameraID) const override
    {
        corvane::CameraStruct record;
        return GetCameraStructByID(record, cameraID) ? new corvane::CCameraDelegate(CameraNode(record)) : nullptr;
    }
    bool DestroyCameraCopy(corvane::ICamera* camera) const override
    {
        delete camera;
        return true;
    }
};

// One SignalUpdateAlarmState, and the thread it went out on.
struct Announcement
{
    std::string channelGUID;
    std::string pluginID;
    int type;
    bool start;
    QString name;
    QThread* thread = nullptr;

    bool operator==(const Announcement& other) const
    {
        return channelGUID == other.channelGUID && pluginID == other.pluginID && type == other.type &&
               start == other.start && name == other.name;
    }
};

inline void PrintTo(const Announcement& announcement, std::ostream* out)
{
    *out << (announcement.start ? "begin " : "end ") << announcement.type << " on " << announcement.channelGUID << "/"
         << announcement.pluginID << " \"" << announcement.name.toStdString() << "\"";
}

// The process's client controller over the groups below, and a listener of
// the test's own that follows it and notes what it announces.
//
// Cameras: 5 the lobby channel, 6 the gate channel, 7 the lobby channel of
// another plug-in, 8 a camera without channel GUID.
class AlarmStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_controller->InitController(nullptr, nullptr, nullptr, &m_groups);
        MakeListener();
    }

    void TearDown() override
    {
        m_listener.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    }

    // A new listener, with empty tables, in place of the test's one.
    void MakeListener()
    {
        m_listener = std::make_unique<CorvaPlayWindow::CStreamPlayWindowAlarmListener>();
        QObject::connect(
            m_listener.get(), &CorvaPlayWindow::CStreamPlayWindowAlarmListener::SignalUpdateAlarmState,
            [this](corvane::StrGUID channelGUID, std::string pluginID, corvane::Alarm::AlarmType type, bool start,
                   QString name) {
                m_announced.push_back({channelGUID, pluginID, int(type), start, name, QThread::currentThread()});
            });
    }

    corvane::ICamera* Camera(std::uint32_t id) { return m_controller->GetICameraByID(id); }

    CCameraGroups m_groups{{
        {1,
         {CameraRecord(5, "ch-lobby", kMarb), CameraRecord(6, "ch-gate", kMarb),
          CameraRecord(7, "ch-lobby", "plugin.other"), CameraRecord(8, "", kMarb)},
         {}},
    }};
    CPublicClientController* m_controller = nullptr;
    std::unique_ptr<CorvaPlayWindow::CStreamPlayWindowAlarmListener> m_listener;
    std::vector<Announcement> m_announced;
};

}  // namespace alarm_state_test
