#pragma once

// The devices' own part of a picture page: the time the simulated device
// takes to paint and encode the page's pictures when asked for them, one
// after another as one device answers, measured alone in the same run as the
// page it is set beside.

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QByteArray>

#include "SimulatedSite/SiteRecords.h"
#include "SiteFrames/PictureSearchPicture.h"
#include "StallMeter.h"

namespace corvane_bench {

class CDevicePictureTime
{
public:
    using Clock = std::chrono::steady_clock;

    // Every this many pages the page's pictures are made again alone: enough
    // pages for a steady mean without doubling the run.
    static constexpr int kEveryPages = 20;

    // Paints and encodes the pictures of these names of the channel, as the
    // device does for each request, when the page is one of every kEveryPages.
    // It runs on the GUI thread between two pages, so the stall meter stops meanwhile.
    void MeasurePage(int page, const simsite::CSite& site, const simsite::ChannelRef& channel,
                     const std::vector<std::string>& names, CStallMeter& stalls)
    {
        if (page % kEveryPages != 0)
            return;
        stalls.Stop();
        const Clock::time_point begin = Clock::now();
        for (const std::string& name : names)
            benchmark::DoNotOptimize(simsite::SearchPictureFile(site, channel, name).size());
        m_totalMs += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        ++m_pages;
        stalls.Start();
    }

    // "device_ms", the devices' mean time for a page's pictures, and
    // "page_over_device", how many times that the page took.
    void Count(benchmark::State& state, double pageMs) const
    {
        const double deviceMs = m_pages ? m_totalMs / m_pages : 0.0;
        state.counters["device_ms"] = deviceMs;
        state.counters["page_over_device"] = deviceMs > 0 ? pageMs / deviceMs : 0.0;
    }

private:
    double m_totalMs = 0;
    int m_pages = 0;
};

}  // namespace corvane_bench
