#include "ui/LocalLog/StornixLogWidget.h"

#include <QDateTime>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "libFoundry/TimeUtil.h"
#include "ui/LocalLog/LogBackup.h"
#include "ui/LocalLog/RemoteLogWriteThread.h"
#include "ui/LocalLog/StornixLogModel.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_StornixLogWidget.h"

namespace {

constexpr std::int32_t kStornixLogSearch = 1300;
constexpr std::int32_t kStornixLogBackup = 1400;

void WriteStornixLog(std::int32_t type)
{
    if (CPublicClientController* controller = Corvane::PublicController())
        controller->WriteOtherLog(type);
}

}  // namespace

CStornixLogWidget::CStornixLogWidget(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui_CStornixLogWidget>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Log Search"));
    SetCloseBtnVisible(true);
    setFixedSize(800, 600);
    Init();
    CPublicClientController* controller = Corvane::PublicController();
    const bool allowed =
        controller && controller->CheckOtherOperRight(UserPermission::StornixLogSearch, this, Dataloom::NoPrivilegeSilent);
    m_pUi->pSearchWidget->setEnabled(allowed);
    m_pUi->pLogWidget->setEnabled(allowed);
    // Once, not at every search: each search would otherwise stop it once more.
    if (auto* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance())
        connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, this, &CStornixLogWidget::OnAutoClose);
}

CStornixLogWidget::~CStornixLogWidget() = default;

void CStornixLogWidget::Init()
{
    if (m_nLoginHandle < 0 || m_pModel)
        return;
    m_pModel = new CStornixLogModel(this);
    m_pUi->pMutiPageWidget->SetModel(m_pModel);
    m_pUi->pEndTime->setTime(QTime(23, 59, 59));
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_pUi->pSearchBtn, &QAbstractButton::clicked, this, &CStornixLogWidget::OnSearchLog);
    connect(m_pUi->pFilterBtn, &QAbstractButton::clicked, this, &CStornixLogWidget::OnExpandBtnClicked);
    connect(m_pUi->pBackupBtn, &QAbstractButton::clicked, this, &CStornixLogWidget::OnBackupBtnClicked);
    connect(&m_searchThread, &CStornixLogSearchThread::SignalSetLogInfoToView, this, &CStornixLogWidget::OnLogInfo);
}

void CStornixLogWidget::ShowNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CStornixLogWidget::OnSearchLog()
{
    const QDateTime start = m_pUi->pStartTime->dateTime();
    const QDateTime end = m_pUi->pEndTime->dateTime();
    if (end < start) {
        ShowNotice(QObject::tr("The start time should be earlier than  end time."));
        return;
    }
    if (start.addSecs(kMaxRangeSeconds) < end) {
        ShowNotice(QObject::tr("Only support the log query within one month period."));
        return;
    }
    if (m_searchThread.isRunning())
        return;
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), false);
    if (auto* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance())
        connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, &chase,
                &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    NVX_TIME begin = Foundry::TimeUtil::TimeT2DVRTime(long(start.toSecsSinceEpoch()));
    NVX_TIME finish = Foundry::TimeUtil::TimeT2DVRTime(long(end.toSecsSinceEpoch()));
    m_pUi->pMutiPageWidget->ClearAllItems();
    m_searchThread.SetQueryInfo(m_nLoginHandle, &begin, &finish);
    connect(&m_searchThread, &CStornixLogSearchThread::SignalOver, &chase,
            &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    if (m_searchThread.StartThread())
        chase.exec();
    WriteStornixLog(kStornixLogSearch);
}

void CStornixLogWidget::OnLogInfo(QList<CTreeViewItem*> vsResults, int /*iCurrentPos*/, int /*iTotal*/)
{
    m_pUi->pMutiPageWidget->AddTopLevelItems(vsResults);
    m_searchThread.StartNow();
}

void CStornixLogWidget::OnAutoClose()
{
    m_searchThread.Stop();
    m_searchThread.wait();
}

void CStornixLogWidget::OnBackupBtnClicked()
{
    if (m_pUi->pMutiPageWidget->GetTreeView()->TopLevelItemCount() == 0) {
        ShowNotice(tr("No log to backup."));
        return;
    }
    CLogBackup backup(this);
    connect(&backup, &CLogBackup::SignalAccepted, this, &CStornixLogWidget::OnBackUp);
    backup.exec();
}

void CStornixLogWidget::OnBackUp(QString strXmlName)
{
    if (strXmlName.isEmpty())
        return;
    if (!strXmlName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        strXmlName += QLatin1String(".xml");
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Writing..."), false);
    connect(this, &CStornixLogWidget::SignalStopChase, &chase, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    CRemoteLogWriteThread writer;
    writer.SetFilePath(strXmlName);
    writer.SetModel(m_pUi->pMutiPageWidget->GetTreeView()->GetBackupModel());
    connect(&writer, &CLogXmlWriteThread::SignalSendWriteOver, this, &CStornixLogWidget::OnWriteOver);
    writer.start(QThread::InheritPriority);
    if (writer.isRunning())
        chase.exec();
    WriteStornixLog(kStornixLogBackup);
}

void CStornixLogWidget::OnWriteOver(int iErrorCode)
{
    emit SignalStopChase();
    if (iErrorCode == 1)
        ShowNotice(tr("Backup successful."));
    else if (iErrorCode == 0)
        ShowNotice(tr("Open file failed!"));
    else
        ShowNotice(tr("Unknown error."));
}

void CStornixLogWidget::OnExpandBtnClicked() {}
