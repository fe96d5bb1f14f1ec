#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QObject>

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInTypes.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

namespace corvane {
class ICamera;
struct LoginParam;
}  // namespace corvane

namespace Corvane {

class CSearchFaceCheckInController;

// The face check-in report's search manager: one search at a time under the
// modal "Searching..." dialog, started on the GUI thread once the worker
// asks, and relayed to the page when it ends. The camera's device is asked
// under the login it already has. The page that first needs it is its parent.
class CFaceCheckInSearchManager : public QObject
{
    Q_OBJECT

public:
    explicit CFaceCheckInSearchManager(QObject* parent = nullptr);
    ~CFaceCheckInSearchManager() override;

    // GUI thread; returns once the search has ended and the dialog closed.
    void SearchFaceCheckInResult(const corvane::ICamera* camera, SearchFaceCheckInInfo& info);

    std::vector<FaceCheckInDataStruct> GetFaceCheckInData(int first, int count) const;
    bool DownLoadDataByurl(unsigned char*& data, unsigned int& length, const corvane::LoginParam& login,
                           const std::string& url) const;
    int GetImageSum() const;
    bool GetFDLib(const corvane::ICamera* camera, FaceDataLibrary& library) const;
    // cancelled() ends the wait for the device's package.
    bool ExportSearchDataPackage(const corvane::ICamera* camera, SearchFaceCheckInInfo& info, std::string& url,
                                 const std::function<bool()>& cancelled = {});

signals:
    // Asks the GUI thread to start the search (emitted before it starts).
    void SignalSearchFaceCheckInFinished();
    void SignalSearchFileComplete();
    void SignalSearchFileInterrupt();

public slots:
    void OnCancelSearch();

private slots:
    void OnSearchFaceCheckIn();
    void OnSearchFaceCheckInSucc();
    void OnSearchFaceCheckInInterrupt();

private:
    CSearchFaceCheckInController* m_pController = nullptr;
    SearchFaceCheckInInfo m_info;
    const corvane::ICamera* m_pCamera = nullptr;
    CReportSearchWait m_wait{nullptr};
};

}  // namespace Corvane
