#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

namespace ACC {

// The card-link page, on the tab m_pTabWidgetCardLink (never shown).
// Not configurable in this client yet.
class CEventCardLinkWidget : public CUnconfigurableEventConfig
{
public:
    CEventCardLinkWidget(Ui::CEventManagement& form, QWidget* parent);
    bool Load(const std::string& id) override;
};

}  // namespace ACC
