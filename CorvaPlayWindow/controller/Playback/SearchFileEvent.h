#pragma once

#include <cstdint>

#include <QEvent>
#include <QMetaType>

#include "Rewindcore/SearchObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace CorvaPlayWindow {

// One state change of a file search, copied out of the playback library's
// notice on the library's thread and carried by value through a queued signal
// to the search controller's thread. Every constructor registers the type
// with Qt under its full name.
class CSearchFileEvent : public QEvent
{
public:
    // The record's states; the library's search states map onto them in
    // SwitchPlaybackSearchStateType.
    enum StateType : std::int32_t
    {
        SearchNone = 0,
        SearchStarted = 1,
        SearchInterrupted = 2,
        SearchFailed = 3,  // error module and code tell why
        SearchSucceeded = 4,
        SkyletPlayException = 5,  // error module and code tell why
        SkyletPlayNotice = 6,
        SkyletPlaySecondNotice = 7,
    };

    CSearchFileEvent();
    explicit CSearchFileEvent(const Rewindcore::CSearchObserver::Param& param);

    std::int32_t GetStateType() const { return m_iState; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    std::int32_t GetErrorModule() const { return m_iErrorModule; }
    std::int32_t GetErrorCode() const { return m_iErrorCode; }

    // The record state of the parameter's library state; 0 for any state
    // outside the library's table.
    static std::int32_t SwitchPlaybackSearchStateType(const Rewindcore::CSearchObserver::Param& param);

private:
    std::int32_t m_iState = SearchNone;
    corvane::CameraStruct m_struCamera;
    std::int32_t m_iErrorModule = 0;
    std::int32_t m_iErrorCode = 0;
};

}  // namespace CorvaPlayWindow

Q_DECLARE_METATYPE(CorvaPlayWindow::CSearchFileEvent)
