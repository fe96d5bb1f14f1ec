// Cycle preview through the wrapper, with the group-cycle log entries.
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerCommon.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "CorvaPlayWindow/controller/LiveView/PreviewCycleWrapper.h"
#include "Livecore/BasePreview.h"

using namespace CorvaPlayWindow::live_view;

bool CLiveViewController::StartCycle(const std::vector<unsigned int>& cameraIDs,
                                     Livecore::CBasePreview::StreamType streamType, int dwellSeconds)
{
    if (!m_pControllerPlugin)
        return false;
    if (m_pPreview->IsPreview() && !IsCycle())
        StopLiveView();
    std::vector<corvane::ICamera*> cameras;
    for (unsigned int cameraID : cameraIDs)
        cameras.push_back(LookUpCamera(cameraID));
    const unsigned int dwell = dwellSeconds > 0 ? static_cast<unsigned int>(dwellSeconds) : 0;
    if (!m_pCycleWrapper->SetParams({m_hVideoWnd}, {streamType}, {m_pPreview}, cameras, dwell) ||
        !m_pCycleWrapper->StartCycle())
        return false;
    emit SignalUpdateCycleState(CycleRunning);
    WriteGroupCycleLog(202, GetCycleOneCamera());
    return true;
}

void CLiveViewController::StopCycle()
{
    if (!IsCycle())
        return;
    const corvane::ICamera* groupCamera = GetCycleOneCamera();
    m_pCycleWrapper->StopCycle();
    m_pCycleWrapper->Clear();
    emit SignalUpdateCycleState(CycleStopped);
    WriteGroupCycleLog(207, groupCamera);
}

bool CLiveViewController::PauseCycle()
{
    if (!IsCycle())
        return false;
    const corvane::ICamera* groupCamera = GetCycleOneCamera();
    const bool resume = m_pCycleWrapper->IsPauseCycle();
    const bool done = m_pCycleWrapper->PauseCycle(!resume);
    WriteGroupCycleLog(resume ? 208 : 203, groupCamera);
    emit SignalUpdateCycleState(resume ? CycleRunning : CyclePaused);
    return done;
}

bool CLiveViewController::IsCycle() const
{
    return m_pCycleWrapper && m_pCycleWrapper->IsCycle();
}

bool CLiveViewController::IsStreamInCycle(unsigned int cameraID)
{
    if (!IsCycle() || !m_pControllerPlugin)
        return false;
    corvane::ICamera* camera = LookUpCamera(cameraID);
    return camera && m_pCycleWrapper->IsInICameraQue(camera);
}

corvane::ICamera* CLiveViewController::GetCycleOneCamera() const
{
    if (!IsCycle())
        return nullptr;
    std::vector<corvane::ICamera*> queue;
    m_pCycleWrapper->GetICameraQue(queue);
    for (corvane::ICamera* camera : queue) {
        if (camera && camera->GetGroupID() != kNoCameraID)
            return camera;
    }
    return nullptr;
}

void CLiveViewController::WriteGroupCycleLog(int logType, const corvane::ICamera* groupCamera) const
{
    CPublicClientController* client = ClientController();
    if (groupCamera && client)
        client->WriteGroupCycleLog(logType, groupCamera->GetGroupName(), groupCamera->GetGroupID());
}
