#include "CorvaPlayWindow/controller/Playback/SearchFileEvent.h"

#include <iterator>

namespace CorvaPlayWindow {

namespace {

void RegisterSearchFileEventType()
{
    qRegisterMetaType<CSearchFileEvent>("CorvaPlayWindow::CSearchFileEvent");
}

}  // namespace

CSearchFileEvent::CSearchFileEvent() : QEvent(QEvent::User)
{
    RegisterSearchFileEventType();
}

CSearchFileEvent::CSearchFileEvent(const Rewindcore::CSearchObserver::Param& param)
    : QEvent(QEvent::User), m_iState(SwitchPlaybackSearchStateType(param)), m_struCamera(param.struCamera),
      m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode)
{
    RegisterSearchFileEventType();
}

std::int32_t CSearchFileEvent::SwitchPlaybackSearchStateType(const Rewindcore::CSearchObserver::Param& param)
{
    // Indexed by the library's search state; its picture-search page notices
    // (4 to 11) mean nothing to a record search.
    static const std::int32_t kStates[] = {
        SearchStarted, SearchInterrupted, SearchFailed,        SearchSucceeded,  SearchNone,
        SearchNone,    SearchNone,        SearchNone,          SearchNone,       SearchNone,
        SearchNone,    SearchNone,        SkyletPlayException, SkyletPlayNotice, SkyletPlaySecondNotice,
    };
    const std::int32_t state = param.state;
    if (state < 0 || state >= static_cast<std::int32_t>(std::size(kStates)))
        return SearchNone;
    return kStates[state];
}

}  // namespace CorvaPlayWindow
