#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

namespace ACC {

// The cross-device-link page, on the tab m_pTabWidgetCrossDevice (never shown).
// Not configurable in this client yet.
class CCrossDeviceEventWidget : public CUnconfigurableEventConfig
{
public:
    CCrossDeviceEventWidget(Ui::CEventManagement& form, QWidget* parent);
    bool Load(const std::string& id) override;
};

}  // namespace ACC
