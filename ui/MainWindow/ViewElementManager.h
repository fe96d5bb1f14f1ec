#pragma once

#include "CorvaGUIToolkit/UiSingleton.h"

namespace Corvane {

// The page descriptors: what menus, the control panel and the tab bars need
// to know of the pages without touching them. Built once at start-up, right
// after the page registry's Init(). The descriptors themselves are not built
// yet: Init only marks the start-up step done.
class CViewElementManager : public CorvaGUIToolkit::CUiSingleton<CViewElementManager>
{
public:
    virtual ~CViewElementManager() = default;

    void Init() { m_bInit = true; }
    // Nothing to take down: the descriptors stay until the process ends.
    void UnInit() {}
    bool IsInit() const { return m_bInit; }

private:
    bool m_bInit = false;
};

}  // namespace Corvane
