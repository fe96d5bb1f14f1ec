#include "ui/MainWindow/Title/Intelligent/SearchIntelligentEvent.h"

namespace Corvane {

CSearchIntelligentEvent::CSearchIntelligentEvent() : QEvent(QEvent::User)
{
    qRegisterMetaType<CSearchIntelligentEvent>("Corvane::CSearchIntelligentEvent");
}

CSearchIntelligentEvent::CSearchIntelligentEvent(const CIntelligentSearchObserver::Param& param)
    : QEvent(QEvent::User), m_enumStateType(SwitchIntelligentSearchStateType(param)), m_struCamera(param.struCamera),
      m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode), m_bCounting(param.bCounting),
      m_nSearchNo(param.nSearchNo)
{
    qRegisterMetaType<CSearchIntelligentEvent>("Corvane::CSearchIntelligentEvent");
}

CSearchIntelligentEvent::~CSearchIntelligentEvent() = default;

int CSearchIntelligentEvent::SwitchIntelligentSearchStateType(const CIntelligentSearchObserver::Param& param)
{
    constexpr unsigned int kLastObserverState = 3;
    const auto state = static_cast<unsigned int>(param.enumStateType);
    return state <= kLastObserverState ? static_cast<int>(state) + 1 : 0;
}

}  // namespace Corvane
