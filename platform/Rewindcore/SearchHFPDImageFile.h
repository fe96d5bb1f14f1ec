#pragma once

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Rewindcore/HFPDRecords.h"
#include "Rewindcore/PictureSearchFiles.h"

namespace corvane {
class IAbstractDevice;
class ICamera;
struct LoginParam;
}  // namespace corvane

// The frequently-appearing-person search of the playback library: tasks a
// device runs over the faces it matched (search, comparison and data-package
// tasks), their progress on the library's clock, the result runs of a
// finished task and the appearances of one person. A task is found on the
// camera's device, else on the device given. Only the result search is
// asynchronous (told to the observers as the picture searches are); every
// other call answers on the calling thread, false with the last error.
namespace Rewindcore {

class CSearchHFPDImageFile : public CPictureSearchFile
{
public:
    CSearchHFPDImageFile();
    ~CSearchHFPDImageFile() override;

    bool CreatHFPDSearchTask(const corvane::ICamera* pCamera, const SearchHFPDSearchTaskParam& param,
                             std::string& taskID);
    bool CreatHFPDCollisionTask(const HFPDCollisionInputData& input, std::string& taskID,
                                const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    bool GetHFPDTaskProgress(const std::string& taskID, int& progress, const corvane::ICamera* pCamera,
                             const corvane::IAbstractDevice* pDevice);
    bool PauseHFPDTask(const std::string& taskID, const corvane::ICamera* pCamera,
                       const corvane::IAbstractDevice* pDevice);
    bool ResumeHFPDTask(const std::string& taskID, const corvane::ICamera* pCamera,
                        const corvane::IAbstractDevice* pDevice);
    bool DeleteHFPDTask(const std::string& taskID, const corvane::ICamera* pCamera,
                        const corvane::IAbstractDevice* pDevice);
    bool CancelHFPDTask(const std::string& taskID, const corvane::ICamera* pCamera,
                        const corvane::IAbstractDevice* pDevice);
    // A package task over the run of a finished task's results.
    bool CreatHFPDDataPackageTaskID(const HFPDSearchTask& task, std::string& packageID,
                                    const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);
    // The finished package (a CSV text); the caller frees it with delete[].
    bool ExportSearchDataPackage(const std::string& packageID, char*& data, unsigned int& length,
                                 const corvane::ICamera* pCamera, const corvane::IAbstractDevice* pDevice);

    // Starts the search for the run of a finished task's results.
    bool SearchTaskHFPDResult(const HFPDSearchTask& task, const corvane::ICamera* pCamera,
                              const corvane::IAbstractDevice* pDevice);
    // Results numbered from 1 within the run.
    std::vector<SearchTaskHFPDData> GetSearchTaskHFPDData(unsigned int first, unsigned int last) const;
    // The frequent persons the last result search's task found in all.
    unsigned int GetSearchTaskHFPDTotal() const;
    // The appearances of one person of the device's tasks over the cameras;
    // error is 0 or the last error.
    bool SearchHFPDTaskResult(std::vector<corvane::ICamera*> cameras, const std::string& personID,
                              unsigned int& error, const corvane::IAbstractDevice* pDevice);
    std::vector<SearchTaskHFPDDeatilData> GetSearchTaskHFPDDetailData() const;
    std::vector<HFPDCollisionTask> GetHFPDCollisionTask(const corvane::IAbstractDevice* pDevice) const;
    // The search's record file of the camera at the time; null for none. The
    // same camera and time give the same file. A file stays until the next
    // detail search, and while fewer than kMostHeldFiles others have been
    // asked for since it was last asked for.
    CPlaybackFile* GetPlaybackFile(std::time_t time, const corvane::ICamera* pCamera);
    static constexpr std::size_t kMostHeldFiles = 64;
    // How many record files the search holds for its callers.
    std::size_t HeldPlaybackFiles() const;
    bool SDKChannelToQVIX(const corvane::ICamera* pCamera, int& channel, bool bToQVIX);
    bool GetTaskHFPDCap(HFPDCap& cap, unsigned int& reserved, const corvane::IAbstractDevice* pDevice);
    // A picture from the device's HTTP interface; the caller frees it with delete[].
    bool DownLoadDataByurl(unsigned char*& data, unsigned int& length, const corvane::LoginParam& login,
                           const std::string& url);

private:
    struct Held;
    const std::unique_ptr<Held> m_pHeld;
};

}  // namespace Rewindcore
