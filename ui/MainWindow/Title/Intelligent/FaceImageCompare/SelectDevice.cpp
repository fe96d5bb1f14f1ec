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
    ShowFaceDeviceTree(this, ui.m_pServerView, ui.m_pLocationViewWidget);
}

CSelectDevice::~CSelectDevice() = default;

void ShowFaceDeviceTree(QObject* owner, CorvaGUIToolkit::CTreeView* view, CorvaGUIToolkit::CLocationViewWidget* location)
{
    Dataloom::MarbDeviceNodeParam ownDevices;
    ownDevices.bWithOffline = 1;
    auto* devices = new CDeviceCombinationModel(owner, true, false, false, false, true, ownDevices, true,
                                                Dataloom::FerrantDeviceParam());
    auto* filter = new CorvaGUIToolkit::CSortFilterModel(owner);
    filter->setDynamicSortFilter(true);
    filter->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOwnText);
    filter->setFilterRole(Dataloom::DeviceCategoryRole);
    filter->setFilterRegExp(QRegExp(QLatin1String(kComparingCategories)));
    filter->setSourceModel(devices);
    view->setModel(filter);
    view->setHeaderHidden(true);
    view->expand(filter->index(0, 0));
    location->SetView(view);
}

corvane::IAbstractDevice* CurrentFaceDevice(const CorvaGUIToolkit::CTreeView* view, std::string& guid,
                                            int& category)
{
    const QModelIndex current = view->currentIndex();
    guid = current.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    category = static_cast<int>(current.data(Dataloom::DeviceCategoryRole).toUInt());
    CPublicClientController* controller = Corvane::PublicController();
    return controller && !guid.empty() ? controller->GetIDeviceByGUID(guid) : nullptr;
}

void CSelectDevice::OnApplyBtn()
{
    if (!ui.m_pServerView->currentIndex().isValid() || !ui.m_pServerView->model()) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please select a device."), this, false, false, false);
        return;
    }
    std::string guid;
    int category = 0;
    corvane::IAbstractDevice* device = CurrentFaceDevice(ui.m_pServerView, guid, category);
    if (!device)
        return;
    m_pDevice = device;
    close();
}
