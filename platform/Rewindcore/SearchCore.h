#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Rewindcore/CameraSource.h"
#include "Rewindcore/ObserverList.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/SearchObserver.h"

// Inside the playback library only: one search object's state. A search is
// told started at once and answered on the library thread once the
// channel's answer time (its connect delay) has passed; the device is asked
// then, so a channel that goes offline meanwhile fails the search.
namespace Rewindcore {

class CSearchCore : public std::enable_shared_from_this<CSearchCore>
{
public:
    using Files = std::vector<std::unique_ptr<CPlaybackFile>>;
    // Runs on the library thread when the device answers.
    using Finder = std::function<Files(const CameraSource&)>;

    // What a device's answer gives: 0 or the error code, the count its
    // notice carries, and what the search keeps of it (run under the core's
    // lock, only when the answer is still the search's own and succeeded).
    struct Answered
    {
        std::int32_t iError = 0;
        std::uint32_t uCount = 0;
        std::function<void()> keep;
    };
    using Job = std::function<Answered(const CameraSource&)>;

    CSearchCore();
    CSearchCore(const CSearchCore&) = delete;
    CSearchCore& operator=(const CSearchCore&) = delete;

    CObserverList<CSearchObserver>& Observers() { return m_observers; }

    // False, with the last error kErrorBusy, while a search runs. Forgets the
    // previous results.
    bool Start(const CameraSource& source, Finder finder);
    // The same for a search whose results are not record files.
    bool StartJob(const CameraSource& source, Job job);
    // The job on the calling thread, told to no observer: false, with the
    // last error, while a search runs or when the device fails it; false when
    // it is interrupted meanwhile.
    bool RunJob(const CameraSource& source, const Job& job);
    // False when no search runs.
    bool Interrupt();
    void ClearFiles();
    bool GetFiles(std::vector<CPlaybackFile*>& files) const;
    bool IsSearching() const;
    // The camera of the last search started.
    std::optional<CameraSource> LastSource() const;
    // Runs edit over the results of a finished search; false, with the last
    // error kErrorBusy, while a search runs.
    bool EditFiles(const std::function<bool(Files&)>& edit);

    std::string GetSession() const;
    void FreeSession();

    // For the owner's destruction: no notice and no answer after it returns.
    void Close();

private:
    void Answer(std::uint64_t search, const Job& job);
    void PostNotice(const CSearchObserver::Param& param);

    const std::uint64_t m_nOwner;
    CObserverList<CSearchObserver> m_observers;

    mutable std::mutex m_mutex;
    std::uint64_t m_nSearch = 0;  // grows with every start, interruption and close
    bool m_bSearching = false;
    // The search runs on a caller's thread (RunJob): no notice.
    bool m_bQuiet = false;
    Files m_vecFiles;
    std::optional<CameraSource> m_source;
    std::string m_strSession;
};

}  // namespace Rewindcore
