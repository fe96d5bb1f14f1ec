#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptHost.h"

namespace Corvane {

CBaseSysOpt::CBaseSysOpt(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : QWidget(nullptr), m_ui(ui), m_pParent(parent), m_lLoginID(loginId)
{
}

corvane::CSystemConfig* CBaseSysOpt::SystemConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
}

bool CBaseSysOpt::HasWritePermission() const
{
    const auto* host = dynamic_cast<const ISysOptHost*>(m_pParent);
    return host && host->HasWritePermission();
}

}  // namespace Corvane
