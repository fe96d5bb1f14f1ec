#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/IImportGroup.h"

namespace corvane {

// The import interface over the process-wide group manager; it holds nothing.
class CImportGroupDelegate final : public IImportGroup
{
public:
    CImportGroupDelegate() = default;
    ~CImportGroupDelegate() override = default;

    bool ImportDevice2Group(std::uint32_t deviceID, const std::string& pluginID, Device::DeviceCategory category,
                            bool flag) override;
    bool ImportDevice2Group(const std::string& deviceGUID, const std::string& pluginID, Device::DeviceCategory category,
                            bool flag) override;
    bool ImportSkyletAccount2Group(std::uint32_t accountID, const std::string& pluginID) override;
};

}  // namespace corvane
