#include "ui/RecordSchedule/DeviceManagementDialog.h"

#include <QGridLayout>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/MarbDevicePluginAPI.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/DeviceCategory.h"

namespace Corvane {

namespace {

Dataloom::CMarbDevicePluginAPI* PluginAPI()
{
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller ? controller->GetMarbDeviceManagerPluginAPI() : nullptr;
}

}  // namespace

CDeviceManagementDialog::CDeviceManagementDialog(QWidget* parent) : CBaseDialog(parent)
{
    QWidget* form = GetSetUpUiWidget();
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("UiDeviceManagementDialog"));
    form->resize(797, 613);
    auto* outer = new QGridLayout(form);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    m_pGridLayout = new QGridLayout;
    m_pGridLayout->setObjectName(QStringLiteral("m_pGridLayout"));
    outer->addLayout(m_pGridLayout, 0, 0);
}

CDeviceManagementDialog::~CDeviceManagementDialog()
{
    Dataloom::CMarbDevicePluginAPI* api = PluginAPI();
    if (!api || !m_pPluginView)
        return;
    // The view's widget is the plug-in's: it leaves the layout before the view goes.
    if (QWidget* widget = m_pPluginView->GetWidget())
        widget->setParent(nullptr);
    api->ReleaseDeviceView(m_pPluginView);
}

void CDeviceManagementDialog::Init()
{
    if (m_pPluginView)
        return;
    Dataloom::CMarbDevicePluginAPI* api = PluginAPI();
    if (!api)
        return;
    m_pPluginView = api->CreateDeviceView({static_cast<int>(corvane::Device::StorageServer)}, 1);
    if (!m_pPluginView)
        return;
    if (QWidget* widget = m_pPluginView->GetWidget())
        m_pGridLayout->addWidget(widget);
    m_pPluginView->StartView();
}

}  // namespace Corvane
