// The pool the result pages decode their pictures on: cells come back in the
// order of the page, a page replaced or dropped before its cells come shows
// nothing, and a page that goes while its pictures are decoded is safe.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvane::PageDecoding {
namespace {

// A cell whose picture is as wide as its number.
DecodedCell NumberedCell(int number)
{
    return {QImage(number, 1, QImage::Format_RGB32), true};
}

std::vector<int> Widths(const DecodedPage& cells)
{
    std::vector<int> widths;
    for (const DecodedCell& cell : cells)
        widths.push_back(cell.image.width());
    return widths;
}

// Lets what the pool finished reach the GUI thread.
void Drain()
{
    Pool()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

TEST(PageDecoderTest, CellsComeInPageOrderWhileEachIsPreparedInTurn)
{
    std::vector<int> prepared;
    const DecodedPage cells = RunEach(12, [&prepared](std::size_t i) -> CellJob {
        prepared.push_back(static_cast<int>(i));
        return [i] { return NumberedCell(static_cast<int>(i) + 1); };
    });
    EXPECT_EQ(prepared, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Widths(cells), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Lanes prepare side by side: each of the first two waits until the other
// has started. Every number is prepared once and the cells keep page order.
TEST(PageDecoderTest, LanesPrepareSideBySideAndKeepPageOrder)
{
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    bool together = true;
    std::vector<int> prepared(12, 0);
    const DecodedPage cells = RunEach(
        prepared.size(),
        [&](std::size_t i) -> CellJob {
            std::unique_lock<std::mutex> lock(mutex);
            ++prepared[i];
            if (i < 2) {
                ++started;
                changed.notify_all();
                // Bounded only so that a run one after another fails instead of hanging.
                together = changed.wait_for(lock, std::chrono::seconds(30), [&] { return started == 2; }) && together;
            }
            return [i] { return NumberedCell(static_cast<int>(i) + 1); };
        },
        2);
    EXPECT_TRUE(together) << "the first two were not prepared side by side";
    EXPECT_EQ(prepared, std::vector<int>(12, 1));
    EXPECT_EQ(Widths(cells), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(PageDecoderTest, RunEachOnAPoolThreadDoesNotStarveThePool)
{
    for (const int lanes : {1, 4}) {
        SCOPED_TRACE(lanes);
        // As many pages as the pool has threads, each waiting on cells of its own.
        std::vector<std::shared_ptr<QObject>> contexts;
        std::vector<std::unique_ptr<CPageDecoder>> decoders;
        std::vector<DecodedPage> shown(static_cast<std::size_t>(Pool()->maxThreadCount()));
        for (std::size_t page = 0; page < shown.size(); ++page) {
            contexts.push_back(std::make_shared<QObject>());
            decoders.push_back(std::make_unique<CPageDecoder>(contexts.back().get()));
            decoders.back()->Start(
                [lanes] {
                    return RunEach(
                        3, [](std::size_t i) -> CellJob { return [i] { return NumberedCell(int(i) + 1); }; }, lanes);
                },
                [&shown, page](const DecodedPage& cells) { shown[page] = cells; });
        }
        Drain();
        for (const DecodedPage& cells : shown)
            EXPECT_EQ(Widths(cells), (std::vector<int>{1, 2, 3}));
    }
}

struct CDecoderCase
{
    const char* what;
    // Done to the decoder after the first page started and before its cells come.
    void (*meanwhile)(CPageDecoder& decoder, std::vector<int>& shown);
    std::vector<int> expectedShown;
};

class PageDecoderOrderTest : public ::testing::TestWithParam<CDecoderCase>
{
};

TEST_P(PageDecoderOrderTest, OnlyThePageStillWantedIsShown)
{
    QObject context;
    CPageDecoder decoder(&context);
    std::vector<int> shown;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    decoder.Start(
        [released] {
            released.wait();
            return DecodedPage{NumberedCell(1)};
        },
        [&shown](const DecodedPage& cells) { shown.push_back(cells.front().image.width()); });
    GetParam().meanwhile(decoder, shown);
    release.set_value();
    Drain();
    EXPECT_EQ(shown, GetParam().expectedShown) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageDecoderOrderTest,
    ::testing::Values(CDecoderCase{"a page left alone is shown", [](CPageDecoder&, std::vector<int>&) {}, {1}},
                      CDecoderCase{"a dropped page is not shown",
                                   [](CPageDecoder& decoder, std::vector<int>&) { decoder.Drop(); },
                                   {}},
                      CDecoderCase{"a page replaced before its cells came gives way to the next",
                                   [](CPageDecoder& decoder, std::vector<int>& shown) {
                                       decoder.Start([] { return DecodedPage{NumberedCell(2)}; },
                                                     [&shown](const DecodedPage& cells) {
                                                         shown.push_back(cells.front().image.width());
                                                     });
                                   },
                                   {2}}));

TEST(PageDecoderTest, APageThatGoesWhileItsPicturesAreDecodedIsSafe)
{
    bool shown = false;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    {
        auto context = std::make_unique<QObject>();
        CPageDecoder decoder(context.get());
        decoder.Start(
            [released] {
                released.wait();
                return DecodedPage{NumberedCell(1)};
            },
            [&shown](const DecodedPage&) { shown = true; });
    }
    release.set_value();
    Drain();
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace Corvane::PageDecoding
