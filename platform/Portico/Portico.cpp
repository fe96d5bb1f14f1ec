#include "Portico/Portico.h"

#include "Portico/ExceptionDispatcher.h"
#include "SimulatedSite/Site.h"

namespace Portico {

bool Portico_SetExceptionCallBack(ExceptionCallBack callback, void* userData)
{
    // Pointers are journalled as "null" or "set": addresses differ from run to run.
    const simsite::Outcome outcome = simsite::CSite::Instance()->Call(
        __func__, {callback ? "set" : "null", userData ? "set" : "null"});
    if (!outcome.succeed)
        return false;
    details::CExceptionDispatcher::Instance().SetCallBack(callback, userData);
    return true;
}

void Portico_WaitExceptionsDelivered()
{
    details::CExceptionDispatcher::Instance().WaitDelivered();
}

}  // namespace Portico
