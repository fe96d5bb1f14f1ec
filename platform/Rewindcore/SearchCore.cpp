#include "Rewindcore/SearchCore.h"

#include <algorithm>

#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/LibraryThread.h"
#include "Rewindcore/Rewindcore.h"

namespace Rewindcore {

CSearchCore::CSearchCore() : m_nOwner(CLibraryThread::Instance().NewOwner()), m_observers(m_nOwner) {}

bool CSearchCore::Start(const CameraSource& source, Finder finder)
{
    std::uint64_t search = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bSearching)
            return FailCommand(kErrorBusy);
        m_bSearching = true;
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
                [self = shared_from_this(), search, finder = std::move(finder)] { self->Answer(search, finder); });
    return true;
}

void CSearchCore::Answer(std::uint64_t search, const Finder& finder)
{
    std::optional<CameraSource> source = LastSource();
    if (!source)
        return;
    const std::int32_t error = CheckChannel(*source);
    Files found = error == 0 ? finder(*source) : Files();

    CSearchObserver::Param answer;
    answer.struCamera = source->record;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (search != m_nSearch || !m_bSearching)
            return;
        m_bSearching = false;
        m_vecFiles = std::move(found);
        answer.state = error == 0 ? CSearchObserver::kSearchSucceeded : CSearchObserver::kSearchFailed;
        answer.iErrorModule = error == 0 ? 0 : kErrorModuleSDK;
        answer.iErrorCode = error;
        answer.uFileCount = static_cast<std::uint32_t>(m_vecFiles.size());
    }
    m_observers.Notify(&CSearchObserver::UpdateSearchState, answer);
}

bool CSearchCore::Interrupt()
{
    CSearchObserver::Param interrupted;
    interrupted.state = CSearchObserver::kSearchInterrupted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bSearching)
            return false;
        m_bSearching = false;
        ++m_nSearch;
        interrupted.struCamera = m_source ? m_source->record : corvane::CameraStruct();
    }
    CLibraryThread::Instance().CancelTimers(m_nOwner);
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
