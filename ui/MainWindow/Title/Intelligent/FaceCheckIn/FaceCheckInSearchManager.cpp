#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearchManager.h"

#include <QWidget>

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInController.h"

namespace Corvane {

CFaceCheckInSearchManager::CFaceCheckInSearchManager(QObject* parent)
    : QObject(parent), m_pController(new CSearchFaceCheckInController(this))
{
    connect(this, &CFaceCheckInSearchManager::SignalSearchFaceCheckInFinished, this,
            &CFaceCheckInSearchManager::OnSearchFaceCheckIn);
    connect(m_pController, &CSearchFaceCheckInController::SignalSearchComplete, this,
            &CFaceCheckInSearchManager::OnSearchFaceCheckInSucc);
    connect(m_pController, &CSearchFaceCheckInController::SignalSearchInterrupt, this,
            &CFaceCheckInSearchManager::OnSearchFaceCheckInInterrupt);
}

CFaceCheckInSearchManager::~CFaceCheckInSearchManager() = default;

// The worker hands the start to the GUI thread and waits for the controller;
// it looks again as soon as the search ends, at the latest every poll.
void CFaceCheckInSearchManager::SearchFaceCheckInResult(const corvane::ICamera* camera, SearchFaceCheckInInfo& info)
{
    m_info = info;
    m_pCamera = camera;
    CReportSearchWait::Phases phases;
    phases.waitLogins = [] {};
    phases.handOver = [this] { emit SignalSearchFaceCheckInFinished(); };
    phases.controllers = [this] { return std::vector<CAbstractSearchIntelligentController*>{m_pController}; };
    QWidget* parentWidget = qobject_cast<QWidget*>(parent());
    m_wait.Run(parentWidget ? parentWidget->window() : nullptr, tr("Searching..."), phases,
               [this] { OnCancelSearch(); });
}

void CFaceCheckInSearchManager::OnSearchFaceCheckIn()
{
    if (!m_wait.BeginDispatch())
        return;
    // A search still running is waited for rather than replaced.
    if (!m_pController->IsSearching())
        m_pController->SearchFaceCheckInResult(m_pCamera, m_info);
    m_wait.EndDispatch();
}

void CFaceCheckInSearchManager::OnSearchFaceCheckInSucc()
{
    emit SignalSearchFileComplete();
}

void CFaceCheckInSearchManager::OnSearchFaceCheckInInterrupt()
{
    emit SignalSearchFileInterrupt();
}

void CFaceCheckInSearchManager::OnCancelSearch()
{
    m_wait.Cancel();
    m_pController->Interrupt();
}

std::vector<FaceCheckInDataStruct> CFaceCheckInSearchManager::GetFaceCheckInData(int first, int count) const
{
    return m_pController->GetFaceCheckInData(first, count);
}

bool CFaceCheckInSearchManager::DownLoadDataByurl(unsigned char*& data, unsigned int& length,
                                                  const corvane::LoginParam& login, const std::string& url) const
{
    return m_pController->DownLoadDataByurl(data, length, login, url);
}

int CFaceCheckInSearchManager::GetImageSum() const
{
    return m_pController->GetImageSum();
}

bool CFaceCheckInSearchManager::GetFDLib(const corvane::ICamera* camera, FaceDataLibrary& library) const
{
    return m_pController->GetFDLib(camera, library);
}

bool CFaceCheckInSearchManager::ExportSearchDataPackage(const corvane::ICamera* camera, SearchFaceCheckInInfo& info,
                                                        std::string& url, const std::function<bool()>& cancelled)
{
    return m_pController->ExportSearchDataPackage(camera, info, url, cancelled);
}

}  // namespace Corvane
