#include "CorvaPlayWindow/ui/PlayWindow/LinkageAccessPoint.h"

#include <limits>

#include <QFormLayout>
#include <QSpinBox>

namespace CorvaPlayWindow {

CLinkageAccessPoint::CLinkageAccessPoint(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    setObjectName(QStringLiteral("CLinkageAccessPoint"));
    SetTitle(tr("Link Access Point"));
    m_pSpinDoor = new QSpinBox(GetSetUpUiWidget());
    m_pSpinDoor->setObjectName(QStringLiteral("m_pSpinDoor"));
    m_pSpinDoor->setRange(-1, std::numeric_limits<int>::max());
    m_pSpinDoor->setSpecialValueText(tr("None"));
    m_pSpinDoor->setValue(-1);
    auto* layout = new QFormLayout(GetSetUpUiWidget());
    layout->addRow(tr("Access Point"), m_pSpinDoor);
}

void CLinkageAccessPoint::SetAccessPoint(std::uint32_t uDoorID)
{
    m_pSpinDoor->setValue(uDoorID == kNoDoor ? -1 : int(uDoorID));
}

std::uint32_t CLinkageAccessPoint::GetAccessPoint() const
{
    return m_pSpinDoor->value() < 0 ? kNoDoor : std::uint32_t(m_pSpinDoor->value());
}

}  // namespace CorvaPlayWindow
