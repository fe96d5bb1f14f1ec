#include "ui/MainWindow/ToolDialogs/ResourceManagementStatusDialog.h"

#include <algorithm>
#include <vector>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableView.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/AbstractDeviceStatisticsStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "ui/MainWindow/ToolDialogs/ResourceManagementStatusModel.h"
#include "ui/MainWindow/ToolDialogs/ResourceStatus.h"
#include "ui_ResourceManagementStatusDialog.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitResourceManagementStatusResources()
{
    Q_INIT_RESOURCE(ResourceManagementStatusDialog);
}

namespace Corvane {
namespace {

const char kResourceStatusStyle[] =
    ":/Corvane/Qss/Qss/ResourceManagementStatusDialog/ResourceManagementStatusTable.qss";
constexpr int kResourceStatusColumnWidth = 250;
constexpr int kResourceStatusWidth = 790;
constexpr int kResourceStatusHeight = 660;
constexpr int kResourceStatusTallHeight = 685;
// The rows the device managers fill: encoding devices, storage servers, cloud devices.
constexpr std::size_t kResourceStatusDeviceRows = 3;
enum ResourceStatusRow
{
    kEncodingDeviceRow,
    kStorageServerRow,
    kCloudDeviceRow,
    kGroupRow,
    kCameraRow,
    kAlarmInputRow,
};

ResourceStatus ResourceStatusRowOf(const QString& name)
{
    return {name, QStringLiteral("0"), QStringLiteral("0")};
}

void SetResourceStatusCounts(ResourceStatus& row, std::uint64_t used, std::uint64_t total)
{
    row.strUsed = QString::number(used);
    row.strTotal = QString::number(total);
}

// The maker-device manager's records give the device rows, one each in order;
// a manager that counts fewer leaves the rest as they are.
void FillResourceStatusDeviceRows(corvane::IAbstractMarbDeviceManager& marb, ResourceStatus* rows)
{
    std::vector<corvane::AbstractDeviceStatisticsStruct> statistics;
    marb.GetDeviceStatistics(statistics);
    for (std::size_t i = 0; i < statistics.size() && i < kResourceStatusDeviceRows; ++i)
        SetResourceStatusCounts(rows[i], statistics[i].used, statistics[i].total);
}

}  // namespace

CResourceManagementStatusDialog::CResourceManagementStatusDialog(QWidget* parent)
    : CBaseDialog(parent), m_pUi(std::make_unique<Ui::ResourceManagementStatusDialog>())
{
    InitResourceManagementStatusResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Resources Overview"));
    SetCloseBtnVisible(true);
    setStyleSheet(CorvaGUIToolkit::CFile::ReadAll(QLatin1String(kResourceStatusStyle)));
    m_pModel = new CResourceManagementStatusModel(m_pUi->mResourceTable);
    CorvaGUIToolkit::CTableView* table = m_pUi->mResourceTable;
    table->setModel(m_pModel);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setFocusPolicy(Qt::NoFocus);
    for (int column = 0; column < 3; ++column)
        table->setColumnWidth(column, kResourceStatusColumnWidth);
}

CResourceManagementStatusDialog::~CResourceManagementStatusDialog() = default;

void CResourceManagementStatusDialog::InitResourceStatusTable()
{
    m_pModel->Clear();
    ResourceStatus rows[6] = {ResourceStatusRowOf(tr("Encoding Device")),
                              ResourceStatusRowOf(tr("Storage Server Management"))};
    setFixedSize(kResourceStatusWidth, kResourceStatusHeight);
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    corvane::IAbstractMarbDeviceManager* marb = controller ? controller->GetMarbDeviceManager() : nullptr;
    if (!marb) {
        TellInitializeFailed();
        return;
    }
    if (!marb->IsDeviceCountLimited())
        setFixedSize(kResourceStatusWidth, kResourceStatusTallHeight);
    rows[kCloudDeviceRow] = ResourceStatusRowOf(tr("%1 Device").arg(controller->GetSkyletTrans()));
    rows[kGroupRow] = ResourceStatusRowOf(tr("Group"));
    rows[kCameraRow] = ResourceStatusRowOf(tr("Camera"));
    rows[kAlarmInputRow] = ResourceStatusRowOf(tr("Alarm Input"));
    FillResourceStatusDeviceRows(*marb, rows);
    corvane::IAbstractSkyletManager* skylet = controller->GetSkyletManager();
    if (!skylet) {
        TellInitializeFailed();
        return;
    }

    std::vector<corvane::AbstractSkyletStruct> cloudDevices;
    skylet->GetAllSkyletStructs(cloudDevices);
    int cloudMaximum = 0;
    skylet->GetMaxSkyletDeviceCount(cloudMaximum);
    SetResourceStatusCounts(rows[kCloudDeviceRow], cloudDevices.size(), static_cast<std::uint64_t>(std::max(0, cloudMaximum)));

    const corvane::CCustomConfig* limits = Foundry::CSingleton<corvane::CCustomConfig>::Instance();
    const corvane::CGroupManager* groups = Foundry::CSingleton<corvane::CGroupManager>::Instance();
    rows[kStorageServerRow].strTotal = QString::number(limits->GetMaxCountOfSS());
    SetResourceStatusCounts(rows[kGroupRow], groups->GetCurrentGroupCount(), limits->GetMaxGroupCount());
    SetResourceStatusCounts(rows[kCameraRow], groups->GetCurrentCameraCount(), groups->GetMaxCameraCount());
    SetResourceStatusCounts(rows[kAlarmInputRow], groups->GetCurrentAlarmInputCount(),
                            limits->GetMaxAlarmInputCount());
    for (const ResourceStatus& row : rows)
        m_pModel->AddResourceModel(row);
    // A resource name longer than its column in the client's font widens the column rather than being cut.
    CorvaGUIToolkit::CTableView* table = m_pUi->mResourceTable;
    // Measured in the dialog's style sheet, which also gives the rows their height.
    table->ensurePolished();
    table->resizeColumnToContents(0);
    table->setColumnWidth(0, std::max(kResourceStatusColumnWidth, table->columnWidth(0)));
}

void CResourceManagementStatusDialog::TellInitializeFailed()
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Initialize data failed."), this, false,
                                                                         false, false);
}

}  // namespace Corvane
