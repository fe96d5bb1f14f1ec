#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterDlg.h"

#include <QPushButton>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterCameraModel.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui_AlarmFilterDlg.h"

namespace Corvane {

namespace alarm_filter_dlg {

constexpr int kDialogWidth = 400;
constexpr int kDialogHeight = 450;
// The resource tree's own filters: rows of this client, not of third parties.
constexpr int kTreeFilterRole = 670;
constexpr int kTreeSecondaryFilterRole = 719;

}  // namespace alarm_filter_dlg

CAlarmFilterDlg::CAlarmFilterDlg(QWidget* parent, bool /*bFlag*/)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), ui(std::make_unique<Ui::AlarmFilterDlg>())
{
    ui->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Select Camera to Display"));
    setFixedSize(alarm_filter_dlg::kDialogWidth, alarm_filter_dlg::kDialogHeight);

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnAbouttoClose()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnAbouttoClose()));
    ui->m_pLocationViewWidget->SetView(ui->m_pTreeView);

    InitCameraTree();
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
    CheckAllCameras();
    TakeCheckedIDs();
}

CAlarmFilterDlg::~CAlarmFilterDlg() = default;

void CAlarmFilterDlg::InitCameraTree()
{
    m_pCameraModel = new CAlarmFilterCameraModel(ResourceTreeParam::GroupManager(), this);
    connect(m_pCameraModel, &CAlarmFilterCameraModel::SignalCameraRemoved, this, &CAlarmFilterDlg::OnCameraRemoved);
    connect(m_pCameraModel, &CAlarmFilterCameraModel::SignalCheckedCameraInserted, this,
            &CAlarmFilterDlg::OnCheckedCameraInserted);

    m_pProxyModel = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    m_pProxyModel->setDynamicSortFilter(true);
    m_pProxyModel->setFilterRole(alarm_filter_dlg::kTreeFilterRole);
    m_pProxyModel->setFilterRegExp(QStringLiteral("0"));
    m_pProxyModel->SetSecondaryFilterRole(alarm_filter_dlg::kTreeSecondaryFilterRole);
    m_pProxyModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    m_pProxyModel->setSourceModel(m_pCameraModel);
    ui->m_pTreeView->setModel(m_pProxyModel);
}

QVector<unsigned int> CAlarmFilterDlg::GetCheckedIDs() const
{
    return m_vecCheckedIDs;
}

bool CAlarmFilterDlg::IsCameraShown(unsigned int cameraID) const
{
    return m_vecCheckedIDs.contains(cameraID);
}

bool CAlarmFilterDlg::GetFaceContrastFailDisplay() const
{
    return m_bFaceContrastFailDisplay;
}

void CAlarmFilterDlg::SetFaceContrastCamAllDisplay()
{
    CheckAllCameras();
    TakeCheckedIDs();
}

void CAlarmFilterDlg::AboutToShow()
{
    m_listSavedChecks.clear();
    const QModelIndexList checked =
        m_pCameraModel->match(m_pCameraModel->index(0, 0), Qt::CheckStateRole, static_cast<int>(Qt::Checked), -1,
                              Qt::MatchExactly | Qt::MatchWrap | Qt::MatchRecursive);
    for (const QModelIndex& index : checked)
        m_listSavedChecks.append(QPersistentModelIndex(index));
}

void CAlarmFilterDlg::OnOKBtnClicked()
{
    TakeCheckedIDs();
    m_bFaceContrastFailDisplay = ui->m_pCheckBoxDisplay->isChecked();
    accept();
    OnAbouttoClose();
}

void CAlarmFilterDlg::OnAbouttoClose()
{
    ui->m_pLocationViewWidget->clear();
    const QObject* from = sender();
    if (from && (from == GetCloseBtn() || from == GetCancelBtn()))
        reject();
    ui->m_pCheckBoxDisplay->setChecked(m_bFaceContrastFailDisplay);
}

void CAlarmFilterDlg::reject()
{
    RestoreSavedChecks();
    ui->m_pLocationViewWidget->clear();
    ui->m_pCheckBoxDisplay->setChecked(m_bFaceContrastFailDisplay);
    CorvaGUIToolkit::CBaseDialogWithBottom::reject();
}

void CAlarmFilterDlg::CheckAllCameras()
{
    for (int row = 0; row < m_pCameraModel->rowCount(); ++row)
        m_pCameraModel->setData(m_pCameraModel->index(row, 0), static_cast<int>(Qt::Checked), Qt::CheckStateRole);
}

// The marks the answers were taken from are those a cancel must put back,
// also when the page did not ask for them before showing the dialog.
void CAlarmFilterDlg::TakeCheckedIDs()
{
    m_vecCheckedIDs.clear();
    m_pCameraModel->GetCheckedCameraIDs(m_vecCheckedIDs, QModelIndex());
    AboutToShow();
}

void CAlarmFilterDlg::RestoreSavedChecks()
{
    m_pCameraModel->ResetCheckState();
    for (const QPersistentModelIndex& index : qAsConst(m_listSavedChecks)) {
        if (index.isValid())
            m_pCameraModel->setData(index, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
    }
}

void CAlarmFilterDlg::OnCameraRemoved(unsigned int cameraID)
{
    m_vecCheckedIDs.removeAll(cameraID);
}

// A camera that comes checked is shown from now on, and a cancel keeps its mark.
void CAlarmFilterDlg::OnCheckedCameraInserted(const QModelIndex& row)
{
    const unsigned int cameraID = row.data(CorvaGUIToolkit::CameraIDRole).toUInt();
    if (!m_vecCheckedIDs.contains(cameraID))
        m_vecCheckedIDs.append(cameraID);
    m_listSavedChecks.append(QPersistentModelIndex(row));
}

}  // namespace Corvane
