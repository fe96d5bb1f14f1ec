// The logged-in user's rights as the controller checks them: on the client,
// on a camera, on a device, on access control and on alarm hosts. A refusal
// may be told to the operator at the lower right of the screen.
#include "Dataloom/PublicClientController.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/PublicInterface/IUserConfig.h"

namespace {

using Dataloom::kDataloomLogger;

}  // namespace

bool CPublicClientController::CheckOtherOperRight(UserPermission::Type type, QWidget* parent,
                                                  Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, -1, std::string(), std::string(), parent, way, std::string());
}

bool CPublicClientController::CheckCameraOperRight(UserPermission::Type type, unsigned int cameraID,
                                                   const std::string& cameraName, QWidget* parent,
                                                   Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, std::int32_t(cameraID), std::string(), std::string(), parent, way, cameraName);
}

bool CPublicClientController::CheckServerOperRight(UserPermission::Type type, const std::string& pluginID,
                                                   const std::string& deviceGUID,
                                                   corvane::Device::DeviceCategory /*category*/,
                                                   const std::string& deviceName, QWidget* parent,
                                                   Dataloom::ShowNoPrivilegeWay way) const
{
    // A maker device's rights are kept under the maker-device plug-in's ID;
    // a caller that names the device by its GUID alone means that plug-in.
    const std::string plugin = pluginID.empty() && !deviceGUID.empty() && m_deviceManagers.marb
                                   ? m_deviceManagers.marb->GetPluginID()
                                   : pluginID;
    return Verify(type, -1, plugin, deviceGUID, parent, way, deviceName);
}

bool CPublicClientController::CheckServerOperRight(UserPermission::Type type, const std::string& pluginID,
                                                   unsigned int deviceID, corvane::Device::DeviceCategory /*category*/,
                                                   const std::string& deviceName, QWidget* parent,
                                                   Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, std::int32_t(deviceID), pluginID, std::string(), parent, way, deviceName);
}

bool CPublicClientController::CheckAcsOperRight(UserPermission::Type type, int subPermission, QWidget* parent,
                                                Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, subPermission, std::string(), std::string(), parent, way, std::string());
}

bool CPublicClientController::CheckAlarmHostOperRight(UserPermission::Type type, int subPermission, QWidget* parent,
                                                      Dataloom::ShowNoPrivilegeWay way) const
{
    return Verify(type, subPermission, std::string(), std::string(), parent, way, std::string());
}

corvane::IUserConfig* CPublicClientController::UserConfig() const
{
    corvane::IUserConfig* users = m_pSystemManager ? m_pSystemManager->GetUserConfig() : nullptr;
    if (!users) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No %s to ask for the logged-in user.",
                         m_pSystemManager ? "user configuration" : "controller");
    }
    return users;
}

bool CPublicClientController::Verify(UserPermission::Type type, std::int32_t iParam, const std::string& sParam,
                                     const std::string& deviceGUID, QWidget* parent, Dataloom::ShowNoPrivilegeWay way,
                                     const std::string& object) const
{
    if (type == UserPermission::StornixLogSearch || type == UserPermission::OpenPage) {
        // No user right stands for these: every logged-in account holds them,
        // and a page checks the right its own actions need.
        std::uint32_t userID = 0;
        std::string userName;
        corvane::UserRole::Type role = corvane::UserRole::Operator;
        corvane::IUserConfig* users = UserConfig();
        if (users && users->GetCurrenUserInfo(userID, userName, role))
            return true;
    } else {
        corvane::Permission::Type permission = corvane::Permission::LiveView;
        const bool known = CUserPermission::UserPmsToPermissionCorvane(type, permission);
        if (!known)
            FOUNDRY_LOG_ERROR(kDataloomLogger, "Right %d is no right; refused.", int(type));
        corvane::IUserConfig* users = known ? UserConfig() : nullptr;
        if (users && users->VerifyCurrentUserPermission(permission, iParam, -1, sParam, deviceGUID))
            return true;
    }
    if (way == Dataloom::NoPrivilegeNotice) {
        const QString text =
            object.empty()
                ? tr("You have no permission for this operation.")
                : tr("You have no permission for this operation on %1.").arg(CorvaGUIToolkit::ConvertToUnicode(object));
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, parent, true, false, false);
    }
    return false;
}
