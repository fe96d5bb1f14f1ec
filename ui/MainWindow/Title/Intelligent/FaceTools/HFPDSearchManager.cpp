#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"

#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/Wait.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaPlayWindow/controller/Playback/SearchHFPDImageFileController.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/LoginParam.h"
#include "ui/Public/WaitAnimation.h"

namespace corvane {

namespace {

// What the GUI thread and the wait's pool task share; the task keeps it
// alive when the wait is given up before the task returns.
struct ResultWait
{
    std::atomic<bool> searching{false};
    std::atomic<bool> cancelled{false};
};

}  // namespace

CHFPDSearchManager::CHFPDSearchManager(QObject* parent)
    : QObject(parent), m_pController(new CorvaPlayWindow::CSearchHFPDImageFileController(this))
{
    connect(m_pController, &CorvaPlayWindow::CSearchHFPDImageFileController::SignalSearchFileStart, this,
            &CHFPDSearchManager::SignalSearchFileStart);
    connect(m_pController, &CorvaPlayWindow::CSearchHFPDImageFileController::SignalSearchFileComplete, this,
            &CHFPDSearchManager::SignalSearchFileComplete);
}

CHFPDSearchManager::~CHFPDSearchManager() = default;

void CHFPDSearchManager::SearchTaskHFPDResult(Rewindcore::HFPDSearchTask task, const corvane::ICamera* camera,
                                              const corvane::IAbstractDevice* device)
{
    if (!camera && !device)
        return;
    m_pLastCamera = camera;
    m_pLastDevice = device;
    m_pCurrent = m_pController;
    m_bSearching = true;
    // A cancel asked while no search ran belongs to no search of this one.
    m_pCancel->store(false);
    m_pController->Clear();
    m_pController->SearchTaskHFPDResult(std::move(task), camera, device);
    WaitForImageSearch();
    m_bSearching = false;
}

void CHFPDSearchManager::WaitForImageSearch()
{
    auto wait = std::make_shared<ResultWait>();
    wait->searching.store(m_pController->IsSearching());
    const QMetaObject::Connection ended =
        connect(m_pController, &CorvaPlayWindow::CSearchHFPDImageFileController::SignalSearchFileComplete, this,
                [this, wait] { wait->searching.store(m_pController->IsSearching()); });
    const std::shared_ptr<std::atomic<bool>> cancel = m_pCancel;
    const std::function<void(int)> pause = m_waitPause ? m_waitPause : std::function<void(int)>(CorvaGUIToolkit::qWait);
    auto poll = [wait, cancel, pause] {
        while (wait->searching.load()) {
            if (cancel->load()) {
                wait->cancelled.store(true);
                return;
            }
            pause(kPollMs);
        }
    };
    using WaitEnd = CorvaGUIToolkit::CWaitWatcher::WaitEnd;
    const WaitEnd end = CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->RunWithLimit(
        m_pParentWidget, QString::fromLatin1(Corvane::kWaitAnimationPath),
        tr("Searching..."), poll, m_iWaitLimitMs);
    disconnect(ended);
    // A task left running at Cancel or the limit stops at its next look.
    wait->searching.store(false);
    if (end != WaitEnd::Finished || wait->cancelled.load())
        m_pController->Interrupt();
    m_pCancel->store(false);
}

void CHFPDSearchManager::OnCancelSearch()
{
    m_pCancel->store(true);
}

std::vector<Rewindcore::SearchTaskHFPDData> CHFPDSearchManager::GetSearchTaskHFPDData(unsigned int first,
                                                                                      unsigned int last) const
{
    return m_pController->GetSearchTaskHFPDData(first, last);
}

unsigned int CHFPDSearchManager::GetSearchTaskHFPDTotal() const
{
    return m_pCurrent ? m_pCurrent->GetSearchTaskHFPDTotal() : 0;
}

bool CHFPDSearchManager::SearchHFPDTaskResult(std::vector<corvane::ICamera*> cameras, std::string taskId,
                                              unsigned int& errorCode, const corvane::IAbstractDevice* device)
{
    return m_pController->SearchHFPDTaskResult(std::move(cameras), std::move(taskId), errorCode, device);
}

std::vector<Rewindcore::SearchTaskHFPDDeatilData> CHFPDSearchManager::GetSearchTaskHFPDDetailData() const
{
    return m_pController->GetSearchTaskHFPDDetailData();
}

bool CHFPDSearchManager::CreatHFPDSearchTask(const corvane::ICamera* camera,
                                             Rewindcore::SearchHFPDSearchTaskParam param, std::string& taskId)
{
    return m_pController->CreatHFPDSearchTask(camera, std::move(param), taskId);
}

bool CHFPDSearchManager::CreatHFPDCollisionTask(Rewindcore::HFPDCollisionInputData input, std::string& taskId,
                                                const corvane::ICamera* camera,
                                                const corvane::IAbstractDevice* device)
{
    return m_pController->CreatHFPDCollisionTask(std::move(input), taskId, camera, device);
}

std::vector<Rewindcore::HFPDCollisionTask> CHFPDSearchManager::GetHFPDCollisionTask(
    const corvane::IAbstractDevice* device) const
{
    return m_pController->GetHFPDCollisionTask(device);
}

bool CHFPDSearchManager::GetHFPDTaskProgress(std::string taskId, int& progress, const corvane::ICamera* camera,
                                             const corvane::IAbstractDevice* device)
{
    return m_pController->GetHFPDTaskProgress(std::move(taskId), progress, camera, device);
}

bool CHFPDSearchManager::PauseHFPDTask(std::string taskId, const corvane::ICamera* camera,
                                       const corvane::IAbstractDevice* device)
{
    return m_pController->PauseHFPDTask(std::move(taskId), camera, device);
}

bool CHFPDSearchManager::ResumeHFPDTask(std::string taskId, const corvane::ICamera* camera,
                                        const corvane::IAbstractDevice* device)
{
    return m_pController->ResumeHFPDTask(std::move(taskId), camera, device);
}

bool CHFPDSearchManager::DeleteHFPDTask(std::string taskId, const corvane::ICamera* camera,
                                        const corvane::IAbstractDevice* device)
{
    return m_pController->DeleteHFPDTask(std::move(taskId), camera, device);
}

bool CHFPDSearchManager::CancelHFPDTask(std::string taskId, const corvane::ICamera* camera,
                                        const corvane::IAbstractDevice* device)
{
    return m_pController->CancelHFPDTask(std::move(taskId), camera, device);
}

bool CHFPDSearchManager::CreatHFPDDataPackageTaskID(Rewindcore::HFPDSearchTask task, std::string& packageId,
                                                    const corvane::ICamera* camera,
                                                    const corvane::IAbstractDevice* device)
{
    return m_pController->CreatHFPDDataPackageTaskID(std::move(task), packageId, camera, device);
}

bool CHFPDSearchManager::ExportSearchDataPackage(std::string packageId, char*& data, unsigned int& length,
                                                 const corvane::ICamera* camera,
                                                 const corvane::IAbstractDevice* device)
{
    return m_pController->ExportSearchDataPackage(std::move(packageId), data, length, camera, device);
}

bool CHFPDSearchManager::DownLoadDataByurl(unsigned char*& data, unsigned int& length,
                                           const corvane::LoginParam& login, const std::string& url)
{
    return m_pController->DownLoadDataByurl(data, length, login, url);
}

bool CHFPDSearchManager::DownloadDetailPicture(const corvane::ICamera& camera, const std::string& url,
                                               QByteArray& picture)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (url.empty() || !DownLoadDataByurl(data, length, camera.GetLoginParam(), url))
        return false;
    picture = QByteArray(reinterpret_cast<const char*>(data), int(length));
    delete[] data;
    return true;
}

Rewindcore::CPlaybackFile* CHFPDSearchManager::GetPlaybackFile(std::time_t time, const corvane::ICamera* camera)
{
    return m_pController->GetPlaybackFile(time, camera);
}

bool CHFPDSearchManager::SDKChannelToQVIX(const corvane::ICamera* camera, int& channel, bool toQvix)
{
    return m_pController->SDKChannelToQVIX(camera, channel, toQvix);
}

bool CHFPDSearchManager::GetTaskHFPDCap(Rewindcore::HFPDCap& cap, unsigned int& reserved,
                                        const corvane::IAbstractDevice* device)
{
    return m_pController->GetTaskHFPDCap(cap, reserved, device);
}

void CHFPDSearchManager::SetParentWidget(QWidget* parent)
{
    if (parent)
        m_pParentWidget = parent;
}

void CHFPDSearchManager::Interrupt()
{
    if (m_pCurrent)
        m_pCurrent->Interrupt();
}

void CHFPDSearchManager::Clear()
{
    if (m_pCurrent)
        m_pCurrent->Clear();
}

}  // namespace corvane
