#pragma once

#include <string>

namespace Featrix {

// A device's ClusterCapability description as the device-manager plug-ins keep it in a
// device record; built from the device's text, an empty text for none.
class ClusterCapability
{
public:
    explicit ClusterCapability(const std::string& description = std::string()) : m_strDescription(description) {}

    const std::string& GetDescription() const { return m_strDescription; }
    bool IsEmpty() const { return m_strDescription.empty(); }

private:
    std::string m_strDescription;
};

}  // namespace Featrix
