#pragma once

#include <QEvent>
#include <QMetaType>

#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"

namespace Corvane {

// One search state, copied through a queued signal from the notify loop to
// the GUI thread; never posted as an event.
class CSearchIntelligentEvent : public QEvent
{
public:
    CSearchIntelligentEvent();
    explicit CSearchIntelligentEvent(const CIntelligentSearchObserver::Param& param);
    CSearchIntelligentEvent(const CSearchIntelligentEvent& other) = default;
    CSearchIntelligentEvent& operator=(const CSearchIntelligentEvent& other) = default;
    ~CSearchIntelligentEvent() override;

    // The observer state plus one (1 started .. 4 succeeded); 0 for any other.
    static int SwitchIntelligentSearchStateType(const CIntelligentSearchObserver::Param& param);

    int GetStateType() const { return m_enumStateType; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }
    bool IsCounting() const { return m_bCounting; }
    unsigned int GetSearchNo() const { return m_nSearchNo; }

private:
    int m_enumStateType = 0;
    corvane::CameraStruct m_struCamera;
    int m_iErrorModule = 0;
    int m_iErrorCode = 0;
    bool m_bCounting = false;
    unsigned int m_nSearchNo = 0;
};

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::CSearchIntelligentEvent)
