#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Dataloom/ClientAlarmEventPool.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

class CPublicClientController;

namespace Dataloom {
class CEncodeLogicModel;
}

namespace corvane {
struct TriggerActionStruct;
}

namespace corvane::test {

// The resource site with the public client controller over its group tree
// and device plug-ins, as the alarm list meets them: client alarm events go
// out through the controller's signal to a fresh alarm listener. Beside the
// site's recorders there are a help-call station "HELP-1" (device type 149,
// one channel, imported), another station "HELP-2" with two channels, and
// an access controller "ACS-9" with door "DOOR-9" ("Vault").
class AlarmSiteTest : public ResourceSiteTest
{
protected:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    AlarmSiteTest();
    ~AlarmSiteTest() override;

    void SetUp() override;
    void TearDown() override;

    CPublicClientController& Controller() const { return *m_pController; }

    // A start of the alarm type on the camera (kNone: no camera).
    static Dataloom::ClientAlarmEventRecord CameraAlarm(std::int32_t alarmType, std::uint32_t cameraID,
                                                        std::uint32_t alarmID);
    // Hands the event to the controller's receivers, as the controller does.
    void Raise(const Dataloom::ClientAlarmEventRecord& record);
    // Stores the camera's linkage of the event type.
    void SetCameraLinkage(std::uint32_t cameraID, std::int32_t eventType, const corvane::TriggerActionStruct& trigger);

private:
    CPublicClientController* m_pController = nullptr;
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_pCameras;
};

}  // namespace corvane::test
