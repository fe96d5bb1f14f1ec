#include "ui/EventManagement/UnconfigurableEventConfig.h"

CUnconfigurableEventConfig::CUnconfigurableEventConfig(Ui::CEventManagement& form, QWidget* parent, QWidget* formPage)
    : CBaseEventConfig(form, parent), m_pFormPage(formPage)
{
    SetConfigable(false);
}

bool CUnconfigurableEventConfig::Load(unsigned int)
{
    return RefuseLoad();
}

bool CUnconfigurableEventConfig::RefuseLoad()
{
    SetConfigable(false);
    return false;
}

void CUnconfigurableEventConfig::SetConfigable(bool)
{
    m_bConfigable = false;
    if (m_pFormPage)
        m_pFormPage->setEnabled(false);
    m_bConfigable = true;
}
