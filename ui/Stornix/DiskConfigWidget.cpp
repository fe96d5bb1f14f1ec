#include "ui/Stornix/DiskConfigWidget.h"

#include <optional>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include "CorvaGUIToolkit/PieChartView.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/UserPermission.h"
#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Stornix/DiskList.h"
#include "ui/Stornix/DiskWorker.h"

namespace Corvane {

namespace {

constexpr char kDiskPageLogger[] = "Stornix";
constexpr char kDiskStatusIcon[] = ":/CorvaGUIToolkit/Dialog/Images/Dialog/Info.png";
constexpr int kUsedColumn = 3;
constexpr int kFreeColumn = 4;
const int kDiskColumnWidths[] = {80, 100, 120, 120, 120, 120, 120};

QString FormText(const char* text)
{
    return QCoreApplication::translate("CDiskConfig", text);
}

void RecordedNotice(const QString& text, QWidget* page)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(text, page);
}

bool HoldsRight(UserPermission::Type right, QWidget* page)
{
    CPublicClientController* controller = PublicController();
    return controller && controller->CheckOtherOperRight(right, page, Dataloom::NoPrivilegeNotice);
}

// The recorder the page works on: the first of the maker's devices; none
// without a device manager or a device.
std::optional<int> RecorderLogin()
{
    corvane::IAbstractMarbDeviceManager* marb = corvane::CInterfaceSet::Instance()->GetIAbstractMarbDeviceManager();
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!marb)
        return std::nullopt;
    marb->GetAllAbstractDeviceStructs(devices);
    if (devices.empty())
        return std::nullopt;
    return devices.front().UserID;
}

}  // namespace

CDiskConfigWidget::CDiskConfigWidget(QWidget* parent, std::chrono::milliseconds pollInterval) : QFrame(parent)
{
    const std::optional<int> login = RecorderLogin();
    if (!login)
        return;  // an empty frame: there is no recorder to show
    m_iUserID = *login;
    SetUpForm();
    StartWorker(pollInterval);
    GetDeviceConfig_HDD(false);
    connect(m_pHDDFromatBtn, &QAbstractButton::clicked, this, &CDiskConfigWidget::FormatHDD);
    connect(m_pHDDTreeView, &QAbstractItemView::clicked, this, &CDiskConfigWidget::EnableHDDButton);
    m_pPieChartView = new CorvaGUIToolkit::CPieChartView(this);
    m_pGridLayout->addWidget(m_pPieChartView, 6, 0);
    m_pPieChartView->setModel(m_pHDDTreeView->model());
    connect(m_pHDDTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDiskConfigWidget::OnSelectionChanged);
}

CDiskConfigWidget::~CDiskConfigWidget()
{
    // The worker releases the handle of a format still running.
    m_workerThread.quit();
    m_workerThread.wait();
}

void CDiskConfigWidget::SetUpForm()
{
    setWindowTitle(FormText("CDiskConfig"));
    resize(677, 398);
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setSpacing(6);
    m_pGridLayout->setContentsMargins(11, 11, 11, 11);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    auto* titleRow = new QHBoxLayout(frame);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(5, 3, 5, 3);
    titleRow->addWidget(new QLabel(FormText("Disk List"), frame));
    titleRow->addStretch();
    m_pHDDFromatBtn = new CorvaGUIToolkit::CPushButton(frame);
    m_pHDDFromatBtn->setObjectName(QStringLiteral("m_pHDDFromatBtn"));
    m_pHDDFromatBtn->setText(FormText("Format"));
    m_pHDDFromatBtn->setFixedSize(90, 24);
    titleRow->addWidget(m_pHDDFromatBtn);
    m_pGridLayout->addWidget(frame, 0, 0);

    auto* hintRow = new QHBoxLayout();
    hintRow->setSpacing(6);
    auto* icon = new QLabel(this);
    icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    icon->setPixmap(QPixmap(QString::fromLatin1(kDiskStatusIcon)));
    hintRow->addWidget(icon);
    hintRow->addWidget(new QLabel(
        FormText("The minimal total space for recording should more than (Channel Number * 0.5) GB."), this));
    m_pGridLayout->addLayout(hintRow, 1, 0);

    m_pHDDTreeView = new CorvaGUIToolkit::CTableWidget(this);
    m_pHDDTreeView->setObjectName(QStringLiteral("m_pHDDTreeView"));
    m_pHDDTreeView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pHDDTreeView->SetHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacikty(MB)"), tr("Used Space(MB)"),
                                     tr("Free Space(MB)"), tr("Status"), tr("Type")});
    for (int column = 0; column < int(std::size(kDiskColumnWidths)); ++column)
        m_pHDDTreeView->setColumnWidth(column, kDiskColumnWidths[column]);
    m_pGridLayout->addWidget(m_pHDDTreeView, 2, 0);

    m_pLabelFormatHDDNo = new QLabel(this);
    m_pLabelFormatHDDNo->setObjectName(QStringLiteral("m_pLabelFormatHDDNo"));
    m_pLabelFormatHDDNo->setMinimumHeight(24);
    m_pGridLayout->addWidget(m_pLabelFormatHDDNo, 3, 0);

    auto* progressLabel = new QLabel(FormText("Progress:"), this);
    progressLabel->setMinimumHeight(24);
    progressLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    progressLabel->setStyleSheet(QStringLiteral("color: rgb(88, 166, 220);"));
    progressLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_pGridLayout->addWidget(progressLabel, 4, 0);

    m_pHDDProgressBar = new QProgressBar(this);
    m_pHDDProgressBar->setObjectName(QStringLiteral("m_pHDDProgressBar"));
    m_pHDDProgressBar->setValue(0);
    m_pHDDProgressBar->setTextVisible(false);
    m_pHDDProgressBar->setFormat(QStringLiteral("%p%"));
    m_pGridLayout->addWidget(m_pHDDProgressBar, 5, 0);
}

void CDiskConfigWidget::StartWorker(std::chrono::milliseconds pollInterval)
{
    m_pWorker = new CDiskWorker(m_iUserID, pollInterval);
    m_pWorker->moveToThread(&m_workerThread);
    connect(&m_workerThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    connect(m_pWorker, &CDiskWorker::SignalDisks, this, &CDiskConfigWidget::OnDisks);
    connect(m_pWorker, &CDiskWorker::SignalFormatProgress, this, &CDiskConfigWidget::OnFormatProgress);
    connect(m_pWorker, &CDiskWorker::SignalFormatEnded, this, &CDiskConfigWidget::OnFormatEnded);
    connect(m_pWorker, &CDiskWorker::SignalRebooted, this, &CDiskConfigWidget::OnRebooted);
    m_workerThread.start();
}

void CDiskConfigWidget::GetDeviceConfig_HDD(bool afterFormat)
{
    QMetaObject::invokeMethod(m_pWorker, [worker = m_pWorker, afterFormat] { worker->ReadDisks(afterFormat); });
}

void CDiskConfigWidget::OnDisks(const NVX_HDCFG& record, int result, bool afterFormat)
{
    if (result != 0 && !afterFormat) {
        RecordedNotice(tr("Failed to get disk information."), this);
        FOUNDRY_LOG_DEBUG(kDiskPageLogger, "Reading the disks failed: %d.", result);
        // The record keeps what it had; a count of 0 still disables Format.
    } else {
        m_struHDCfg = record;
        FOUNDRY_LOG_DEBUG(kDiskPageLogger, "The recorder reports %u disks.", unsigned(record.dwHDCount));
    }
    ShowDeviceInfo_HDD();
}

void CDiskConfigWidget::ShowDeviceInfo_HDD()
{
    if (m_struHDCfg.dwHDCount == 0) {
        m_pHDDFromatBtn->setEnabled(false);
        return;
    }
    m_pHDDTreeView->Clear();
    const std::vector<StornixDisks::DiskRow> rows = StornixDisks::DiskRows(m_struHDCfg);
    for (const StornixDisks::DiskRow& disk : rows) {
        const int row = m_pHDDTreeView->AddBottomLevelItem();
        m_pHDDTreeView->SetCheckState(row, 0, false);
        const QString cells[] = {
            StornixDisks::NumberText(disk.number), disk.drive, disk.capacity, disk.used, disk.free, disk.status, disk.type};
        for (int column = 0; column < int(std::size(cells)); ++column)
            m_pHDDTreeView->SetText(row, column, cells[column]);
        QAbstractItemModel* model = m_pHDDTreeView->model();
        model->setData(m_pHDDTreeView->GetIndex(row, kUsedColumn), QColor(QStringLiteral("#0000ff")),
                       CorvaGUIToolkit::CPieChartView::ColourRole);
        model->setData(m_pHDDTreeView->GetIndex(row, kFreeColumn), QColor(QStringLiteral("#ff00ff")),
                       CorvaGUIToolkit::CPieChartView::ColourRole);
        FOUNDRY_LOG_DEBUG(kDiskPageLogger, "Disk row %d shown.", row);
    }
}

int CDiskConfigWidget::GetHDDIndexByNo(int no) const
{
    if (no < 0)
        return -1;
    for (int i = 0; i < NVX_MAX_DISKNUM_V30; ++i) {
        if (m_struHDCfg.struHDInfo[i].iHDNo == no)
            return i;
    }
    return -1;
}

std::vector<int> CDiskConfigWidget::TickedDisks() const
{
    QStringList numbers;
    for (int row = 0; row < m_pHDDTreeView->TopLevelItemCount(); ++row) {
        if (m_pHDDTreeView->GetCheckState(row, 0) != Qt::Unchecked)
            numbers << m_pHDDTreeView->GetText(row, 0);
    }
    return StornixDisks::ChosenDisks(numbers);
}

void CDiskConfigWidget::FormatHDD()
{
    if (!HoldsRight(UserPermission::FormatDisk, this))
        return;
    bool anyTicked = false;
    for (int row = 0; row < m_pHDDTreeView->TopLevelItemCount() && !anyTicked; ++row)
        anyTicked = m_pHDDTreeView->GetCheckState(row, 0) != Qt::Unchecked;
    if (!anyTicked) {
        CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Please select one disk at least."), this,
                                                       QPixmap());
        return;
    }
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Format HDD"),
            tr("All data on the selected HDD will be erased. Are you sure you want to format selected HDD?"), this,
            QPixmap()) == 0)
        return;
    m_vecFormatHDDNo = TickedDisks();
    m_pHDDFromatBtn->setEnabled(false);
    setEnabled(false);
    // The call alone holds the disks it hands to the worker's thread: no copy
    // the GUI thread keeps shares their buffer.
    QMetaObject::invokeMethod(m_pWorker, [worker = m_pWorker,
                                          disks = QVector<int>(m_vecFormatHDDNo.begin(), m_vecFormatHDDNo.end())] {
        worker->Format(disks);
    });
}

void CDiskConfigWidget::OnFormatProgress(int disk, int position)
{
    m_pLabelFormatHDDNo->setText(tr("Formatting HDD ") + StornixDisks::NumberText(disk));
    m_pHDDProgressBar->setValue(position);
}

void CDiskConfigWidget::OnFormatEnded(bool refused, const QStringList& failed)
{
    setEnabled(true);
    m_pHDDFromatBtn->setEnabled(true);
    if (refused) {
        RecordedNotice(tr("No privilege to format HDD."), this);
        return;
    }
    if (failed.isEmpty()) {
        m_pLabelFormatHDDNo->setText(tr("Format Completed"));
        AskReboot();
    } else {
        GetDeviceConfig_HDD(true);
        FOUNDRY_LOG_DEBUG(kDiskPageLogger, "Format fail");
        RecordedNotice(StornixDisks::FailureSummary(failed), this);
    }
    m_pLabelFormatHDDNo->clear();
}

void CDiskConfigWidget::AskReboot()
{
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?"),
            this, QPixmap()) != 1)
        return;
    if (!HoldsRight(UserPermission::ShutdownReboot, this)) {
        CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(GetWindowTitle(), QObject::tr("No shutdown & reboot privilege."),
                                                      nullptr, QPixmap());
        return;
    }
    QMetaObject::invokeMethod(m_pWorker, [worker = m_pWorker] { worker->Reboot(); });
}

void CDiskConfigWidget::OnRebooted(bool ok)
{
    if (!ok) {
        RecordedNotice(tr("Reboot failed!"), this);
        return;
    }
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        QObject::tr("Reboot successful."), this, false, false, false);
    if (!m_vecFormatHDDNo.empty())
        GetDeviceConfig_HDD(true);
}

void CDiskConfigWidget::EnableHDDButton()
{
    m_pHDDFromatBtn->setEnabled(true);
}

void CDiskConfigWidget::OnSelectionChanged(const QItemSelection& /*selected*/, const QItemSelection& /*deselected*/)
{
    QModelIndexList cells;
    for (const QModelIndex& index : m_pHDDTreeView->selectionModel()->selectedIndexes()) {
        if (index.data(CorvaGUIToolkit::CPieChartView::ColourRole).isValid())
            cells << index;
    }
    m_pPieChartView->ReDrawChart(cells, false);
}

}  // namespace Corvane
