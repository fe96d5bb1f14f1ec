#pragma once

namespace Corvane {

// One piece of work for CcorvaThreadPool; the pool owns it once queued and
// deletes it after run() returns, or without running it when the pool stops.
class CcorvaThreadPoolTask
{
public:
    virtual ~CcorvaThreadPoolTask() = default;
    virtual void run() = 0;
};

}  // namespace Corvane
