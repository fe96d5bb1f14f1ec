#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"

#include "CorvaPlayWindow/controller/Playback/SearchHFPDImageFileController.h"
#include "logical/PublicInterface/ICamera.h"

namespace corvane {

CHFPDSearchManager::CHFPDSearchManager(QObject* parent)
    : QObject(parent), m_pController(new CorvaPlayWindow::CSearchHFPDImageFileController(this))
{
}

CHFPDSearchManager::~CHFPDSearchManager() = default;

bool CHFPDSearchManager::SearchHFPDTaskResult(std::vector<corvane::ICamera*> cameras, std::string taskId,
                                              unsigned int& errorCode, const corvane::IAbstractDevice* device)
{
    return m_pController->SearchHFPDTaskResult(std::move(cameras), std::move(taskId), errorCode, device);
}

std::vector<Rewindcore::SearchTaskHFPDDeatilData> CHFPDSearchManager::GetSearchTaskHFPDDetailData() const
{
    return m_pController->GetSearchTaskHFPDDetailData();
}

bool CHFPDSearchManager::DownloadDetailPicture(const corvane::ICamera& camera, const std::string& url,
                                               QByteArray& picture)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (url.empty() || !m_pController->DownLoadDataByurl(data, length, camera.GetLoginParam(), url))
        return false;
    picture = QByteArray(reinterpret_cast<const char*>(data), int(length));
    delete[] data;
    return true;
}

}  // namespace corvane
