#include "CorvaPlayWindow/ui/PTZ/PTZMgr.h"

#include <QVector>

#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"

bool CPTZMgr::AddList(CPTZControlWnd* panel)
{
    if (!panel || !panel->m_pPTZControl->HasUsableCamera())
        return false;
    m_mapPanels.insert(panel, panel->m_pPTZControl->GetCameraID());
    return true;
}

bool CPTZMgr::RemoveList(CPTZControlWnd* panel)
{
    if (!panel)
        return false;
    m_mapPanels.remove(panel);
    return true;
}

void CPTZMgr::UpdateState(CPTZControlWnd* panel, CPTZControlWnd::CChannelPTZState state, int value)
{
    if (!panel || !panel->m_pPTZControl->HasUsableCamera())
        return;
    const unsigned int cameraID = panel->m_pPTZControl->GetCameraID();
    // Collected first: a refresh may rebind a panel and so change the map.
    QVector<CPTZControlWnd*> panels;
    for (auto it = m_mapPanels.cbegin(); it != m_mapPanels.cend(); ++it) {
        if (it.value() == cameraID)
            panels.append(it.key());
    }
    for (CPTZControlWnd* shown : panels) {
        if (m_mapPanels.contains(shown))
            shown->UpdateState(state, value);
    }
}
