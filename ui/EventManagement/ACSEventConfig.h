#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The access-control event page, on the tab m_pTabWidgetPage5.
// Not configurable in this client yet.
class CACSEventConfig : public CUnconfigurableEventConfig
{
public:
    CACSEventConfig(Ui::CEventManagement& form, QWidget* parent);
    bool Load(const std::string& id) override;
    // The fifth client action (warning on a monitor) shows only while
    // decoders or cascading servers are supported.
    void SetConfigItem();

private:
    bool m_bMonitorWarning = false;
};
