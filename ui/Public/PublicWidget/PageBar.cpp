#include "ui/Public/PublicWidget/PageBar.h"

// The page buttons' pictures are compiled into this library; a static
// library's resources are registered only when something refers to them.
static void InitPageWidgetsResources()
{
    Q_INIT_RESOURCE(PageWidgets);
}

namespace Corvane::PageBar {

void InitResources()
{
    InitPageWidgetsResources();
}

}  // namespace Corvane::PageBar
