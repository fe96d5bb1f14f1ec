#include "ui/CorvaApplication/SystemStatus/SystemStatusWidget.h"

#include "ui_SystemStatusWidget.h"

CSystemStatusWidget::CSystemStatusWidget(QWidget* parent, bool graphic)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CSystemStatusWidget>())
{
    m_pUi->setupUi(this);
    OpenGraphicStatus(graphic);
}

CSystemStatusWidget::~CSystemStatusWidget() = default;

void CSystemStatusWidget::OpenGraphicStatus(bool graphic)
{
    m_pUi->pNetStatus->OpenGraphicStyle(graphic);
    m_pUi->pCPUStatus->OpenGraphicStyle(graphic);
    m_pUi->pMemStatus->OpenGraphicStyle(graphic);
}
