#pragma once

#include <QMap>

#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "libFoundry/Singleton.h"

// The process's registry of PTZ panels and the camera each controls: after a
// panel changes a camera's PTZ state, every panel on that camera refreshes it.
// GUI thread only (the instance is made once, under the singleton's guard).
class CPTZMgr
{
public:
    static CPTZMgr* Instance() { return Foundry::CSingleton<CPTZMgr>::Instance(); }

    // False for a null panel or one without a usable camera.
    bool AddList(CPTZControlWnd* panel);
    // False for a null panel.
    bool RemoveList(CPTZControlWnd* panel);
    void UpdateState(CPTZControlWnd* panel, CPTZControlWnd::CChannelPTZState state, int value);
    bool Contains(CPTZControlWnd* panel) const { return m_mapPanels.contains(panel); }

private:
    QMap<CPTZControlWnd*, unsigned int> m_mapPanels;
};
