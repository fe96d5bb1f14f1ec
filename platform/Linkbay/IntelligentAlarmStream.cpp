#include "Linkbay/IntelligentAlarmStream.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Linkbay/AlarmDispatcher.h"
#include "Linkbay/FaceComparisonReports.h"
#include "Linkbay/HumanSnapReports.h"
#include "Linkbay/SeededDraw.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace lbx::sim {

namespace intelligent_stream {

using SeededMaker = std::optional<AlarmReport> (*)(const simsite::DeviceInfo&, int, std::uint64_t);

struct SeededKind
{
    const char* name;
    SeededMaker make;
};

const SeededKind kSeededKinds[] = {
    {kFaceComparisonKind, &MakeSeededFaceComparisonReport},
    {kStrangerKind, &MakeSeededStrangerReport},
    {kHumanSnapKind, &MakeSeededHumanSnapReport},
    {kFaceComparisonUrlKind, &MakeSeededFaceComparisonUrlReport},
};

std::vector<SeededMaker> MakersOf(const std::vector<std::string>& kinds)
{
    std::vector<SeededMaker> makers;
    for (const std::string& kind : kinds) {
        const auto row = std::find_if(std::begin(kSeededKinds), std::end(kSeededKinds),
                                      [&kind](const SeededKind& entry) { return kind == entry.name; });
        if (row == std::end(kSeededKinds))
            FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Intelligent alarm stream: kind \"%s\" is unknown; left out.",
                              kind.c_str());
        else
            makers.push_back(row->make);
    }
    return makers;
}

std::vector<int> ChannelsOf(const simsite::DeviceInfo& device, const std::vector<int>& wanted)
{
    if (!wanted.empty())
        return wanted;
    std::vector<int> channels;
    for (const simsite::ElementInfo& channel : device.channels)
        channels.push_back(channel.number);
    return channels;
}

}  // namespace intelligent_stream

CIntelligentAlarmStream::CIntelligentAlarmStream(IntelligentAlarmStreamSettings settings)
    : m_settings(std::move(settings)), m_vecMakers(intelligent_stream::MakersOf(m_settings.kinds)),
      m_generator([this](std::uint64_t index) { return ReportAt(index); }, m_settings.alarmsPerSecond)
{
}

std::optional<GeneratedReport> CIntelligentAlarmStream::ReportAt(std::uint64_t index) const
{
    const std::optional<simsite::DeviceInfo> device =
        simsite::CSite::Instance()->FindDeviceByGUIDOrName(m_settings.device);
    if (!device || device->loginID < 0 || m_vecMakers.empty())
        return std::nullopt;
    const std::vector<int> channels = intelligent_stream::ChannelsOf(*device, m_settings.channels);
    if (channels.empty())
        return std::nullopt;
    // The place picks kind, channel and the report's own seed.
    CSeededDraw draw(device->guid + "/" + std::to_string(index), 0, m_settings.seed);
    const auto make = m_vecMakers[static_cast<std::size_t>(draw.Below(static_cast<int>(m_vecMakers.size())))];
    const int channel = channels[static_cast<std::size_t>(draw.Below(static_cast<int>(channels.size())))];
    std::optional<AlarmReport> report = make(*device, channel, static_cast<std::uint64_t>(draw.Below(1 << 30)));
    if (!report)
        return std::nullopt;
    return GeneratedReport{device->loginID, std::move(*report)};
}

}  // namespace lbx::sim
