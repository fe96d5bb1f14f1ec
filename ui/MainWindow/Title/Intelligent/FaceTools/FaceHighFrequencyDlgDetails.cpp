// The frequent-person page's details: a person's appearances fetched on the
// pool behind a wait that the operator may cancel, the first one shown with
// its clip, the detail dialog, adding a face to a library, enlarging a view
// and both exports.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <QDateTime>
#include <QPushButton>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/Progress.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/OutsidePicture.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDExportRight.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSubPicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane {

// What the GUI thread and a detail fetch on the pool share; the fetch keeps
// it when a cancelled or overrun wait has left it behind.
struct CFaceHighFrequencyDlg::DetailFetch
{
    std::atomic<bool> cancelled{false};
    bool failed = false;
    unsigned int error = 0;
    std::vector<Rewindcore::SearchTaskHFPDDeatilData> records;
    QByteArray picture;
};

// The fetches still running, which the page waits for when it closes.
struct CFaceHighFrequencyDlg::DetailFetches
{
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    // One detail search at a time: the library keeps the last one's records.
    std::mutex search;
};

namespace {

constexpr int kHfpdDetailShownMs = 500;

CPublicClientController* HfpdDetailController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

QString HfpdErrorText(unsigned int code)
{
    const CPublicClientController* controller = HfpdDetailController();
    return controller ? controller->GetErrorInfoByCode(1, static_cast<std::int32_t>(code)) : QString();
}

void HfpdToast(QWidget* page, const QString& text)
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, page, false, false, false);
}

int HfpdLeadingInteger(const std::string& text)
{
    return QString::fromStdString(text).section(QLatin1Char(' '), 0, 0).toInt();
}

}  // namespace

void CFaceHighFrequencyDlg::WaitForDetailFetches()
{
    if (!m_pDetailFetches)
        return;
    std::unique_lock<std::mutex> lock(m_pDetailFetches->mutex);
    m_pDetailFetches->ended.wait_for(lock, std::chrono::milliseconds(kDetailLimitMs),
                                     [this] { return m_pDetailFetches->running == 0; });
}

bool CFaceHighFrequencyDlg::FetchDetails(uint label, bool withPicture)
{
    if (!m_pDetailFetches)
        m_pDetailFetches = std::make_shared<DetailFetches>();
    const std::string personID = View(m_iCurrentTab).labelMap->value(label).strID;
    const std::vector<corvane::ICamera*> cameras =
        m_iCurrentTab == 0 ? m_vecSearchedCameras : std::vector<corvane::ICamera*>();
    const corvane::IAbstractDevice* device = m_iCurrentTab == 0 ? nullptr : m_pTaskDevice;
    const corvane::LoginParam login = PictureLogin(m_iCurrentTab);
    m_pDetailFetch = std::make_shared<DetailFetch>();
    auto fetch = m_pDetailFetch;
    auto fetches = m_pDetailFetches;
    corvane::CHFPDSearchManager* manager = m_pManager;
    const std::function<void(int)> pause = WaitPause();
    {
        std::lock_guard<std::mutex> lock(fetches->mutex);
        ++fetches->running;
    }
    auto task = [=] {
        {
            std::lock_guard<std::mutex> serial(fetches->search);
            fetch->failed = !manager->SearchHFPDTaskResult(cameras, personID, fetch->error, device);
            if (!fetch->failed)
                fetch->records = manager->GetSearchTaskHFPDDetailData();
        }
        unsigned char* data = nullptr;
        unsigned int length = 0;
        if (withPicture && !fetch->failed && !fetch->records.empty() && !fetch->records.front().strPicUrl.empty() &&
            manager->DownLoadDataByurl(data, length, login, fetch->records.front().strPicUrl) && data)
            fetch->picture = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(length));
        delete[] data;
        // The wait stays up long enough to be read, unless the operator left it.
        if (!fetch->failed && !fetch->cancelled.load())
            pause(kHfpdDetailShownMs);
        std::lock_guard<std::mutex> lock(fetches->mutex);
        --fetches->running;
        fetches->ended.notify_all();
    };
    using WaitEnd = CorvaGUIToolkit::CWaitWatcher::WaitEnd;
    const WaitEnd end = CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->RunWithLimit(
        CorvaGUIToolkit::GetParentWindow(this), QLatin1String(kWaitAnimationPath), tr("Processing..."), task,
        kDetailLimitMs);
    if (end != WaitEnd::Finished)
        OnCancelGetDetailed();
    if (m_bDetailsCancelled)
        return false;
    m_bDetailsFailed = fetch->failed;
    m_uDetailErrorCode = fetch->error;
    m_vecDetails = fetch->records;
    return true;
}

void CFaceHighFrequencyDlg::OnCancelGetDetailed()
{
    m_bDetailsCancelled = true;
    if (m_pDetailFetch)
        m_pDetailFetch->cancelled.store(true);
}

void CFaceHighFrequencyDlg::OnPictrueClicked(uint uLsh)
{
    m_vecDetails.clear();
    const ResultView view = View(m_iCurrentTab);
    if (!view.labels->contains(uLsh) || !view.labelMap->contains(uLsh))
        return;
    m_uClickedLabel = uLsh;
    GetClickedPicData(m_iCurrentTab == 0 ? m_vecSearchedCameras : std::vector<corvane::ICamera*>());
    *view.selected = uLsh;
    view.grid->SetPicSelected(uLsh, true);
}

corvane::ICamera* CFaceHighFrequencyDlg::DetailCamera(const std::vector<corvane::ICamera*>& cameras)
{
    const Rewindcore::SearchTaskHFPDDeatilData* record = m_vecDetails.empty() ? nullptr : &m_vecDetails.front();
    if (m_iCurrentTab == 1) {
        CPublicClientController* controller = HfpdDetailController();
        if (!record || record->strChannel.empty() || !controller)
            return nullptr;
        m_pTaskClipCamera = controller->GetICameraByDeviceAndChannelNo(m_strTaskDeviceGUID, m_enumTaskDeviceCategory,
                                                                        HfpdLeadingInteger(record->strChannel));
        return m_pTaskClipCamera.get();
    }
    if (cameras.empty() || !cameras.front() || !record)
        return nullptr;
    if (cameras.size() == 1)
        return cameras.front();
    for (corvane::ICamera* camera : cameras) {
        if (camera && std::to_string(camera->GetChannelNo()) == record->strChannel)
            return camera;
    }
    return nullptr;
}

QString CFaceHighFrequencyDlg::DetailText(const Rewindcore::SearchTaskHFPDDeatilData& record,
                                          const corvane::ICamera& camera) const
{
    const CDataTransPublic& texts = *CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(nullptr);
    const QString space = QStringLiteral("  ");
    return tr("Camera: ") + CorvaGUIToolkit::ConvertToUnicode(camera.GetCameraName()) + space +
           texts.GetGenderTrans(record.strGender) + space + texts.GetAgeGroupTrans(record.strAgeGroup) + space +
           texts.GetGlassTrans(record.strGlass) + space + texts.GetSmileTrans(record.strSmile) + space +
           texts.GetMaskTrans(record.strMask);
}

void CFaceHighFrequencyDlg::GetClickedPicData(std::vector<corvane::ICamera*> m_vsCollisionCamera)
{
    m_bDetailsFailed = false;
    m_bDetailsCancelled = false;
    if (!FetchDetails(m_uClickedLabel, true))
        return;
    if (m_bDetailsFailed) {
        ShowNotice(tr("Obtaining details failed.%1").arg(HfpdErrorText(m_uDetailErrorCode)));
        return;
    }
    corvane::ICamera* camera = DetailCamera(m_vsCollisionCamera);
    if (m_vecDetails.empty() || (m_iCurrentTab == 1 && !camera))
        return;
    Rewindcore::SearchTaskHFPDDeatilData& record = m_vecDetails.front();
    const QPixmap picture =
        QPixmap::fromImage(Foundry::OutsidePicture::Decode(m_pDetailFetch->picture, corvane::loggers::kMainWindow));
    const bool decoded = !picture.isNull();
    if (decoded && !camera)
        return;
    const ResultView view = View(m_iCurrentTab);
    view.detail->setText(decoded ? DetailText(record, *camera) : QString());
    view.picture->SetPixmap(decoded ? picture.scaled(view.picture->size(), Qt::IgnoreAspectRatio) : QPixmap(),
                            QPixmap());
    std::int64_t captured = 0;
    if (camera && !record.pPlaybackFile && Foundry::TimeUtil::StrDatetime2TimeT(record.strCaptureTime, captured))
        record.pPlaybackFile = m_pManager->GetPlaybackFile(static_cast<std::time_t>(captured), camera);
    if (record.pPlaybackFile)
        view.clip->SetPlaybackParams(camera, {record.pPlaybackFile});
    else if (m_iCurrentTab == 1)
        ShowNotice(tr("No record file found."));
}

void CFaceHighFrequencyDlg::OnGetDetailClicked()
{
    m_vecDetails.clear();
    m_bDetailsCancelled = false;
    m_bDetailsFailed = false;
    const ResultView view = View(m_iCurrentTab);
    if (!FetchDetails(view.labels->value(view.grid->GetButClickedPic()), false)) {
        HfpdToast(this, tr("Obtaining details failed."));
        return;
    }
    if (m_bDetailsFailed) {
        ShowNotice(tr("Obtaining details failed.%1").arg(HfpdErrorText(m_uDetailErrorCode)));
        return;
    }
    CHFPDSubPicture dialog(this);
    dialog.SetTitle(tr("Details of Frequently Appeared Person Detection"));
    if (m_iCurrentTab == 0)
        dialog.SetPictureData(m_vecDetails, m_vecSearchedCameras, m_pSearchedCamera);
    else
        dialog.SetPictureData(m_vecDetails, m_strTaskDeviceGUID, m_enumTaskDeviceCategory, m_pTaskDevice);
    if (dialog.ShowUI())
        dialog.exec();
}

void CFaceHighFrequencyDlg::OnAddFDLibClicked()
{
    if (!m_pAddToFaceLibDlg)
        m_pAddToFaceLibDlg = new CAddToFaceLibDlg(this);
    const ResultView view = View(m_iCurrentTab);
    const int position = view.grid->GetButClickedPic();
    if (position < 0 || position >= static_cast<int>(view.bytes->size()))
        return;
    QByteArray bytes = (*view.bytes)[static_cast<std::size_t>(position)];
    if (m_pAddToFaceLibDlg->ShowFacePic(bytes.data(), static_cast<unsigned int>(bytes.size())))
        m_pAddToFaceLibDlg->exec();
}

void CFaceHighFrequencyDlg::OnSignalDoubleClicked()
{
    const struct
    {
        QObject* sender;
        bool* maximised;
        QWidget* first;
        QWidget* second;
    } views[] = {
        {m_ui.m_pHFPDSearchFrameBigPicture, &m_bSearchBigMax, m_ui.widget_2, m_ui.m_pHFPDSearchFrame_BigPicture},
        {m_ui.m_pHFPDSearchFrame_BigPicture, &m_bSearchClipMax, m_ui.widget_2, m_ui.widget_4},
        {m_ui.m_pHFPDConfFrameBigPicture, &m_bConfBigMax, m_ui.widget_7, m_ui.m_pHFPDConfFrame_BigPicture},
        {m_ui.m_pHFPDConfFrame_BigPicture, &m_bConfClipMax, m_ui.widget_7, m_ui.widget_9},
    };
    for (const auto& view : views) {
        if (view.sender != sender())
            continue;
        *view.maximised = !*view.maximised;
        view.first->setVisible(!*view.maximised);
        view.second->setVisible(!*view.maximised);
        if (!*view.maximised)
            ChangePictureSize();
        if (auto* picture = qobject_cast<CBigPictureFrame*>(view.sender))
            picture->SetMaxBtnStyle(*view.maximised);
        else if (auto* clip = qobject_cast<CSmartPicturePlayWnd*>(view.sender))
            clip->SetMaxBtnStyle(*view.maximised);
    }
}

void CFaceHighFrequencyDlg::OnDownloadBtnClicked()
{
    if (sender() == m_ui.m_pPbtExportCurrent)
        ExportCurrentPage();
    else if (sender() == m_ui.m_pExportBtnAlarm || sender() == m_ui.m_pExportBtnConflict)
        ExportRange();
}

void CFaceHighFrequencyDlg::ExportCurrentPage()
{
    if (m_downloadThread.isRunning() || !MayExportHFPD(this, m_pSearchedCamera, nullptr))
        return;
    const QString folder = CorvaGUIToolkit::FileDialogs::GetExistingDirectory(this, tr("Export Pictures"));
    if (folder.isEmpty())
        return;
    m_strExportPath = CHFPDDownloadThread::FreeExportPath(
        folder, QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")));
    const Rewindcore::HFPDSearchTask task{m_strSearchTaskID, (m_iSearchCurrentPage - 1) * kPageSize, kPageSize};
    delete m_pExportProgress;
    m_pExportProgress = new CorvaGUIToolkit::CProgress(this);
    connect(&m_downloadThread, &CHFPDDownloadThread::SignalsProcess, m_pExportProgress,
            &CorvaGUIToolkit::CProgress::OnProgressChanged);
    connect(m_pExportProgress, &CorvaGUIToolkit::CProgress::SignalCancel, this,
            &CFaceHighFrequencyDlg::OnCancelDownloadPicture);
    m_downloadThread.SetDownloadParma(task.iStart, task.iStart + kPageSize, m_strExportPath, task, m_pSearchedCamera,
                                      nullptr);
    m_downloadThread.start();
    m_pExportProgress->exec();
}

void CFaceHighFrequencyDlg::ExportRange()
{
    CHFPDExportPicture dialog(this);
    dialog.SetTitle(tr("Select Export Range"));
    if (m_iCurrentTab == 1) {
        if (!m_pTaskDevice)
            return;
        dialog.SetParama(m_strCurrentTaskID, static_cast<int>(m_uTaskTotal), nullptr, m_pTaskDevice);
    } else {
        dialog.SetParama(m_strSearchTaskID, static_cast<int>(m_uSearchTotal), m_pSearchedCamera, nullptr);
    }
    dialog.SetExportUI();
    dialog.exec();
}

void CFaceHighFrequencyDlg::OnCancelDownloadPicture()
{
    m_downloadThread.stop();
    m_downloadThread.wait();
}

void CFaceHighFrequencyDlg::OnDownLoadFinished()
{
    // Closed after every run: a dialog left open would hide the outcome.
    if (m_pExportProgress)
        m_pExportProgress->close();
    const float result = m_downloadThread.GetDownloadResult();
    QString text = tr("Exporting failed.");
    if (result == 1)
        text = tr("Exported.");
    else if (result == 2)
        text = tr("Cancelled.");
    else if (m_downloadThread.GetWriteData())
        text = tr("Exporting failed.No right to write data into the path.");
    else if (m_downloadThread.GetResourceError())
        text = tr("Exporting failed.Hard disk space is not enough.");
    HfpdToast(this, text);
}

}  // namespace Corvane
