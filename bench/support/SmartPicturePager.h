#pragma once

// The picture-search page's pager as the benchmarks turn it.

#include <QAbstractButton>

#include "BenchWidgets.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndSiteFixture.h"

namespace corvane_bench {

// The next page of 25 pictures, shown; false when it did not come. Clicked as
// the operator does, without the tests' settling, which would hold the GUI
// thread until the pictures are decoded.
inline bool TurnToNextPage(const corvane::test::SmartPictureWndSiteFixture& site)
{
    constexpr std::size_t kPageSize = 25;
    const auto before = site.ShownSlots().front();
    site.Child<Corvane::CPageController>("m_pPageController")
        ->findChild<QAbstractButton*>(QStringLiteral("pNextBtn"))
        ->click();
    return RunEventsUntil([&] { return site.ShownSlots().size() == kPageSize && site.ShownSlots().front() != before; });
}

}  // namespace corvane_bench
