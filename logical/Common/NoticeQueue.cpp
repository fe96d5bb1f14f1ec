#include "logical/Common/NoticeQueue.h"

namespace corvane {

CNoticeBell::CNoticeBell(std::function<void()> onRing)
{
    connect(this, &CNoticeBell::SignalRung, this, std::move(onRing), Qt::QueuedConnection);
}

void CNoticeBell::Ring()
{
    emit SignalRung();
}

}  // namespace corvane
