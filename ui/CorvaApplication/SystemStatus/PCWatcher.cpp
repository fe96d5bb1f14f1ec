#include "ui/CorvaApplication/SystemStatus/PCWatcher.h"

#include "ui_PCWatcher.h"

CPCWatcher::CPCWatcher(QWidget* parent) : QFrame(parent, Qt::ToolTip), m_pUi(std::make_unique<Ui::CPCWatcher>())
{
    m_pUi->setupUi(this);
}

CPCWatcher::~CPCWatcher() = default;

void CPCWatcher::SetUsage(int usage)
{
    const QString text = QString::asprintf("%3d %%", usage);
    m_pUi->pLblGraphic->SetUsage(usage);
    m_pUi->pLblCurve->SetUsage(usage);
    m_pUi->pLblValue->setText(text);
}

void CPCWatcher::SetTitle(const QString& title)
{
    m_pUi->pInfo->setText(title);
}
