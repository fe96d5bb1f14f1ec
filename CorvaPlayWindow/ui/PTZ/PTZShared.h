#pragma once

// What the PTZ panel's files share: the services they tell the operator
// through and where the panel's pictures lie.
#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"

namespace ptz_panel {

// Null before the client's start has made it and after its end.
inline CPublicClientController* Client()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// The controller's words for the last error; none without it.
inline QString LastErrorText()
{
    const CPublicClientController* client = Client();
    return client ? client->GetErrorInfo() : QString();
}

inline QString ErrorText(std::int32_t module, std::int32_t code)
{
    const CPublicClientController* client = Client();
    return client ? client->GetErrorInfoByCode(module, code) : QString();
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
