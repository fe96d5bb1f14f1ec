#pragma once

#include <mutex>
#include <string>

namespace corvane {

// The display name of a group or a node: renamed on the GUI thread or a
// plug-in's thread while the alarm center's thread and the look-ups read it.
class CGuardedName
{
public:
    explicit CGuardedName(std::string name);

    std::string Get() const;
    // False, changing nothing, when it is that name already.
    bool Set(const std::string& name);

private:
    mutable std::mutex m_mutex;
    std::string m_strName;
};

}  // namespace corvane
