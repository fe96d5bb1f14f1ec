#pragma once

#include "CorvaGUIToolkit/UiSingleton.h"

namespace Corvane {

namespace SoftWare {

// Whether the operator locked the client; while Locked only the unlock path takes the operator's input.
enum LockState
{
    Locked = 0,
    Unlocked = 1,
};

}  // namespace SoftWare

// Holds the lock state of the running client and the screen on which the
// lock happened, and shows the lock cursor while locked. GUI thread.
class CCorvaApplicationManager : public CorvaGUIToolkit::CUiSingleton<CCorvaApplicationManager>
{
public:
    CCorvaApplicationManager();
    virtual ~CCorvaApplicationManager();

    // The lock cursor is pushed on the application's override-cursor stack
    // when the state becomes Locked and taken off when it becomes Unlocked;
    // setting the state it already has changes nothing, so the stack stays balanced.
    void SetLockState(const SoftWare::LockState& state);
    SoftWare::LockState GetLockState() const { return m_eLockState; }

    void SetLockScreenIndex(int index) { m_nLockScreenIndex = index; }
    int GetLockScreenIndex() const { return m_nLockScreenIndex; }

private:
    SoftWare::LockState m_eLockState = SoftWare::Unlocked;
    int m_nLockScreenIndex = 0;
};

}  // namespace Corvane
