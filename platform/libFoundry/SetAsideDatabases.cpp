#include "libFoundry/SetAsideDatabases.h"

#include <mutex>
#include <utility>

namespace Foundry {

namespace {

struct SetAsideState
{
    std::mutex mutex;
    std::vector<SetAsideDatabase> untold;
    CSetAsideDatabases::Listener listener;
};

SetAsideState& State()
{
    static SetAsideState state;
    return state;
}

}  // namespace

void CSetAsideDatabases::Add(SetAsideDatabase database)
{
    SetAsideState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.untold.push_back(std::move(database));
    if (state.listener)
        state.listener();
}

std::vector<SetAsideDatabase> CSetAsideDatabases::Take()
{
    SetAsideState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return std::exchange(state.untold, {});
}

void CSetAsideDatabases::SetListener(Listener listener)
{
    SetAsideState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.listener = std::move(listener);
}

}  // namespace Foundry
