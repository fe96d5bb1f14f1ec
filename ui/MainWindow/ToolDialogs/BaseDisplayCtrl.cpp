#include "ui/MainWindow/ToolDialogs/BaseDisplayCtrl.h"

#include <atomic>
#include <exception>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QSet>
#include <QtConcurrent>
#include <QStorageInfo>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PageInfo.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SendEmailDlg.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/ToolDialogs/CopyFileThread.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_Explorer.h"

namespace {

constexpr unsigned kThumbnailWidth = 172;

// Null when none was made: the operations then do nothing that needs one.
CPublicClientController* ExistingController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}
constexpr unsigned kThumbnailHeight = 120;

// The save-as dialogs start at the first file; the question before replacing
// files is the control's own. They are asked from functions of their own so
// that the thread checks' suppressions can name the asker (tools/tsan.supp).
QString AskSaveAsFile(QWidget* parent, const QString& first, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, CBaseDisplayCtrl::tr("Save as"), first, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString AskSaveAsFolder(QWidget* parent, const QString& first)
{
    return QFileDialog::getExistingDirectory(parent, CBaseDisplayCtrl::tr("Save as"), first,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontConfirmOverwrite);
}

}  // namespace

CBaseDisplayCtrl::CBaseDisplayCtrl(Ui::CExplorer& ui, QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CExplorer>(ui)),
      m_pSelectionModel(std::make_unique<CorvaGUIToolkit::CPicDataModel>())
{
    m_pPicList = new CorvaGUIToolkit::CPicLabelList(kThumbnailWidth, kThumbnailHeight, this);
    m_pPicList->setObjectName(QStringLiteral("m_pPicList"));
    // The list takes the room there is: its pages hold what fits.
    m_pPicList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Control-click adds to the selection, so the list keeps several.
    m_pPicList->SetSupportMultiSel(true);
    // The list owns the model it is given.
    m_pListModel = new CorvaGUIToolkit::CPicDataModel;
    m_pPicList->SetModel(m_pListModel);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPicList);
    connect(m_pPicList, &CorvaGUIToolkit::CPicLabelList::SignalSetPageInfo, this, &CBaseDisplayCtrl::OnSetPageInfo);
    connect(m_pPicList, &CorvaGUIToolkit::CPicLabelList::SignalLabelClicked, this, &CBaseDisplayCtrl::OnLabelClicked);
    connect(Form().pPageInfo, &CorvaGUIToolkit::CPageInfo::SignalShowPage, m_pPicList,
            &CorvaGUIToolkit::CPicLabelList::OnShowPage, Qt::QueuedConnection);
}

CBaseDisplayCtrl::~CBaseDisplayCtrl() = default;

void CBaseDisplayCtrl::OnSetPageInfo(uint uiTotalPageNum, uint uiCurPage)
{
    Form().pPageInfo->SetPageInfo(uiTotalPageNum);
    Form().pPageInfo->ShowSelectedPage(uiCurPage);
}

void CBaseDisplayCtrl::OnLabelClicked()
{
    if (QApplication::keyboardModifiers() != Qt::ControlModifier)
        m_pPicList->SetNoSelectedPic();
}

void CBaseDisplayCtrl::ShowNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

bool CBaseDisplayCtrl::SaveAsFiles(const QStringList& sources, bool pictures, bool overwrite)
{
    QStringList targets;
    if (!GetSaveAsInfo(sources, targets, pictures))
        return false;
    if (CheckHDSpace(QFileInfo(targets.first()).dir().path(), GetTotalFilesSize(sources)) != 0) {
        ShowNotice(tr("Hard disk space is not enough."));
        return false;
    }
    QStringList existing;
    bool replace = false;
    if (IsFileExist(targets, existing)) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("Some files are already exist, do you want overwrite them?"), this, QPixmap()) !=
            1)
            return false;
        replace = overwrite;
    }
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(Corvane::kWaitAnimationPath),
                                        tr("Writing..."), true);
    connect(this, &CBaseDisplayCtrl::StopSaveChase, &chase, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    CCopyFileThread copy;
    // Only targets the operator agreed to replace may be replaced.
    copy.SetFileInfo(sources, targets, replace);
    connect(&copy, &CCopyFileThread::SendSaveFinish, this, &CBaseDisplayCtrl::OnSaveAsFinished);
    connect(&chase, &CorvaGUIToolkit::CChaseDialog::SignalCancel, &copy, &CCopyFileThread::OnStopCopyFileThread,
            Qt::DirectConnection);
    copy.start(QThread::InheritPriority);
    chase.exec();
    // The copy thread's destructor waits for the copy to end.
    return true;
}

bool CBaseDisplayCtrl::GetSaveAsInfo(const QStringList& sources, QStringList& targets, bool pictures)
{
    targets.clear();
    if (sources.isEmpty())
        return false;
    if (sources.size() == 1) {
        const QString filter = pictures ? tr("Image Files") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)")
                                        : tr("Video Files") + QStringLiteral(" (*.mp4)");
        QString name = AskSaveAsFile(this, sources.first(), filter);
        if (name.isEmpty())
            return false;
        if (QFileInfo(name).suffix().isEmpty())
            name += pictures ? QStringLiteral(".jpg") : QStringLiteral(".mp4");
        targets.append(name);
        return true;
    }
    QString folder = AskSaveAsFolder(this, sources.first());
    if (folder.isEmpty())
        return false;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    for (const QString& source : sources)
        targets.append(folder + QFileInfo(source).fileName());
    return true;
}

qint64 CBaseDisplayCtrl::GetTotalFilesSize(const QStringList& paths)
{
    qint64 total = 0;
    for (const QString& path : paths)
        total += QFileInfo(path).size();
    return total;
}

int CBaseDisplayCtrl::CheckHDSpace(const QString& dir, qint64 bytes)
{
    // The volume the files go to, which need not be the root's.
    const QStorageInfo volume(dir);
    if (!volume.isValid() || !volume.isReady())
        return 0;
    return volume.bytesAvailable() < bytes ? 2 : 0;
}

bool CBaseDisplayCtrl::IsFileExist(const QStringList& paths, QStringList& existing)
{
    existing.clear();
    for (const QString& path : paths) {
        if (QFileInfo::exists(path))
            existing.append(path);
    }
    return !existing.isEmpty();
}

QString CBaseDisplayCtrl::GetFailedFileInfo(const QStringList& paths)
{
    QString text;
    for (const QString& path : paths)
        text += QLatin1Char('\n') + QFileInfo(path).fileName();
    return text;
}

void CBaseDisplayCtrl::RunAside(const std::function<void()>& work)
{
    // The work also tells its end through an atomic of our own, so that what
    // it wrote is ordered before the caller reads it: the watcher's notice
    // orders it too, but inside Qt, where ThreadSanitizer cannot see it.
    std::atomic<bool> done{false};
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&work, &done] {
        work();
        done.store(true, std::memory_order_release);
    }));
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    done.load(std::memory_order_acquire);
}

QVector<bool> CBaseDisplayCtrl::FilesExist(const QStringList& paths)
{
    // The look-ups run in a few slices side by side: one after another they
    // took as long as the store's query of a month of pictures.
    constexpr int kSlices = 8;
    QVector<bool> exist(paths.size());
    bool* found = exist.data();
    QVector<int> slices;
    for (int slice = 0; slice < kSlices; ++slice)
        slices.append(slice);
    // Each slice also tells its end through an atomic of our own: the map's
    // wait already orders the answers, but inside Qt, where ThreadSanitizer
    // cannot see it.
    std::atomic<int> slicesDone{0};
    QtConcurrent::blockingMap(slices, [&paths, found, &slicesDone](int slice) {
        for (int i = slice; i < paths.size(); i += kSlices)
            found[i] = QFileInfo(paths.at(i)).isFile();
        slicesDone.fetch_add(1, std::memory_order_release);
    });
    slicesDone.load(std::memory_order_acquire);
    return exist;
}

void CBaseDisplayCtrl::OnSaveAsFinished(bool bSuccess, QStringList listFailedFiles)
{
    emit StopSaveChase();
    if (bSuccess)
        ShowNotice(tr("Save as successed."));
    else
        ShowNotice(tr("Files:") + GetFailedFileInfo(listFailedFiles) + QLatin1Char('\n') + tr("Save as failed!"));
}

void CBaseDisplayCtrl::ResetList(const QString& title)
{
    Form().m_plabelName->setText(title);
    ClearPicList();
    Form().m_pEditStopDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    m_iRecordCount = 0;
}

QList<unsigned int> CBaseDisplayCtrl::SelectedOrNotice(const QString& none)
{
    const QList<unsigned int> ids = m_pPicList->GetSelectedPics(m_pSelectionModel.get());
    if (ids.isEmpty())
        ShowNotice(none);
    return ids;
}

CorvaGUIToolkit::CMultiPairData CBaseDisplayCtrl::RecordData(const QString& path, const QString& name,
                                                             unsigned int recordID, unsigned int cameraID,
                                                             const QVariant& occurTime)
{
    CorvaGUIToolkit::CMultiPairData item;
    item.InsertPairData(PathKey, path);
    item.InsertPairData(NameKey, name);
    item.InsertPairData(RecordIDKey, recordID);
    item.InsertPairData(CameraIDKey, cameraID);
    if (occurTime.isValid())
        item.InsertPairData(OccurTimeKey, occurTime);
    return item;
}

QString CBaseDisplayCtrl::Tooltip(const QString& name, const QString& path, const QString& size, qint64 occurTime)
{
    return tr("Name:") + QLatin1Char(' ') + name + QLatin1Char('\n') + tr("Path:") + QLatin1Char(' ') + path +
           QLatin1Char('\n') + size + QLatin1Char('\n') + tr("Create Time:") + QLatin1Char(' ') +
           QDateTime::fromSecsSinceEpoch(occurTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QStringList CBaseDisplayCtrl::SelectedPaths(const QList<unsigned int>& ids) const
{
    QStringList paths;
    for (unsigned int id : ids)
        paths.append(m_pSelectionModel->GetItem(id).GetPairData(PathKey).toString());
    return paths;
}

bool CBaseDisplayCtrl::SaveSelectedAs(const QString& none, UserPermission::Type right, bool pictures,
                                      std::int32_t logType)
{
    const QList<unsigned int> ids = SelectedOrNotice(none);
    if (ids.isEmpty() || !CheckSelectedCameraRights(ids, right))
        return false;
    const bool saved = SaveAsFiles(SelectedPaths(ids), pictures, true);
    if (saved && ExistingController())
        ExistingController()->WriteOtherLog(logType);
    return saved;
}

bool CBaseDisplayCtrl::RemoveSelected(const QString& none, UserPermission::Type right,
                                      const std::function<bool(unsigned int)>& removeRecord, const QString& failure)
{
    const QList<unsigned int> ids = SelectedOrNotice(none);
    if (ids.isEmpty() || !CheckSelectedCameraRights(ids, right))
        return false;
    // Only the index entries go: the question says so, as the files stay.
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Delete File"),
            tr("Are you sure you want to remove the selected files from the list? The files stay on the disk."), this,
            QPixmap()) != 1)
        return false;
    QList<unsigned int> removed;
    for (unsigned int id : ids) {
        bool gone = false;
        try {
            gone = removeRecord(m_pSelectionModel->GetItem(id).GetPairData(RecordIDKey).toUInt());
        } catch (const std::exception&) {
        }
        if (gone)
            removed.append(id);
        else
            FOUNDRY_LOG_ERROR("kelm", "%s", qPrintable(failure.arg(id)));
    }
    RemoveSelectedPics(removed);
    return removed.size() == ids.size();
}

bool CBaseDisplayCtrl::MailSelected(const QString& none, UserPermission::Type right, const QString& tooLarge,
                                    const QString& subject, const QString& body)
{
    const QList<unsigned int> ids = SelectedOrNotice(none);
    if (ids.isEmpty() || !CheckSelectedCameraRights(ids, right))
        return false;
    const QStringList paths = SelectedPaths(ids);
    if (GetTotalFilesSize(paths) > kMaxMailBytes) {
        ShowNotice(tooLarge);
        return false;
    }
    CPublicClientController* controller = ExistingController();
    if (!controller)
        return false;
    if (controller->CheckEmailConfigEmpty()) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Email configuration"), tr("The email configuration is empty, do you want to config it?"), this,
                QPixmap()) != 1)
            return false;
        controller->ShowEMailConfigWindow(this);
    }
    CSendEmailDlg mail(this, paths, subject, body);
    mail.exec();
    return true;
}

void CBaseDisplayCtrl::ClearPicList()
{
    m_pPicList->DelPics(m_listPicIDs);
    m_listPicIDs.clear();
    Form().pPageInfo->HideAllPage();
}

bool CBaseDisplayCtrl::GetSearchScope(const QString& noSelection, SearchScope& scope)
{
    const QDateTime start = Form().m_pEditStartDateTime->dateTime();
    const QDateTime stop = Form().m_pEditStopDateTime->dateTime();
    if (stop < start) {
        ShowNotice(tr("The start time should be earlier than  end time."));
        return false;
    }
    if (start.addMonths(1) < stop) {
        ShowNotice(tr("Only support the snapshot query within one month period."));
        return false;
    }
    scope.start = start.toSecsSinceEpoch();
    scope.stop = stop.toSecsSinceEpoch();
    const QModelIndex index = Form().m_pGroupTreeViewWidget->CurrentGroupViewIndex();
    if (!index.isValid()) {
        ShowNotice(noSelection);
        return false;
    }
    auto* model = qobject_cast<Dataloom::CLogicModel*>(Form().m_pGroupTreeViewWidget->GetModel());
    if (!model)
        return false;
    scope.camera = index.parent().isValid();
    const QVariant id = index.data(scope.camera ? int(CorvaGUIToolkit::CameraIDRole) : int(Dataloom::GroupIDRole));
    scope.none = !id.isValid() || id.toInt() == -1;
    if (scope.none)
        return true;
    if (scope.camera) {
        const corvane::ICamera* camera = model->FindCameraByCameraID(id.toUInt());
        if (!camera)
            return false;
        scope.id = camera->GetCameraID();
        return true;
    }
    scope.id = id.toUInt();
    return model->FindGroupIndex(scope.id).isValid();
}

void CBaseDisplayCtrl::ShowSearchResult(const QStringList& paths, std::function<QString(int index)> tip,
                                        std::function<CorvaGUIToolkit::CMultiPairData(int index)> data)
{
    if (paths.isEmpty())
        return;
    m_listPicIDs = m_pPicList->AddPics(paths);
    // The list numbers the paths of one call one after another.
    const unsigned int first = m_listPicIDs.first();
    const auto count = static_cast<unsigned int>(paths.size());
    m_pPicList->SetLabelTipSource([first, count, tip](unsigned int id) {
        return id - first < count ? tip(static_cast<int>(id - first)) : QString();
    });
    m_pListModel->SetItemSource([first, count, data](unsigned int id) {
        return id - first < count ? data(static_cast<int>(id - first)) : CorvaGUIToolkit::CMultiPairData();
    });
    Form().pPageInfo->ShowSelectedPage(1);
}

void CBaseDisplayCtrl::RemoveSelectedPics(const QList<unsigned int>& ids)
{
    if (ids.isEmpty())
        return;
    const unsigned int next = m_pPicList->GetNextPicLsh(ids.last());
    m_pPicList->DelPics(ids);
    for (unsigned int id : ids) {
        m_listPicIDs.removeOne(id);
        m_pListModel->RemoveItem(id);
    }
    m_iRecordCount = m_listPicIDs.size();
    const unsigned int select = next != CorvaGUIToolkit::CPicLabelList::kNoPic ? next : m_pPicList->GetFirstPicLsh();
    if (select != CorvaGUIToolkit::CPicLabelList::kNoPic)
        m_pPicList->SetPicSelected(select, true);
}

bool CBaseDisplayCtrl::CheckSelectedCameraRights(const QList<unsigned int>& ids, UserPermission::Type right)
{
    CPublicClientController* controller = ExistingController();
    if (!controller) {
        FOUNDRY_LOG_ERROR("kelm", "No client controller: the rights on the selected files cannot be checked.");
        return false;
    }
    bool granted = true;
    for (unsigned int id : ids) {
        const unsigned int cameraID = m_pSelectionModel->GetItem(id).GetPairData(CameraIDKey).toUInt();
        // A deleted camera has no name left to give the refusal.
        const corvane::ICamera* camera = controller->GetICameraByID(cameraID);
        if (!controller->CheckCameraOperRight(right, cameraID, camera ? camera->GetCameraName() : std::string(), this,
                                              Dataloom::NoPrivilegeNotice))
            granted = false;
    }
    return granted;
}
