// What the controller reads for the client: the system configuration's
// options (their defaults without one), the play-window tool-bar layout,
// whether mail is set up, a picture of the local file index, and the texts of
// errors.
#include "Dataloom/PublicClientController.h"

#include "Dataloom/DataloomLog.h"
#include "Dataloom/ErrorTexts.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IEmailConfig.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/ILocalFile.h"
#include "logical/PublicInterface/ISystemConfig.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/PublicInterface/IToolbarConfig.h"
#include "logical/PublicInterface/PictureFileStruct.h"

namespace {

using Dataloom::kDataloomLogger;

// The option of the system configuration, or the fallback (logged) without one.
template <class Option>
Option SystemOption(const corvane::ISystemManager* system, Option (corvane::ISystemConfig::*get)() const,
                    Option fallback, const char* what)
{
    const corvane::ISystemConfig* config = system ? system->GetSystemConfig() : nullptr;
    if (!config) {
        FOUNDRY_LOG_WARN(kDataloomLogger, "No system configuration to ask for the %s; the default applies.", what);
        return fallback;
    }
    return (config->*get)();
}

}  // namespace

QString CPublicClientController::GetErrorInfo() const
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    return GetErrorInfoByCode(error.source, error.code);
}

QString CPublicClientController::GetErrorInfoByCode(std::int32_t module, std::int32_t code) const
{
    switch (module) {
        case Foundry::Error::kSourceNetSDK:
            return Dataloom::details::DeviceSdkErrorText(code);
        case Foundry::Error::kSourceClient:
            return Dataloom::details::ClientErrorText(code);
        case Foundry::Error::kSourceNuvexUtils:
            return Dataloom::details::NetworkUtilityErrorText(code);
        default:
            return tr("Error %1 of module %2.").arg(code).arg(module);
    }
}

void CPublicClientController::GetErrorCode(std::int32_t& module, std::int32_t& code) const
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    module = error.source;
    code = error.code;
}

bool CPublicClientController::IsShowPlayWindowToolbar() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::IsEnableToolBar, true, "tool-bar option");
}

bool CPublicClientController::IsEnableWheelControlZoom() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::IsEnableWheelControlZoom, false,
                        "wheel-zoom option");
}

int CPublicClientController::GetSnapshotPicType() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::GetSnapshotPicType,
                        corvane::ISystemConfig::kSnapshotJPEG, "snapshot format");
}

bool CPublicClientController::IsEnablePreviewAfterWindowMinimized() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::IsEnablePreviewAfterWindowMinimized, false,
                        "option of previewing while minimised");
}

bool CPublicClientController::IsEnableDisconnectMultiStreams() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::IsEnableDisconnectMultiStreams, false,
                        "option of disconnecting multiple streams");
}

int CPublicClientController::GetPlayWindowScaleType() const
{
    return SystemOption(m_pSystemManager, &corvane::ISystemConfig::GetDisplayScale,
                        corvane::ISystemConfig::kDisplayScaleFullScreen, "play windows' picture scale");
}

QString CPublicClientController::GetSkyletTrans() const
{
    return tr("Skylet");
}

bool CPublicClientController::CheckEmailConfigEmpty() const
{
    const corvane::IEmailConfig* mail = m_pSystemManager ? m_pSystemManager->GetEmailConfig() : nullptr;
    return !mail || mail->GetSMTPAddress().empty() || mail->GetEmialTo().empty();
}

bool CPublicClientController::FindPictureFileByPath(corvane::PictureFileStruct& picture, const std::string& path) const
{
    const corvane::ILocalFile* files = m_pLocalData ? m_pLocalData->GetLocalFile() : nullptr;
    return files && files->FindPictureFileByPath(picture, path);
}

std::optional<corvane::ToolbarStruct> CPublicClientController::GetToolbarConfig() const
{
    if (m_toolbar)
        return m_toolbar;
    const corvane::IToolbarConfig* saved = m_pSystemManager ? m_pSystemManager->GetToolbarConfig() : nullptr;
    if (!saved)
        return std::nullopt;
    return saved->GetToolbarStruct();
}

void CPublicClientController::SetToolbarConfig(const corvane::ToolbarStruct& toolbar)
{
    m_toolbar = toolbar;
    emit SignalCustomPlayWindowToolBarChanged(toolbar);
}
