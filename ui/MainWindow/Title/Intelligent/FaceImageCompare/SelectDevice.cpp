#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/SelectDevice.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/DeviceCombinationModel.h"

namespace {

// Encoding and decoding devices, alarm hosts, transcoders, intrusion panels.
constexpr char kComparingCategories[] = "^0$|^1$|^101$|^8$|^104$";

}  // namespace

void Ui_CSelectDevice::setupUi(QWidget* content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("CSelectDevice"));
    content->resize(248, 243);
    gridLayout = new QGridLayout(content);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    pServerWidget = new QWidget(content);
    pServerWidget->setObjectName(QStringLiteral("pServerWidget"));
    pServerWidget->setMaximumHeight(500);
    pServerWidget->setStyleSheet(QStringLiteral(
        "QWidget#pServerWidget{border-image:url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) 34 5 16 5;"
        "border-width:34 5 16 5;}"));
    gridLayout_7 = new QGridLayout(pServerWidget);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    gridLayout_7->setSpacing(6);
    gridLayout_7->setVerticalSpacing(2);
    gridLayout_7->setContentsMargins(0, 0, 0, 0);
    label_2 = new QLabel(pServerWidget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedHeight(34);
    label_2->setStyleSheet(QStringLiteral("padding:5px;"));
    gridLayout_7->addWidget(label_2, 0, 0);
    m_pLocationViewWidget = new CorvaGUIToolkit::CLocationViewWidget(pServerWidget);
    m_pLocationViewWidget->setObjectName(QStringLiteral("m_pLocationViewWidget"));
    m_pLocationViewWidget->setFixedHeight(23);
    gridLayout_7->addWidget(m_pLocationViewWidget, 1, 0);
    m_pServerView = new CorvaGUIToolkit::CTreeView(pServerWidget);
    m_pServerView->setObjectName(QStringLiteral("m_pServerView"));
    m_pServerView->setStyleSheet(QStringLiteral("height:28px;"));
    gridLayout_7->addWidget(m_pServerView, 2, 0);
    gridLayout->addWidget(pServerWidget, 0, 0);
    retranslateUi(content);
}

void Ui_CSelectDevice::retranslateUi(QWidget* content)
{
    content->setWindowTitle(QCoreApplication::translate("CSelectDevice", "CSelectDevice"));
    label_2->setText(QCoreApplication::translate("CSelectDevice", "Device Group"));
}

CSelectDevice::CSelectDevice(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    ui.setupUi(GetSetUpUiWidget());
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetConfirmBtnVisible(true);
    SetCloseBtnVisible(true);
    SetCancelBtnVisible(false);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()), Qt::AutoConnection);
    BuildDeviceTree();
}

CSelectDevice::~CSelectDevice() = default;

void CSelectDevice::BuildDeviceTree()
{
    Dataloom::MarbDeviceNodeParam ownDevices;
    ownDevices.bWithOffline = 1;
    auto* devices = new CDeviceCombinationModel(this, true, false, false, false, true, ownDevices, true,
                                                         Dataloom::FerrantDeviceParam());
    auto* filter = new CorvaGUIToolkit::CSortFilterModel(this);
    filter->setDynamicSortFilter(true);
    filter->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOwnText);
    filter->setFilterRole(Dataloom::DeviceCategoryRole);
    filter->setFilterRegExp(QRegExp(QLatin1String(kComparingCategories)));
    filter->setSourceModel(devices);
    ui.m_pServerView->setModel(filter);
    ui.m_pServerView->setHeaderHidden(true);
    ui.m_pServerView->expand(filter->index(0, 0));
    ui.m_pLocationViewWidget->SetView(ui.m_pServerView);
}

void CSelectDevice::OnApplyBtn()
{
    const QModelIndex current = ui.m_pServerView->currentIndex();
    if (!current.isValid() || !ui.m_pServerView->model()) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please select a device."), this, false, false, false);
        return;
    }
    CPublicClientController* controller = Corvane::PublicController();
    const std::string guid = current.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    corvane::IAbstractDevice* device = controller && !guid.empty() ? controller->GetIDeviceByGUID(guid) : nullptr;
    if (!device)
        return;
    m_pDevice = device;
    close();
}
