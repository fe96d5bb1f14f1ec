#include "CorvaGUIToolkit/GraphicsRuntime.h"

namespace CorvaGUIToolkit {

bool IsContainD3DDLL()
{
    return false;
}

}  // namespace CorvaGUIToolkit
