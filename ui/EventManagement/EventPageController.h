#pragma once

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"

// The client controller the event pages ask; null before the client made it.
inline CPublicClientController* EventPageController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}
