#include "SimulatedSite/PTZChannels.h"

#include <algorithm>
#include <cmath>

namespace simsite {

namespace {

constexpr double kDegreesPerSecondAtSpeed1 = 6;
constexpr double kZoomPerSecondAtSpeed1 = 0.5;

// Pan and tilt steps of the direction commands 21 to 28.
struct Direction
{
    int command;
    int pan;
    int tilt;
};

constexpr Direction kDirections[] = {{21, 0, 1},  {22, 0, -1}, {23, -1, 0}, {24, 1, 0},
                                     {25, -1, 1}, {26, 1, 1},  {27, -1, -1}, {28, 1, -1}};

}  // namespace

PTZPosition PositionAt(const PTZChannelInfo& info, std::int64_t nowMs)
{
    PTZPosition position = info.position;
    if (info.runningCommand == 0 || nowMs <= info.runningSinceMs)
        return position;
    const double seconds = double(nowMs - info.runningSinceMs) / 1000.0;
    const double speed = std::max(1, info.runningSpeed);
    for (const Direction& direction : kDirections) {
        if (direction.command != info.runningCommand)
            continue;
        position.pan = std::fmod(position.pan + direction.pan * speed * kDegreesPerSecondAtSpeed1 * seconds + 360.0,
                                 360.0);
        position.tilt =
            std::clamp(position.tilt + direction.tilt * speed * kDegreesPerSecondAtSpeed1 * seconds, -90.0, 0.0);
    }
    if (info.runningCommand == 11 || info.runningCommand == 12) {
        const double step = speed * kZoomPerSecondAtSpeed1 * seconds;
        position.zoom = std::clamp(position.zoom + (info.runningCommand == 11 ? step : -step), 1.0, 32.0);
    }
    return position;
}

void CPTZChannels::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecChannels.clear();
}

void CPTZChannels::SetChannel(PTZChannelInfo info)
{
    for (int route = 1; route <= info.patrolRoutes; ++route)
        info.routes[route].resize(kPatrolPointSlots);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (PTZChannelInfo& channel : m_vecChannels) {
        if (channel.channel == info.channel) {
            channel = std::move(info);
            return;
        }
    }
    m_vecChannels.push_back(std::move(info));
}

std::optional<PTZChannelInfo> CPTZChannels::Find(const ChannelRef& channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const PTZChannelInfo& info : m_vecChannels) {
        if (info.channel == channel)
            return info;
    }
    return std::nullopt;
}

bool CPTZChannels::Update(const ChannelRef& channel, const std::function<void(PTZChannelInfo&)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (PTZChannelInfo& info : m_vecChannels) {
        if (info.channel == channel) {
            change(info);
            return true;
        }
    }
    return false;
}

std::optional<PTZPosition> CPTZChannels::Position(const ChannelRef& channel, std::int64_t nowMs) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const PTZChannelInfo& info : m_vecChannels) {
        if (info.channel == channel)
            return PositionAt(info, nowMs);
    }
    return std::nullopt;
}

std::vector<ChannelRef> CPTZChannels::Channels() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ChannelRef> channels;
    for (const PTZChannelInfo& info : m_vecChannels)
        channels.push_back(info.channel);
    return channels;
}

}  // namespace simsite
