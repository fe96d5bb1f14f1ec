#pragma once

// The upload worker's clock for tests: time moves only when the worker
// pauses, by the pause asked for, so no test waits on the wall clock.
#include <atomic>
#include <cstdint>

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/InportFaceDataRecordThread.h"

namespace face_upload_test {

class CSteppedPollClock : public Corvane::CInportFaceDataRecordThread::CPollClock
{
public:
    std::int64_t NowMs() override { return m_now; }
    void Pause(int ms) override
    {
        m_now += ms;
        ++pauses;
    }
    std::atomic<int> pauses{0};

private:
    std::atomic<std::int64_t> m_now{0};
};

}  // namespace face_upload_test
