#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

namespace ACC {

// The channel-controller event-link page, on the tab m_pTabWidgetChanCtrl (never shown).
// Not configurable in this client yet.
class CChanCtrlEventConfig : public CUnconfigurableEventConfig
{
public:
    CChanCtrlEventConfig(Ui::CEventManagement& form, QWidget* parent);
    bool Load(const std::string& id) override;
};

}  // namespace ACC
