#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/ICamera.h"

void CPTZControl::SetCamera(corvane::ICamera* pCamera, const std::string& strSession)
{
    m_pCamera = pCamera;
    m_uCameraID = pCamera ? pCamera->GetCameraID() : kNoCamera;
    m_strSession = pCamera ? strSession : std::string();
}

bool CPTZControl::IsCameraValid(corvane::ICamera* pCamera) const
{
    if (!pCamera)
        return false;
    // The bound camera may be gone already: only its remembered ID is read.
    const std::uint32_t cameraID = pCamera == m_pCamera ? m_uCameraID : pCamera->GetCameraID();
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return cameraID != kNoCamera && controller && controller->GetICameraByID(cameraID);
}
