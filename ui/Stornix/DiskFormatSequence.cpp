#include "ui/Stornix/DiskFormatSequence.h"

#include "NuvexSDK/RecorderRecords.h"
#include "ui/Stornix/DiskList.h"

namespace {

// The recorder's answer when the logged-in user lacks the right to format.
constexpr std::uint32_t kNoPrivilege = 13;

}  // namespace

CDiskFormatSequence::CDiskFormatSequence(Calls calls) : m_calls(std::move(calls)) {}

void CDiskFormatSequence::Begin(std::vector<int> disks)
{
    m_vecDisks = std::move(disks);
    m_nCurrent = 0;
    m_listFailed.clear();
    StartCurrent();
}

int CDiskFormatSequence::CurrentDisk() const
{
    return m_state == State::Formatting ? m_vecDisks[m_nCurrent] : -1;
}

void CDiskFormatSequence::StartCurrent()
{
    if (m_nCurrent >= m_vecDisks.size()) {
        m_state = State::Finished;
        return;
    }
    m_state = State::Formatting;
    m_nPosition = 0;
    m_nHandle = m_calls.start(m_vecDisks[m_nCurrent]);
    if (m_nHandle < 0 && m_calls.lastError() == kNoPrivilege) {
        m_state = State::Refused;
        return;
    }
    if (m_nHandle < 0)
        m_listFailed << StornixDisks::FailedDiskText(m_vecDisks[m_nCurrent]);
}

void CDiskFormatSequence::Next()
{
    ++m_nCurrent;
    StartCurrent();
}

void CDiskFormatSequence::Tick()
{
    if (m_state != State::Formatting)
        return;
    if (m_nHandle < 0) {
        Next();
        return;
    }
    const std::optional<Progress> progress = m_calls.poll(m_nHandle);
    if (!progress)
        return;  // asked again on the next tick
    if (progress->status == NVX_FORMAT_RUNNING) {
        m_nPosition = progress->position;
        return;
    }
    m_calls.close(m_nHandle);
    m_nPosition = progress->status == NVX_FORMAT_FINISHED ? 100 : progress->position;
    if (progress->status != NVX_FORMAT_FINISHED)
        m_listFailed << StornixDisks::FailedDiskText(m_vecDisks[m_nCurrent]);
    Next();
}

void CDiskFormatSequence::Abandon()
{
    if (m_state == State::Formatting && m_nHandle >= 0)
        m_calls.close(m_nHandle);
    m_nHandle = -1;
    m_state = State::Idle;
}
