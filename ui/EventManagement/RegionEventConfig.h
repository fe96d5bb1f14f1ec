#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The arming-region event page, on the tab m_pTabWidgetPage4.
// Not configurable in this client yet.
class CRegionEventConfig : public CUnconfigurableEventConfig
{
public:
    CRegionEventConfig(Ui::CEventManagement& form, QWidget* parent);
    // The e-map row shows only with the e-map plug-in; the monitor row is
    // added once and shown while decoders or cascading servers are supported.
    void SetConfigItem();

private:
    // The monitor row's number once added.
    int m_iMonitorRow = -1;
};
