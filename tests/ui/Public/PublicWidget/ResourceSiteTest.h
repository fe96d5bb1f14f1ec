#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

#include "logical/RunningLoops.h"
#include "support/DataDirTest.h"
#include "support/FewPasswordRounds.h"

namespace simsite {
class CSite;
struct ChannelMedia;
}  // namespace simsite

namespace Dataloom {
class CEncodeLogicModel;
}  // namespace Dataloom

namespace corvane {
class CGroupManager;
class CPluginManager;
}  // namespace corvane

namespace corvane::test {

// A fresh data directory and the plug-in host running the four device
// plug-ins over one simulated site: two recorders, an access controller and
// a decoder of the maker's, a transport device, a cloud device and an alarm
// panel. The recorders and the panel are imported into groups named after
// them, as an operator would.
class ResourceSiteTest : public DataDirTest
{
protected:
    static constexpr const char* kMarbPlugin = "MarbDevicePlugin";
    static constexpr const char* kPanelPlugin = "FerrantDevicePlugin";
    static constexpr int kThirdPartyID = 31;
    static constexpr int kCloudDeviceID = 41;
    static constexpr int kPanelID = 17;

    void SetUp() override;
    void TearDown() override;

    static simsite::CSite& Site();
    static CPluginManager& Host();
    static CGroupManager& Tree();
    // The encode-device model of the cameras alone, as the client's
    // controller holds it for the pages.
    static std::unique_ptr<Dataloom::CEncodeLogicModel> CameraTreeModel();

    // Lets what the group tree reported so far reach the models.
    static void Deliver();
    static bool ImportMarb(const std::string& guid);
    static std::uint32_t GroupID(const std::string& name);
    static std::uint32_t CameraID(const std::string& name);
    static std::uint32_t AlarmInputID(const std::string& name);
    // Waits until the group tree holds the camera's state, which the plug-in
    // reports from its own thread after a change on the site, and lets it
    // reach the models.
    static bool WaitForCameraState(const std::string& name, bool online, bool enabled);

    // The cameras a group may hold; TearDown sets the default back.
    static void SetCameraLimitOfGroup(std::uint64_t cameras);

    // Adds the four-camera recorder "REC-9", "Roof Recorder" (Roof on channel
    // 2, Attic 3, Stairs 4, Lift 5) logged in under loginID, and imports it;
    // with an address, its HTTP pictures are reachable there.
    static bool AddRoofRecorder(int loginID, const std::string& address = std::string());
    // Main and sub streams on every channel that connect after connectDelayMs.
    static simsite::ChannelMedia LiveMedia(int connectDelayMs);

private:
    void LoadNoSiteFile();
    static void DescribeSite();
    void StartHost();

    CRunningLoops m_loops;
    // Accounts made over the site store their passwords with few rounds.
    CFewPasswordRounds m_passwordRounds;
    QTemporaryDir m_programDir;
};

}  // namespace corvane::test
