#include "CorvaGUIToolkit/WidgetMaximizeManager.h"

namespace CorvaGUIToolkit {

namespace {

int s_nMaximizeMode = CWidgetMaximizeManager::Maximized;

}  // namespace

int CWidgetMaximizeManager::GetWidgetMaximizeMode()
{
    return s_nMaximizeMode;
}

void CWidgetMaximizeManager::SetWidgetMaximizeMode(int mode)
{
    s_nMaximizeMode = mode;
}

}  // namespace CorvaGUIToolkit
