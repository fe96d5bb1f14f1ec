#pragma once

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"

namespace Corvane {

// The public client controller while the client runs; null before the start
// has made it and after the shutdown has released it.
inline CPublicClientController* PublicController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// The client configuration, made on first use.
inline Dataloom::CClientConfigManager* ClientConfig()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
}

}  // namespace Corvane
