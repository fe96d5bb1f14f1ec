#pragma once

#include "SimulatedSite/SiteRecords.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractAlarmOutputStruct.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractControllerStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/ElementCommonStruct.h"
#include "logical/PublicInterface/LoginParam.h"

#include <string>
#include <utility>

// The plug-in records of the site's devices and elements, built in one place
// for the managers' record look-ups and the copies' ToAbstractStruct.
namespace DevicePlugins::Records {

corvane::LoginParam Login(const simsite::DeviceInfo& device);
corvane::ElementCommonStruct Common(const std::string& pluginID, const simsite::DeviceInfo& device);

corvane::AbstractChannelStruct Channel(const std::string& pluginID, const simsite::ElementView& view);
corvane::AbstractSkyletChannelStruct SkyletChannel(const std::string& pluginID, const simsite::ElementView& view);
corvane::AbstractAlarmInputStruct AlarmInput(const std::string& pluginID, const simsite::ElementView& view);
corvane::AbstractRegionStruct Region(const std::string& pluginID, const simsite::ElementView& view);
corvane::AbstractACSDoorStruct Door(const std::string& pluginID, const simsite::ElementView& view);
corvane::AbstractACSCardReaderStruct CardReader(const std::string& pluginID, const simsite::ElementView& view);
corvane::AbstractAlarmOutputStruct AlarmOutput(const std::string& pluginID, const simsite::ElementView& view);
corvane::AbstractControllerStruct Controller(const std::string& pluginID, const simsite::ElementView& view);

// An element record builder with the plug-in ID bound, for the look-ups.
template <class Record>
auto Bind(std::string pluginID, Record (*build)(const std::string&, const simsite::ElementView&))
{
    return [pluginID = std::move(pluginID), build](const simsite::ElementView& view) { return build(pluginID, view); };
}

corvane::AbstractDeviceStruct Device(const std::string& pluginID, const simsite::DeviceInfo& device);
corvane::AbstractMarbDeviceStruct MarbDevice(const std::string& pluginID, const simsite::DeviceInfo& device);
corvane::AbstractSkyletStruct SkyletDevice(const std::string& pluginID, const simsite::DeviceInfo& device);

}  // namespace DevicePlugins::Records
