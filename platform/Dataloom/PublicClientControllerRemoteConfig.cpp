// A device's remote configuration through the controller: the language it
// opens in, the node it opens at and the parts it shows, for a device of the
// tree, for one the caller logged into itself, or for the cloud user's
// devices.
#include "Dataloom/PublicClientController.h"

#include <optional>
#include <utility>

#include "Dataloom/DataloomLog.h"
#include "Dataloom/RemoteConfigWindow.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace {

using Dataloom::kDataloomLogger;

}  // namespace

void CPublicClientController::InitRemoteConfig(int language)
{
    m_nRemoteConfigLanguage = language;
    m_bRemoteConfig = true;
}

void CPublicClientController::UninitRemoteConfig()
{
    m_bRemoteConfig = false;
}

void CPublicClientController::SetRemoteLocateToNode(int subItemType, int parentItemType)
{
    m_remoteLocateNode = {subItemType, parentItemType};
}

void CPublicClientController::ShowRemoteConfig(const std::string& deviceGUID, QWidget* parent, unsigned int channel,
                                               bool, bool)
{
    const auto [subItem, parentItem] = std::exchange(m_remoteLocateNode, {-1, -1});
    Dataloom::CRemoteConfigWindow window(deviceGUID, channel, parent);
    window.ShowPage(Dataloom::CRemoteConfigWindow::PageOfNode(subItem, parentItem));
    window.exec();
}

void CPublicClientController::SetRemoteDisplayMode(int kind, int item, bool reset)
{
    if (reset)
        m_vecRemoteDisplayModes.clear();
    else
        m_vecRemoteDisplayModes.emplace_back(kind, item);
}

void CPublicClientController::ShowRemoteConfig(int loginID, const std::string& userName, QWidget* parent)
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Remote configuration: login %d names no device (user %s).", loginID,
                          userName.c_str());
        return;
    }
    ShowRemoteConfig(device->guid, parent, 0, false, false);
}

void CPublicClientController::ShowSkyletRemoteConfig(long userID, QWidget* parent)
{
    m_remoteLocateNode = {-1, -1};
    Dataloom::CRemoteConfigWindow window(std::int64_t(userID), parent);
    window.exec();
}
