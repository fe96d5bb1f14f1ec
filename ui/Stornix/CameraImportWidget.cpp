#include "ui/Stornix/CameraImportWidget.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>
#include <QtDebug>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/FilterLineEdit.h"
#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PageInfo.h"
#include "CorvaGUIToolkit/PicFrameList.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/RecorderRecords.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/ChanChangeInfoEvent.h"
#include "logical/PublicInterface/ChanStatusChangeInfoEvent.h"
#include "logical/PublicInterface/CommunicationManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/SetIPCParaSuccInfoEvent.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/Stornix/AddChannelThread.h"
#include "ui/Stornix/CameraImportColumns.h"
#include "ui/Stornix/ChannelLists.h"
#include "ui/Stornix/ChannelThumbnails.h"
#include "ui/Stornix/IPChannelTable.h"
#include "ui/Stornix/RecordText.h"
#include "ui/Stornix/StornixResources.h"

namespace camera_import_widget {

using namespace camera_import;

constexpr char kLogger[] = "Stornix";
constexpr int kSearchValidatorKind = 32;
constexpr int kStateSet = 1;
constexpr int kStateDeleted = 2;
constexpr int kStateNone = 3;

CorvaGUIToolkit::CPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QSize& size,
                                         const char* icon)
{
    auto* button = new CorvaGUIToolkit::CPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setFixedSize(size);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(24, 24));
    return button;
}

QString QObjectText(const char* source)
{
    return QCoreApplication::translate("QObject", source);
}

QString FullIp(const QString& ip)
{
    return CorvaGUIToolkit::ParseIp4(ip) || CorvaGUIToolkit::ParseIpv6(ip) ? CorvaGUIToolkit::IPToFullString(ip) : ip;
}

}  // namespace camera_import_widget

namespace Corvane {

using namespace camera_import;
using namespace camera_import_widget;

CCameraImportWidget::CCameraImportWidget(QWidget* parent) : CCameraImportWidget(parent, Options{}) {}

CCameraImportWidget::CCameraImportWidget(QWidget* parent, const Options& options) : QFrame(parent)
{
    InitStornixResources();
    StornixTable::RegisterChannelLists();
    SetUpForm();
    m_pThumbnails = new CChannelThumbnails(m_pFramePicList, this);
    m_pLoadWorker = new CChannelLoadWorker;
    if (options.loadOnWorkerThread) {
        m_pLoadWorker->moveToThread(&m_loadThread);
        m_loadThread.setObjectName(QStringLiteral("StornixChannelLoad"));
        m_loadThread.start();
    }
    connect(m_pLoadWorker, &CChannelLoadWorker::SignalLoaded, this, &CCameraImportWidget::OnLoaded,
            Qt::QueuedConnection);
    m_pWaitBoundTimer = new QTimer(this);
    m_pWaitBoundTimer->setObjectName(QStringLiteral("m_pWaitBoundTimer"));
    m_pWaitBoundTimer->setSingleShot(true);
    m_pWaitBoundTimer->setInterval(int(options.waitBound.count()));
    connect(m_pWaitBoundTimer, &QTimer::timeout, this, &CCameraImportWidget::OnWaitBoundElapsed);
    InitFrame();
    m_pThumbnails->PicFrameList()->ShowPage(1);
    connect(m_pPageInfo, &CorvaGUIToolkit::CPageInfo::SignalShowPage, this, &CCameraImportWidget::OnShowPage,
            Qt::QueuedConnection);
    connect(m_pThumbnails->PicFrameList(), &CorvaGUIToolkit::CPicFrameList::SignalPicFrameSelected, this,
            [this](unsigned, bool) { OnUpdate(); });
    connect(m_pThumbnails->PicFrameList(), &CorvaGUIToolkit::CPicFrameList::SignalSetPageInfo, this,
            &CCameraImportWidget::OnSetPageInfo);
    connect(m_pSearchEdit, &CorvaGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
            &CCameraImportWidget::OnSearchChannel);
    connect(m_pAddBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnAddBtnClicked);
    connect(m_pRemoveBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnRemoveBtnClicked);
    connect(m_pModifyBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnModifyBtnClicked);
    connect(m_pTreeView, &QAbstractItemView::doubleClicked, this, &CCameraImportWidget::OnDoubleClicked);
    connect(btnImportFromTessel, &QPushButton::clicked, this, &CCameraImportWidget::ImportCameraFromTessel);
    connect(m_pConfigBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnConfigBtnClicked);
    connect(m_pShowModeBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnChangeShowMode);
    connect(m_pRefreshBtn, &QPushButton::clicked, this, &CCameraImportWidget::OnRefresh);
    ConnectRecorder();
    m_pSearchEdit->setValidator(new CorvaGUIToolkit::CRegExpValidator(kSearchValidatorKind, m_pSearchEdit));
    m_pSearchEdit->setPlaceholderText(tr("Filter"));
    OnUpdate();
}

CCameraImportWidget::~CCameraImportWidget()
{
    // The thread ends after the load it runs; the worker goes once nothing can call it.
    m_loadThread.quit();
    m_loadThread.wait();
    delete m_pLoadWorker;
}

void CCameraImportWidget::SetUpForm()
{
    setObjectName(QStringLiteral("CCameraManageClass"));
    resize(830, 577);
    gridLayout = new QGridLayout(this);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(-1, -1, 1, 0);
    m_pAddBtn = MakeButton(this, "m_pAddBtn", tr("Add"), QSize(90, 24), ":/Corvane/Stornix/Images/Stornix/ToolBtnAdd.png");
    m_pModifyBtn = MakeButton(this, "m_pModifyBtn", tr("Modify"), QSize(90, 24), ":/Corvane/Stornix/Images/Stornix/Modify.png");
    m_pRemoveBtn = MakeButton(this, "m_pRemoveBtn", tr("Remove"), QSize(90, 24), ":/Corvane/Stornix/Images/Stornix/Remove.png");
    m_pConfigBtn = MakeButton(this, "m_pConfigBtn", tr("Config"), QSize(160, 24), ":/Corvane/Stornix/Images/Stornix/Config.png");
    btnImportFromTessel = MakeButton(this, "btnImportFromTessel", QString(), QSize(24, 24),
                                     ":/Corvane/Icon/Images/Public/Icon/DataImport.png");
    btnImportFromTessel->setToolTip(tr("Import Camera from Tessel."));
    m_pRefreshBtn = MakeButton(this, "m_pRefreshBtn", QString(), QSize(24, 24), ":/Corvane/Icon/Images/Public/Icon/Fresh.png");
    m_pRefreshBtn->setToolTip(tr("Refresh"));
    m_pShowModeBtn = MakeButton(this, "m_pShowModeBtn", QString(), QSize(24, 24),
                                ":/Corvane/Icon/Images/Public/Icon/Previews.png");
    m_pShowModeBtn->setToolTip(tr("Thumbnails"));
    m_pSearchEdit = new CorvaGUIToolkit::CFilterLineEdit(this);
    m_pSearchEdit->setObjectName(QStringLiteral("m_pSearchEdit"));
    m_pSearchEdit->setFixedSize(150, 24);
    m_pSearchEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{border-image:url(:/Corvane/LineEdit/Images/Public/Control/LineEdit/SearchEdit.png) 2 2 2 3;"
        "border-width:2px 2px 2px 3px;}"
        "QLineEdit:hover{border-image:url(:/Corvane/LineEdit/Images/Public/Control/LineEdit/SearchEditHover.png) 2 2 2 3;"
        "border-width:2px 2px 2px 3px;}"
        "QLineEdit:disabled{border-image:url(:/Corvane/LineEdit/Images/Public/Control/LineEdit/SearchEditDisable.png) "
        "2 2 2 3;border-width:2px 2px 2px 3px;}"));
    for (QWidget* tool : std::initializer_list<QWidget*>{m_pAddBtn, m_pModifyBtn, m_pRemoveBtn, m_pConfigBtn,
                                                         btnImportFromTessel, m_pRefreshBtn, m_pShowModeBtn})
        horizontalLayout->addWidget(tool);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(m_pSearchEdit);
    gridLayout->addLayout(horizontalLayout, 0, 0);

    m_pStackWidget = new QStackedWidget(this);
    m_pStackWidget->setObjectName(QStringLiteral("m_pStackWidget"));
    auto* tablePage = new QWidget(m_pStackWidget);
    auto* tableLayout = new QGridLayout(tablePage);
    tableLayout->setSpacing(0);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_pTreeView = new CorvaGUIToolkit::CTableView(tablePage);
    m_pTreeView->setObjectName(QStringLiteral("m_pTreeView"));
    tableLayout->addWidget(m_pTreeView, 0, 0);
    auto* picturePage = new QWidget(m_pStackWidget);
    auto* pictureLayout = new QGridLayout(picturePage);
    pictureLayout->setSpacing(0);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    m_pFramePicList = new QFrame(picturePage);
    m_pFramePicList->setObjectName(QStringLiteral("m_pFramePicList"));
    m_pFramePicList->setFrameShape(QFrame::NoFrame);
    m_pFramePicList->setLineWidth(0);
    m_pPageInfo = new CorvaGUIToolkit::CPageInfo(picturePage);
    m_pPageInfo->setObjectName(QStringLiteral("m_pPageInfo"));
    m_pPageInfo->setMinimumHeight(30);
    pictureLayout->addWidget(m_pFramePicList, 0, 0);
    pictureLayout->addWidget(m_pPageInfo, 1, 0);
    m_pStackWidget->addWidget(tablePage);
    m_pStackWidget->addWidget(picturePage);
    m_pStackWidget->setCurrentIndex(0);
    gridLayout->addWidget(m_pStackWidget, 1, 0);
}

void CCameraImportWidget::SetUpTable()
{
    m_pChannelModel = std::make_unique<QStandardItemModel>(0, ColumnCount);
    const QStringList headers{tr("Index"), tr("Nick Name"), tr("Device Channel No."), tr("IP"), tr("Port")};
    m_pChannelModel->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < ColumnCount; ++column)
        m_pChannelModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                       Qt::TextAlignmentRole);
    m_pFilterModel = new QSortFilterProxyModel(this);
    m_pFilterModel->setSourceModel(m_pChannelModel.get());
    m_pFilterModel->setFilterKeyColumn(IpColumn);
    m_pTreeView->setSortingEnabled(false);
    m_pTreeView->setModel(m_pFilterModel);
    m_pTreeView->style()->polish(m_pTreeView);
    const int widths[] = {100, 120, 150, 150};
    for (int column = 0; column < 4; ++column)
        m_pTreeView->setColumnWidth(column, widths[column]);
    m_pTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_pTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CCameraImportWidget::OnSelectionChanged);
    // Config follows the current row, which moves after the selection does.
    connect(m_pTreeView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CCameraImportWidget::OnUpdate);
}

void CCameraImportWidget::ConnectRecorder()
{
    // Queued: a change written on this thread tells its notices inside the write,
    // before the wait they end has begun.
    CCommunicationManager* manager = CorvaGUIToolkit::CObjectSingleton<CCommunicationManager>::ExistingInstance();
    if (!manager)
        return;
    connect(manager, &CCommunicationManager::SignalChanChangeInfoEvent, this,
            &CCameraImportWidget::OnChanChangeInfoEvent, Qt::QueuedConnection);
    connect(manager, &CCommunicationManager::SignalSetIPCParaSuccInfoEvent, this,
            &CCameraImportWidget::OnSetIPCParaSuccInfoEvent, Qt::QueuedConnection);
    connect(manager, &CCommunicationManager::SignalChanNotOnlineInfoEvent, this,
            &CCameraImportWidget::OnChanNotOnlineInfoEvent, Qt::QueuedConnection);
}

void CCameraImportWidget::InitFrame()
{
    m_iUserID = StornixTable::RecorderLogin();
    if (m_iUserID < 0)
        return;
    if (!m_pChannelModel)
        SetUpTable();
    ++m_iPendingLoads;
    QMetaObject::invokeMethod(m_pLoadWorker, "Load", Qt::QueuedConnection, Q_ARG(int, m_iUserID));
    OnUpdate();
}

void CCameraImportWidget::OnLoaded(const StornixTable::ChannelLoadPtr& load)
{
    // Only the last load asked for counts: an earlier answer may predate a change.
    if (--m_iPendingLoads > 0)
        return;
    ClearRows();
    if (!load->record) {
        m_pIpParaCfg.reset();
        Notify(QObjectText("Get Stornix Configuration information failed."), nullptr);
    } else {
        m_pIpParaCfg = std::make_unique<tagNVX_IPPARACFG_V40>(*load->record);
        m_pThumbnails->SetRefreshing(m_bRefreshing);
        for (const StornixTable::ChannelRow& row : load->rows)
            InsertChannelItem(row.name, row.ip, row.port, row.deviceChannel, row.channelNo, -1);
        m_pThumbnails->SetRefreshing(false);
    }
    m_bRefreshing = false;
    if (m_pFilterModel->rowCount() > 0)
        m_pTreeView->setCurrentIndex(m_pFilterModel->index(0, 0));
    UpdateRefreshAndImport();
    OnUpdate();
}

void CCameraImportWidget::ClearRows()
{
    if (m_pChannelModel)
        m_pChannelModel->removeRows(0, m_pChannelModel->rowCount());
}

void CCameraImportWidget::InsertChannelItem(const QString& name, const QString& ip, int port, int deviceChannel,
                                            int channelNo, int row)
{
    if (!m_pChannelModel)
        return;
    const int count = m_pChannelModel->rowCount();
    const int target = row != -1 && row >= 0 && row <= count ? row : count;
    QList<QStandardItem*> items;
    items << new QStandardItem(QString::number(target + 1)) << new QStandardItem(name)
          << new QStandardItem(QString::number(deviceChannel)) << new QStandardItem(ip)
          << new QStandardItem(QString::number(port));
    items[IndexColumn]->setData(channelNo, kChannelNoRole);
    items[IpColumn]->setData(FullIp(ip), kFullIpRole);
    for (QStandardItem* item : items)
        item->setEditable(false);
    m_pChannelModel->insertRow(target, items);
    if (row != -1)
        RenumberFrom(0);
    m_pThumbnails->MatchChannel({unsigned(channelNo), name, ip, QString::number(deviceChannel)});
}

void CCameraImportWidget::RenumberFrom(int row)
{
    for (int r = std::max(row, 0); r < m_pChannelModel->rowCount(); ++r)
        m_pChannelModel->item(r, IndexColumn)->setText(QString::number(r + 1));
}

int CCameraImportWidget::ChannelNoOfRow(int row) const
{
    return m_pChannelModel->item(row, IndexColumn)->data(kChannelNoRole).toInt();
}

int CCameraImportWidget::RowOfChannel(int channelNo) const
{
    for (int row = 0; m_pChannelModel && row < m_pChannelModel->rowCount(); ++row) {
        if (ChannelNoOfRow(row) == channelNo)
            return row;
    }
    return -1;
}

QList<StornixTable::ChannelRow> CCameraImportWidget::Rows() const
{
    QList<StornixTable::ChannelRow> rows;
    for (int row = 0; m_pChannelModel && row < m_pChannelModel->rowCount(); ++row) {
        StornixTable::ChannelRow channel;
        channel.channelNo = ChannelNoOfRow(row);
        channel.name = m_pChannelModel->item(row, NameColumn)->text();
        channel.deviceChannel = m_pChannelModel->item(row, DeviceChannelColumn)->text().toInt();
        channel.ip = m_pChannelModel->item(row, IpColumn)->text();
        channel.port = m_pChannelModel->item(row, PortColumn)->text().toInt();
        rows.append(channel);
    }
    return rows;
}

bool CCameraImportWidget::IsThumbnailMode() const
{
    return m_pStackWidget->currentIndex() == 1;
}

int CCameraImportWidget::SelectedCount() const
{
    if (IsThumbnailMode())
        return m_pThumbnails->PicFrameList()->GetSelectedPicCount();
    return m_pTreeView->selectionModel() ? m_pTreeView->selectionModel()->selectedRows().size() : 0;
}

void CCameraImportWidget::UpdateRefreshAndImport()
{
    const bool rows = m_pChannelModel && m_pChannelModel->rowCount() > 0;
    m_pRefreshBtn->setEnabled(rows && !IsLoading());
    btnImportFromTessel->setVisible(m_pChannelModel && !rows);
    btnImportFromTessel->setEnabled(!m_pLateAdd);
}

void CCameraImportWidget::OnUpdate()
{
    const int selected = SelectedCount();
    if (m_pChannelModel)
        UpdateRefreshAndImport();
    CPublicClientController* controller = Controller();
    const bool mayEdit = controller && controller->CheckOtherOperRight(UserPermission::GroupManage, this,
                                                                       Dataloom::NoPrivilegeSilent);
    // While a load or an add's write is out the page's copy may be older
    // than the recorder's table.
    const bool ready = mayEdit && !IsLoading() && m_pIpParaCfg && !m_pLateAdd;
    m_pAddBtn->setEnabled(ready);
    m_pRemoveBtn->setEnabled(ready && selected != 0);
    m_pModifyBtn->setEnabled(ready && selected == 1);
    m_pConfigBtn->setEnabled(ready && selected == 1 && ConfigAllowed());
}

// The remote configuration needs the configuration right on the channel's
// device, when the client knows the channel as one of its cameras.
bool CCameraImportWidget::ConfigAllowed() const
{
    int row = -1;
    unsigned slot = unsigned(-1);
    GetCurrentChannel(row, slot);
    CPublicClientController* controller = Controller();
    if (row < 0 || !controller)
        return true;
    corvane::ICamera* camera = controller->GetICameraByID(unsigned(ChannelNoOfRow(row)));
    if (!camera)
        return true;
    const corvane::CameraStruct record = camera->ToStruct();
    return controller->CheckServerOperRight(UserPermission::DeviceParamConfig, record.PluginID, record.DeviceGUID,
                                            record.DeviceCategory, record.DeviceName,
                                            const_cast<CCameraImportWidget*>(this), Dataloom::NoPrivilegeSilent);
}

void CCameraImportWidget::GetCurrentChannel(int& row, unsigned int& slot) const
{
    if (!m_pChannelModel)
        return;
    if (!IsThumbnailMode()) {
        const QModelIndex current = m_pFilterModel->mapToSource(m_pTreeView->currentIndex());
        if (!current.isValid())
            return;
        row = current.row();
        slot = unsigned(ChannelNoOfRow(row) - 1);
        return;
    }
    const QList<unsigned> pictures = m_pThumbnails->PicFrameList()->GetSelectedPics();
    if (pictures.size() != 1 || !m_pThumbnails->PicFrameList()->IsContain(pictures.front()))
        return;
    slot = m_pThumbnails->ChannelOf(pictures.front()) - 1;
    const int found = RowOfChannel(int(slot) + 1);
    if (found >= 0)
        row = found;
}

void CCameraImportWidget::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    OnUpdate();
}

void CCameraImportWidget::OnSearchChannel(const QString& strText)
{
    if (!m_pFilterModel)
        return;
    m_pFilterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pFilterModel->setFilterFixedString(strText.trimmed());
    m_pTreeView->setCurrentIndex(m_pFilterModel->index(0, 0));
    OnUpdate();
}

void CCameraImportWidget::OnSortTable(int iColumn)
{
    if (m_pFilterModel)
        m_pFilterModel->setSortRole(iColumn == camera_import::IpColumn ? camera_import::kFullIpRole : Qt::DisplayRole);
}

void CCameraImportWidget::OnRefresh()
{
    if (IsThumbnailMode()) {
        QList<ChannelThumbnailRow> rows;
        for (const StornixTable::ChannelRow& row : Rows())
            rows.append({unsigned(row.channelNo), row.name, row.ip, QString::number(row.deviceChannel)});
        m_pThumbnails->Refresh(rows);
        return;
    }
    m_bRefreshing = true;
    InitFrame();
}

void CCameraImportWidget::OnChangeShowMode()
{
    if (IsThumbnailMode()) {
        m_pSearchEdit->show();
        m_pThumbnails->HideThumbnails();
        m_pShowModeBtn->setIcon(QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Previews.png")));
        m_pShowModeBtn->setToolTip(tr("Thumbnails"));
        m_pStackWidget->setCurrentIndex(0);
    } else {
        m_pSearchEdit->hide();
        m_pThumbnails->ShowThumbnails();
        m_pShowModeBtn->setIcon(QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/List.png")));
        m_pShowModeBtn->setToolTip(tr("List"));
        m_pStackWidget->setCurrentIndex(1);
        m_pPageInfo->ShowSelectedPage(1);
    }
    OnUpdate();
}

void CCameraImportWidget::OnSetPageInfo(unsigned int uiTotalPageNum, unsigned int uiCurPage)
{
    m_pPageInfo->SetPageInfo(uiTotalPageNum);
    m_pPageInfo->ShowSelectedPage(uiCurPage);
}

void CCameraImportWidget::OnShowPage(unsigned int uPage)
{
    m_pThumbnails->PicFrameList()->OnShowPage(uPage);
    OnUpdate();
}

void CCameraImportWidget::Notify(const QString& text, QWidget* parent) const
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

void CCameraImportWidget::NotifyAndRecord(const QString& text) const
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(text,
                                                                                                          nullptr);
}

CorvaGUIToolkit::CChaseDialog* CCameraImportWidget::ChaseDialog()
{
    if (!m_pChaseDlg) {
        m_pChaseDlg = new CorvaGUIToolkit::CChaseDialog(
            this, QString::fromLatin1(kWaitAnimationPath), tr("Processing..."),
            false);
        m_pChaseDlg->setObjectName(QStringLiteral("m_pChaseDlg"));
    }
    return m_pChaseDlg;
}

bool CCameraImportWidget::RunWait()
{
    CorvaGUIToolkit::CChaseDialog* wait = ChaseDialog();
    m_pWaitBoundTimer->start();
    const int result = wait->exec();
    m_pWaitBoundTimer->stop();
    EndWait();
    return result != 0;
}

// A stopped wait dialog stays stopped: each wait has its own.
void CCameraImportWidget::EndWait()
{
    delete m_pChaseDlg;
    m_pChaseDlg = nullptr;
}

// The recorder never told that it applied the change: the page shows what it has.
void CCameraImportWidget::OnWaitBoundElapsed()
{
    FOUNDRY_LOG_ERROR(kLogger, "The recorder did not confirm the channel change in time; the channels are read again.");
    m_bModify = false;
    if (m_pChaseDlg)
        m_pChaseDlg->OnImmediatelyStopChase();
    InitFrame();
}

void CCameraImportWidget::OnChanChangeInfoEvent(const CChanChangeInfoEvent& chanEvent)
{
    if (!m_pChannelModel)
        return;
    switch (chanEvent.GetStateType()) {
    case kStateSet: {
        if (m_pFilterModel->rowCount() >= kMaxChannels) {
            Notify(QObjectText("Channels number already achieved maximum."), this);
            return;
        }
        const auto entry = std::find_if(m_listAddedChann.begin(), m_listAddedChann.end(), [&](const tagAddedChannInfo& a) {
            return a.slotNumber == chanEvent.GetChannelNo();
        });
        if (entry != m_listAddedChann.end()) {
            const QString name = CorvaGUIToolkit::ConvertToUnicode(chanEvent.GetChannelName());
            const QString ip = CorvaGUIToolkit::ConvertToUnicode(StornixTable::FieldText(entry->address));
            // A channel the table lists already is rebuilt in its place.
            int row = RowOfChannel(entry->slotNumber);
            if (row >= 0)
                m_pChannelModel->removeRow(row);
            else
                row = m_bModify ? m_iModifyRow : entry->slotNumber - 1;
            InsertChannelItem(name, ip, entry->port, entry->deviceChannel, entry->slotNumber, row);
            m_pTreeView->setCurrentIndex(m_pFilterModel->mapFromSource(m_pChannelModel->index(
                std::clamp(row, 0, m_pChannelModel->rowCount() - 1), 0)));
        }
        UpdateRefreshAndImport();
        return;
    }
    case kStateDeleted: {
        const int row = RowOfChannel(chanEvent.GetChannelNo());
        if (row < 0)
            break;
        m_pChannelModel->removeRow(row);
        m_iModifyRow = row;
        if (m_pChannelModel->rowCount() > 0)
            m_pTreeView->setCurrentIndex(m_pFilterModel->mapFromSource(m_pChannelModel->index(std::max(row - 1, 0), 0)));
        RenumberFrom(row);
        m_pThumbnails->DeleteThumbnail(unsigned(chanEvent.GetChannelNo()));
        break;
    }
    case kStateNone:
        return;
    default:
        break;
    }
    UpdateRefreshAndImport();
}

void CCameraImportWidget::OnSetIPCParaSuccInfoEvent(const CSetIPCParaSuccInfoEvent&)
{
    if (m_bImporting)
        return;
    if ((m_iAddType == kAddModeIPServer || m_iAddType == kAddModeDynrel) && m_pIpParaCfg) {
        std::unique_ptr<tagNVX_IPPARACFG_V40> again = StornixTable::ReadTable(m_iUserID);
        if (again)
            *m_pIpParaCfg = *again;
        else
            qDebug() << "[Stornix] reading the IP channels after the recorder applied them failed";
    }
    EndChange();
}

void CCameraImportWidget::EndChange()
{
    m_bModify = false;
    if (m_pChaseDlg)
        m_pChaseDlg->OnStopChaseByAccept();
    if (!m_strFailedInfo.isEmpty()) {
        Notify(m_strFailedInfo, this);
        m_strFailedInfo.clear();
    }
}

void CCameraImportWidget::OnChanNotOnlineInfoEvent(const CChanStatusChangeInfoEvent& onlineEvent)
{
    const bool ours = std::any_of(m_listAddedChann.begin(), m_listAddedChann.end(), [&](const tagAddedChannInfo& a) {
        return a.slotNumber == onlineEvent.GetChannelNo();
    });
    if (ours)
        m_pThumbnails->RecaptureChannel(unsigned(onlineEvent.GetChannelNo()));
}

}  // namespace Corvane
