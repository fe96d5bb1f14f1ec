#include "Rewindcore/SearchCore.h"

#include <algorithm>

#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/LibraryThread.h"
#include "Rewindcore/Rewindcore.h"

namespace Rewindcore {

CSearchCore::CSearchCore() : m_nOwner(CLibraryThread::Instance().NewOwner()), m_observers(m_nOwner) {}

bool CSearchCore::Start(const CameraSource& source, Finder finder)
{
    return StartJob(source, [this, finder = std::move(finder)](const CameraSource& searched) {
        auto found = std::make_shared<Files>(finder(searched));
        Answered answered;
        answered.uCount = static_cast<std::uint32_t>(found->size());
        answered.keep = [this, found] { m_vecFiles = std::move(*found); };
        return answered;
    });
}

bool CSearchCore::StartJob(const CameraSource& source, Job job)
{
    std::uint64_t search = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bSearching)
            return FailCommand(kErrorBusy);
        m_bSearching = true;
        m_bQuiet = false;
        search = ++m_nSearch;
        m_vecFiles.clear();
        m_source = source;
        m_strSession = source.bCloud ? "skylet-" + std::to_string(m_nOwner) + "-" + std::to_string(search) : "";
    }
    CSearchObserver::Param started;
    started.struCamera = source.record;
    PostNotice(started);

    CLibraryThread& thread = CLibraryThread::Instance();
    const std::int64_t answerMs = std::max(MediaOf(source).connectDelayMs, 0);
    thread.Post(m_nOwner, thread.NowMs() + answerMs, CLibraryThread::TaskKind::Timer,
                [self = shared_from_this(), search, job = std::move(job)] { self->Answer(search, job); });
    return true;
}

bool CSearchCore::RunJob(const CameraSource& source, const Job& job)
{
    std::uint64_t search = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bSearching)
            return FailCommand(kErrorBusy);
        m_bSearching = true;
        m_bQuiet = true;
        search = ++m_nSearch;
        m_source = source;
    }
    const std::int32_t channelError = CheckChannel(source);
    const Answered answered = channelError == 0 ? job(source) : Answered{channelError, 0, {}};
    std::lock_guard<std::mutex> lock(m_mutex);
    if (search != m_nSearch)
        return false;
    m_bSearching = false;
    m_bQuiet = false;
    if (answered.iError != 0)
        return FailCommand(answered.iError);
    if (answered.keep)
        answered.keep();
    return true;
}

void CSearchCore::Answer(std::uint64_t search, const Job& job)
{
    std::optional<CameraSource> source = LastSource();
    if (!source)
        return;
    const std::int32_t channelError = CheckChannel(*source);
    const Answered answered = channelError == 0 ? job(*source) : Answered{channelError, 0, {}};

    CSearchObserver::Param answer;
    answer.struCamera = source->record;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (search != m_nSearch || !m_bSearching)
            return;
        m_bSearching = false;
        if (answered.iError == 0 && answered.keep)
            answered.keep();
        answer.state = answered.iError == 0 ? CSearchObserver::kSearchSucceeded : CSearchObserver::kSearchFailed;
        answer.iErrorModule = answered.iError == 0 ? 0 : kErrorModuleSDK;
        answer.iErrorCode = answered.iError;
        answer.uFileCount = answered.iError == 0 ? answered.uCount : 0;
    }
    m_observers.Notify(&CSearchObserver::UpdateSearchState, answer);
}

bool CSearchCore::Interrupt()
{
    CSearchObserver::Param interrupted;
    interrupted.state = CSearchObserver::kSearchInterrupted;
    bool quiet = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bSearching)
            return false;
        m_bSearching = false;
        quiet = m_bQuiet;
        m_bQuiet = false;
        ++m_nSearch;
        interrupted.struCamera = m_source ? m_source->record : corvane::CameraStruct();
    }
    CLibraryThread::Instance().CancelTimers(m_nOwner);
    if (!quiet)
        PostNotice(interrupted);
    return true;
}

void CSearchCore::ClearFiles()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecFiles.clear();
}

bool CSearchCore::GetFiles(std::vector<CPlaybackFile*>& files) const
{
    files.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bSearching)
        return false;
    for (const auto& file : m_vecFiles)
        files.push_back(file.get());
    return true;
}

bool CSearchCore::IsSearching() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bSearching;
}

std::optional<CameraSource> CSearchCore::LastSource() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source;
}

bool CSearchCore::EditFiles(const std::function<bool(Files&)>& edit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bSearching)
        return FailCommand(kErrorBusy);
    return edit(m_vecFiles);
}

std::string CSearchCore::GetSession() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strSession;
}

void CSearchCore::FreeSession()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strSession.clear();
}

void CSearchCore::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bSearching = false;
        ++m_nSearch;
    }
    m_observers.Clear();
    CLibraryThread::Instance().CancelAll(m_nOwner);
}

void CSearchCore::PostNotice(const CSearchObserver::Param& param)
{
    CLibraryThread::Instance().PostNow(m_nOwner, CLibraryThread::TaskKind::Notice, [self = shared_from_this(), param] {
        self->m_observers.Notify(&CSearchObserver::UpdateSearchState, param);
    });
}

}  // namespace Rewindcore
