#include "ui/Public/PublicWidget/ResourceTreeParam.h"

#include "controller/Plugin/PluginManager.h"

namespace ResourceTreeParam {

corvane::IGroupManager* GroupManager()
{
    return Foundry::CSingleton<corvane::CPluginManager>::Instance()->GetIGroupManager();
}

Dataloom::LogicNodeParam Listing(Dataloom::LogicNodeParam::Slot slot)
{
    Dataloom::LogicNodeParam param;
    param.bOnlineOnly = 0;
    param.bAllAlarmInputs = 1;
    param.nodeKinds[slot] = 1;
    return param;
}

}  // namespace ResourceTreeParam
