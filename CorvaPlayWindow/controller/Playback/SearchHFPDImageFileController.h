#pragma once

// The frequently-appearing-person search of the playback library behind the
// picture search controller base: a result search gets the searching flag
// and signals of every picture search; the task operations answer at once.

#include <ctime>
#include <string>
#include <vector>

#include "CorvaPlayWindow/controller/Playback/SearchPlaybackFileController.h"
#include "Rewindcore/HFPDRecords.h"

namespace corvane {
class IAbstractDevice;
struct LoginParam;
}  // namespace corvane

namespace Rewindcore {
class CSearchHFPDImageFile;
}  // namespace Rewindcore

namespace CorvaPlayWindow {

class CSearchHFPDImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchHFPDImageFileController(QObject* parent = nullptr);

    // False at once, emitting nothing, without a camera and a device.
    bool SearchTaskHFPDResult(Rewindcore::HFPDSearchTask task, const corvane::ICamera* pCamera,
                              const corvane::IAbstractDevice* pDevice);
    std::vector<Rewindcore::SearchTaskHFPDData> GetSearchTaskHFPDData(unsigned int first, unsigned int last) const;
    unsigned int GetSearchTaskHFPDTotal() const;

    bool CreatHFPDSearchTask(const corvane::ICamera* pCamera, Rewindcore::SearchHFPDSearchTaskParam param,
                             std::string& taskID);
    bool CreatHFPDCollisionTask(Rewindcore::HFPDCollisionInputData input, std::string& taskID,
                                const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    bool GetHFPDTaskProgress(std::string taskID, int& progress, const corvane::ICamera* pCamera,
                             const corvane::IAbstractDevice* pDevice);
    bool PauseHFPDTask(std::string taskID, const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    bool ResumeHFPDTask(std::string taskID, const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    bool DeleteHFPDTask(std::string taskID, const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    bool CancelHFPDTask(std::string taskID, const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    bool CreatHFPDDataPackageTaskID(Rewindcore::HFPDSearchTask task, std::string& packageID,
                                    const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    bool ExportSearchDataPackage(std::string packageID, char*& data, unsigned int& length,
                                 const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    // The appearances of one person, answered at once: no clearing, no
    // signal, the searching flag untouched.
    bool SearchHFPDTaskResult(std::vector<corvane::ICamera*> cameras, std::string personID, unsigned int& error,
                              const corvane::IAbstractDevice* pDevice);
    std::vector<Rewindcore::SearchTaskHFPDDeatilData> GetSearchTaskHFPDDetailData() const;
    std::vector<Rewindcore::HFPDCollisionTask> GetHFPDCollisionTask(const corvane::IAbstractDevice* pDevice) const;
    Rewindcore::CPlaybackFile* GetPlaybackFile(std::time_t time, const corvane::ICamera* pCamera);
    bool SDKChannelToQVIX(const corvane::ICamera* pCamera, int& channel, bool bToQVIX);
    bool GetTaskHFPDCap(Rewindcore::HFPDCap& cap, unsigned int& reserved, const corvane::IAbstractDevice* pDevice);
    bool DownLoadDataByurl(unsigned char*& data, unsigned int& length, const corvane::LoginParam& login,
                           const std::string& url);

    const corvane::ICamera* GetCamera() const { return m_pCamera; }
    const corvane::IAbstractDevice* GetDevice() const { return m_pDevice; }

private:
    Rewindcore::CSearchHFPDImageFile& Search() const;

    const corvane::ICamera* m_pCamera = nullptr;
    const corvane::IAbstractDevice* m_pDevice = nullptr;
};

}  // namespace CorvaPlayWindow
