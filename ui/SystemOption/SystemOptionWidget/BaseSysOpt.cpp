#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

#include <QCheckBox>
#include <QDir>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/ToolTip.h"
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

namespace Corvane {

void CBaseSysOpt::WrapToHeader(QCheckBox& box, const QWidget& header)
{
    constexpr int kIndicatorAndIndent = 80;
    box.setText(CorvaGUIToolkit::WrapText(box.font(), box.text(), header.width() - kIndicatorAndIndent));
}

QString CBaseSysOpt::ShownFile(const QString& file)
{
    return QDir::isAbsolutePath(file) ? file : CorvaGUIToolkit::GetTargetPathFile(file);
}

bool CBaseSysOpt::RefuseField(QWidget* field, const QString& text)
{
    field->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, field);
    return false;
}

}  // namespace Corvane
