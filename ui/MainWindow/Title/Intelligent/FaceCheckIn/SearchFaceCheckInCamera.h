#pragma once

// Searches one window of a device's face check-in records through the
// device's JSON interface on a search thread of its own, and reads the
// device's face picture libraries and the files its URLs name.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "libFoundry/RefCountedThreadSafe.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInTypes.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

namespace corvane {
struct LoginParam;
}

namespace Featrix {
struct FDLibSearchDescription;
}

namespace Corvane {

class CSearchFaceCheckInCamera : public CIntelligentSearchData, public Foundry::CNonThreadSafe
{
public:
    // Error of an interrupted search (module 0).
    static constexpr int kInterrupted = 306;
    // Error of a device that had not finished after kMostPolls questions (module 0).
    static constexpr int kTimedOut = 307;
    // A device still busy is asked again after a pause, at most this often.
    static constexpr int kMostPolls = 240;
    static constexpr std::chrono::milliseconds kDefaultPollPause{500};

    // For every poll of every searcher; tests shorten it.
    static void SetPollPause(std::chrono::milliseconds pause);

    CSearchFaceCheckInCamera();
    ~CSearchFaceCheckInCamera() override;

    // GUI thread: ends the previous search and starts this one; always true.
    bool SearchFaceCheckInResult(const corvane::ICamera* camera, SearchFaceCheckInInfo& info);
    void StartSearchEIT(SearchFaceCheckInInfo& info);
    // One search, asked again while the device is still searching. Of the
    // rows the device answers, the window's iMaxResults are kept (the rest
    // logged).
    bool SearchFaceCheckInOnce(const corvane::ICamera* camera, SearchFaceCheckInInfo& info);
    // Rows first (1-based) to the last; none when count is 0.
    std::vector<FaceCheckInDataStruct> GetFaceCheckInData(unsigned int first, unsigned int count) const;
    void ClearData() override;
    int GetSearchTotalNum() const { return m_iTotal; }

    // The file at the URL, sent credentials only to the device's own
    // address: a new array the caller frees with delete[].
    static bool DownLoadDataByurl(unsigned char*& data, unsigned int& length, const corvane::LoginParam& login,
                                  const std::string& url);
    static bool GetFDLib(const corvane::ICamera* camera, FaceDataLibrary& library);
    // Has the device build the record package of the window: its URL. Any
    // thread; the package's progress is asked, a pause apart, until the
    // device has it ready, cancelled() holds or kMostPolls questions are spent.
    static bool ExportSearchDataPackage(const corvane::ICamera* camera, SearchFaceCheckInInfo& info,
                                        std::string& url, const std::function<bool()>& cancelled = {});

    // The device's description of the window: channels in the HTTP
    // interface's numbers, joined by ",".
    static Featrix::FDLibSearchDescription Describe(int userID, const SearchFaceCheckInInfo& info);

private:
    std::vector<FaceCheckInDataStruct> m_vecRows;
    std::atomic<int> m_iTotal{0};
};

}  // namespace Corvane
