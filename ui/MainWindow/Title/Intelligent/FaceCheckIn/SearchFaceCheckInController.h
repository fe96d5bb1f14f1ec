#pragma once

// Runs the face check-in search of one camera for the check-in search
// manager, on the GUI thread, and hands on the searcher's rows, total,
// libraries and downloads.

#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInTypes.h"

namespace corvane {
class ICamera;
struct LoginParam;
}  // namespace corvane

namespace Corvane {

class CSearchFaceCheckInCamera;

class CSearchFaceCheckInController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchFaceCheckInController(QObject* parent = nullptr);
    ~CSearchFaceCheckInController() override;

    QString GetSearchFailedUiInfo() const override;
    // False for no camera; the searcher always starts otherwise.
    bool SearchFaceCheckInResult(const corvane::ICamera* camera, SearchFaceCheckInInfo& info);
    // Empty while a search runs, so the GUI thread never waits for its lock.
    std::vector<FaceCheckInDataStruct> GetFaceCheckInData(int first, int count) const;
    int GetImageSum() const;
    bool DownLoadDataByurl(unsigned char*& data, unsigned int& length, const corvane::LoginParam& login,
                           const std::string& url) const;
    bool GetFDLib(const corvane::ICamera* camera, FaceDataLibrary& library) const;
    // cancelled() ends the wait for the device's package.
    bool ExportSearchDataPackage(const corvane::ICamera* camera, SearchFaceCheckInInfo& info, std::string& url,
                                 const std::function<bool()>& cancelled = {});
    void SetIsSearching(bool searching) { m_bSearching = searching; }

private:
    std::unique_ptr<CSearchFaceCheckInCamera> m_pSearcher;
};

}  // namespace Corvane
