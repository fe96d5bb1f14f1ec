#include "CorvaPlayWindow/controller/Playback/SearchHFPDImageFileController.h"

#include <utility>

#include "Rewindcore/SearchHFPDImageFile.h"

namespace CorvaPlayWindow {

CSearchHFPDImageFileController::CSearchHFPDImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(std::make_unique<Rewindcore::CSearchHFPDImageFile>(), parent)
{
}

Rewindcore::CSearchHFPDImageFile& CSearchHFPDImageFileController::Search() const
{
    return SearchAs<Rewindcore::CSearchHFPDImageFile>();
}

bool CSearchHFPDImageFileController::SearchTaskHFPDResult(Rewindcore::HFPDSearchTask task,
                                                          const corvane::ICamera* pCamera,
                                                          const corvane::IAbstractDevice* pDevice)
{
    if (!pCamera && !pDevice)
        return false;
    Clear();
    m_pCamera = pCamera;
    m_pDevice = pDevice;
    return BeginPictureSearch(Search().SearchTaskHFPDResult(task, pCamera, pDevice));
}

std::vector<Rewindcore::SearchTaskHFPDData> CSearchHFPDImageFileController::GetSearchTaskHFPDData(
    unsigned int first, unsigned int last) const
{
    return Search().GetSearchTaskHFPDData(first, last);
}

unsigned int CSearchHFPDImageFileController::GetSearchTaskHFPDTotal() const
{
    return Search().GetSearchTaskHFPDTotal();
}

bool CSearchHFPDImageFileController::CreatHFPDSearchTask(const corvane::ICamera* pCamera,
                                                         Rewindcore::SearchHFPDSearchTaskParam param,
                                                         std::string& taskID)
{
    return Search().CreatHFPDSearchTask(pCamera, param, taskID);
}

bool CSearchHFPDImageFileController::CreatHFPDCollisionTask(Rewindcore::HFPDCollisionInputData input,
                                                            std::string& taskID, const corvane::ICamera* pCamera,
                                                            const corvane::IAbstractDevice* pDevice)
{
    return Search().CreatHFPDCollisionTask(input, taskID, pCamera, pDevice);
}

bool CSearchHFPDImageFileController::GetHFPDTaskProgress(std::string taskID, int& progress,
                                                         const corvane::ICamera* pCamera,
                                                         const corvane::IAbstractDevice* pDevice)
{
    return Search().GetHFPDTaskProgress(taskID, progress, pCamera, pDevice);
}

bool CSearchHFPDImageFileController::PauseHFPDTask(std::string taskID, const corvane::ICamera* pCamera,
                                                   const corvane::IAbstractDevice* pDevice)
{
    return Search().PauseHFPDTask(taskID, pCamera, pDevice);
}

bool CSearchHFPDImageFileController::ResumeHFPDTask(std::string taskID, const corvane::ICamera* pCamera,
                                                    const corvane::IAbstractDevice* pDevice)
{
    return Search().ResumeHFPDTask(taskID, pCamera, pDevice);
}

bool CSearchHFPDImageFileController::DeleteHFPDTask(std::string taskID, const corvane::ICamera* pCamera,
                                                    const corvane::IAbstractDevice* pDevice)
{
    return Search().DeleteHFPDTask(taskID, pCamera, pDevice);
}

bool CSearchHFPDImageFileController::CancelHFPDTask(std::string taskID, const corvane::ICamera* pCamera,
                                                    const corvane::IAbstractDevice* pDevice)
{
    return Search().CancelHFPDTask(taskID, pCamera, pDevice);
}

bool CSearchHFPDImageFileController::CreatHFPDDataPackageTaskID(Rewindcore::HFPDSearchTask task,
                                                                std::string& packageID,
                                                                const corvane::ICamera* pCamera,
                                                                const corvane::IAbstractDevice* pDevice)
{
    return Search().CreatHFPDDataPackageTaskID(task, packageID, pCamera, pDevice);
}

bool CSearchHFPDImageFileController::ExportSearchDataPackage(std::string packageID, char*& data, unsigned int& length,
                                                             const corvane::ICamera* pCamera,
                                                             const corvane::IAbstractDevice* pDevice)
{
    return Search().ExportSearchDataPackage(packageID, data, length, pCamera, pDevice);
}

bool CSearchHFPDImageFileController::SearchHFPDTaskResult(std::vector<corvane::ICamera*> cameras,
                                                          std::string personID, unsigned int& error,
                                                          const corvane::IAbstractDevice* pDevice)
{
    return Search().SearchHFPDTaskResult(std::move(cameras), personID, error, pDevice);
}

std::vector<Rewindcore::SearchTaskHFPDDeatilData> CSearchHFPDImageFileController::GetSearchTaskHFPDDetailData() const
{
    return Search().GetSearchTaskHFPDDetailData();
}

std::vector<Rewindcore::HFPDCollisionTask> CSearchHFPDImageFileController::GetHFPDCollisionTask(
    const corvane::IAbstractDevice* pDevice) const
{
    return Search().GetHFPDCollisionTask(pDevice);
}

Rewindcore::CPlaybackFile* CSearchHFPDImageFileController::GetPlaybackFile(std::time_t time,
                                                                           const corvane::ICamera* pCamera)
{
    return Search().GetPlaybackFile(time, pCamera);
}

bool CSearchHFPDImageFileController::SDKChannelToQVIX(const corvane::ICamera* pCamera, int& channel, bool bToQVIX)
{
    return Search().SDKChannelToQVIX(pCamera, channel, bToQVIX);
}

bool CSearchHFPDImageFileController::GetTaskHFPDCap(Rewindcore::HFPDCap& cap, unsigned int& reserved,
                                                    const corvane::IAbstractDevice* pDevice)
{
    return Search().GetTaskHFPDCap(cap, reserved, pDevice);
}

bool CSearchHFPDImageFileController::DownLoadDataByurl(unsigned char*& data, unsigned int& length,
                                                       const corvane::LoginParam& login, const std::string& url)
{
    return Search().DownLoadDataByurl(data, length, login, url);
}

}  // namespace CorvaPlayWindow
