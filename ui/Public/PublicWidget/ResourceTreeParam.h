#pragma once

#include "Dataloom/LogicNodeParam.h"

namespace corvane {
class IGroupManager;
}

// How the checkable resource trees are built over the client's group tree.
namespace ResourceTreeParam {

// The plug-in host's group manager.
corvane::IGroupManager* GroupManager();
// Every group, with the resources of one kind below it, online or not, of
// every plug-in.
Dataloom::LogicNodeParam Listing(Dataloom::LogicNodeParam::Slot slot);

}  // namespace ResourceTreeParam
