#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Foundry {

// A database file found damaged and kept aside, with a new, empty database
// now in its place; or a file the site's devices keep their state in, whose
// devices now start from their defaults.
struct SetAsideDatabase
{
    std::string Name;    // "Entity", "System", "Local", "EventLinkage", or the devices' file name
    std::string KeptAs;  // the full path of the file kept aside
};

// The databases set aside in this run that the operator has not been told of
// yet. The connections add to it, from any thread, the device plug-ins'
// modules too (hence this shared library); the user interface takes them and
// tells the operator, so each one is told once.
class CSetAsideDatabases
{
public:
    using Listener = std::function<void()>;

    static void Add(SetAsideDatabase database);
    // Those not taken before, oldest first; the list is empty afterwards.
    static std::vector<SetAsideDatabase> Take();
    // Called after every Add on the thread that set the database aside, with
    // that database's connection locked: it must neither wait for anything
    // nor call this class (it may post the telling to another thread). An empty listener removes it;
    // once SetListener returns, the previous listener is not called any more.
    static void SetListener(Listener listener);
};

}  // namespace Foundry
