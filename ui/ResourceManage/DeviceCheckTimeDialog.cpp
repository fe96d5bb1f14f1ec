#include "ui/ResourceManage/DeviceCheckTimeDialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/controller/Device/DeviceInteroperate.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/ResourceManage/DeviceListComboModel.h"
#include "ui/ResourceManage/DeviceManager.h"

namespace device_check_time_dialog {

// The rows the maker-device model gives its devices.
bool IsMakerDevice(unsigned int kind)
{
    return kind == Dataloom::MarbDeviceNode || kind == Dataloom::AccessControlDeviceNode ||
           kind == Dataloom::MatrixDeviceNode;
}

}  // namespace device_check_time_dialog

using device_check_time_dialog::IsMakerDevice;

CDeviceCheckTimeDialog::CDeviceCheckTimeDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetTitle(tr("Batch SyncTime"));
    setFixedSize(600, 500);
    setAttribute(Qt::WA_QuitOnClose, false);
    SetCloseBtnVisible(true);

    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("DeviceCheckTimeUi"));
    auto* outer = new QGridLayout(form);
    outer->setObjectName(QStringLiteral("gridLayout"));
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setVerticalSpacing(2);
    auto* widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QStringLiteral(
        "QWidget#widget{border-image:url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) 34 5 16 5;"
        "border-width:34 5 16 5;}"));
    outer->addWidget(widget, 0, 0);
    auto* grid = new QGridLayout(widget);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(9, 0, grid->contentsMargins().right(), grid->contentsMargins().bottom());
    auto* label = new QLabel(tr("Select the devices you want to check time(Based on local time)"), widget);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedHeight(34);
    grid->addWidget(label, 0, 0);
    auto* view = new CorvaGUIToolkit::CTableView(widget);
    view->setObjectName(QStringLiteral("pDeviceView"));
    grid->addWidget(view, 1, 0);
    SetContentWnd(form);

    m_pModel = new CDeviceListComboModel(this);
    view->setModel(m_pModel);
    view->setColumnWidth(0, 200);
    view->setColumnWidth(1, 150);
    view->header()->setStretchLastSection(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnDeviceCheckTime()));
}

void CDeviceCheckTimeDialog::OnDeviceCheckTime()
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller)
        return;
    const QModelIndexList ticked = m_pModel->match(m_pModel->index(0, 0), Qt::CheckStateRole, int(Qt::Checked), -1,
                                                   Qt::MatchExactly);
    std::vector<corvane::IAbstractMarbDevice*> devices;
    for (const QModelIndex& row : ticked) {
        const QVariant guid = row.data(CorvaGUIToolkit::DeviceGUIDRole);
        const QVariant kind = row.data(CorvaGUIToolkit::NodeKindRole);
        if (!guid.isValid() || !kind.isValid() || !IsMakerDevice(kind.toUInt()))
            continue;
        if (corvane::IAbstractMarbDevice* device = controller->GetIDeviceByGUID(guid.toString().toStdString()))
            devices.push_back(device);
    }
    if (devices.empty())
        return;
    QStringList failed;
    for (const corvane::IAbstractMarbDevice* device : devices) {
        if (!CorvaPlayWindow::DeviceInteroperate::CheckDeviceTime(device->GetDeviceGUID())) {
            failed << CorvaGUIToolkit::ConvertToUnicode(device->GetDeviceName());
            continue;
        }
        corvane::CameraStruct camera;
        camera.PluginID = device->GetPluginID();
        camera.DeviceName = device->GetDeviceName();
        camera.DeviceCategory = device->GetDeviceCategory();
        controller->WriteLiveViewLog(CDeviceManager::kClockSetLogType, camera);
    }
    const QString text = failed.isEmpty() ? tr("Device synchronization success.")
                                          : failed.join(QStringLiteral(", ")) + QLatin1Char(' ') +
                                                tr("device synchronization failed.");
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
        text, parentWidget() ? parentWidget()->window() : nullptr);
    accept();
}
