#pragma once

// What the PTZ panel's files share: the services they tell the operator
// through and where the panel's pictures lie.
#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"

namespace ptz_panel {

inline CPublicClientController* Client()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

inline Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

inline QString PtzImage(const char* name)
{
    return QStringLiteral(":/Corvane/PTZ/Images/Public/Component/PTZ/") + QLatin1String(name);
}

}  // namespace ptz_panel
