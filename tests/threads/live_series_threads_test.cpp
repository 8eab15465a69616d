// Live series fed from four producer threads while a consumer takes snapshots and reduces them:
// two producers each append to a series of their own (one with a window of the newest points),
// two share a third series, taking their x from one increasing ticket counter. Built also under
// ThreadSanitizer (make test-tsan), which reports any access the series' lock does not order.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "qj_divo/chart/qj_line_reduction.h"
#include "qj_divo/figure/qj_live_series.h"

namespace {

constexpr std::size_t blockPoints = 1000;
constexpr std::size_t blocksPerProducer = 240;
constexpr std::uint64_t ownWindow = 100000;

// The y of point k of a producer's block: which producer, which block, which point.
double Tag(int producer, std::size_t block, std::size_t k)
{
    return static_cast<double>(producer) * 1e7 + static_cast<double>(block * blockPoints + k);
}

// Appends a walk at x = 0, 1, 2, ... to a series of its own.
void OwnProducer(QJ_LiveSeries &series, int producer, std::atomic<int> &refusals)
{
    std::vector<double> x(blockPoints), y(blockPoints);
    for (std::size_t block = 0; block < blocksPerProducer; ++block) {
        for (std::size_t k = 0; k < blockPoints; ++k) {
            x[k] = static_cast<double>(block * blockPoints + k);
            y[k] = Tag(producer, block, k);
        }
        if (!series.Append(x, y).ok) {
            ++refusals;
        }
    }
}

// Appends blocks whose x are tickets drawn from the counter both sharing producers use: a block
// that reaches the lock after a block with later tickets is refused, as the series' rule says.
void SharingProducer(QJ_LiveSeries &series, int producer, std::atomic<std::uint64_t> &tickets,
                     std::vector<bool> &accepted)
{
    std::vector<double> x(blockPoints), y(blockPoints);
    for (std::size_t block = 0; block < blocksPerProducer; ++block) {
        const std::uint64_t first = tickets.fetch_add(blockPoints);
        for (std::size_t k = 0; k < blockPoints; ++k) {
            x[k] = static_cast<double>(first + k);
            y[k] = Tag(producer, block, k);
        }
        accepted[block] = series.Append(x, y).ok;
    }
}

// The consumer's checks of one snapshot: counts only grow, and the reduced whole window starts at
// its oldest point, ends at its newest and never goes back in x; now and then the reduction is
// compared with QJ_ReduceLine of all the snapshot's points.
struct Consumer {
    std::uint64_t lastAppended = 0;
    int frames = 0;
    int compared = 0;
    bool failed = false;
    QJ_ReducedLine reduced;
    QJ_ReducedLine expected;

    void Check(const QJ_LiveSnapshot &snapshot, int columns)
    {
        failed = failed || snapshot.Appended() < lastAppended;
        lastAppended = snapshot.Appended();
        const std::uint64_t count = snapshot.Count();
        if (count < 2 || snapshot.X(0) >= snapshot.X(count - 1)) {
            return;
        }
        ++frames;
        const bool ok = snapshot.Reduce(snapshot.X(0), snapshot.X(count - 1), columns, reduced).ok;
        failed = failed || !ok || reduced.x.front() != snapshot.X(0) || reduced.x.back() != snapshot.X(count - 1) ||
                 !std::is_sorted(reduced.x.begin(), reduced.x.end());
        if (frames % 25 == 0) {
            std::vector<double> x(count), y(count);
            for (std::uint64_t i = 0; i < count; ++i) {
                x[i] = snapshot.X(i);
                y[i] = snapshot.Y(i);
            }
            QJ_ReduceLine(x, y, QJ_ColumnMapping(x.front(), x.back(), columns), expected);
            failed = failed || expected.x != reduced.x || expected.y != reduced.y;
            ++compared;
        }
    }
};

TEST(LiveSeriesThreads, FourProducersAndAConsumer)
{
    QJ_LiveSeries windowed(QJ_LiveWindow::LastPoints(ownWindow));
    QJ_LiveSeries whole;
    QJ_LiveSeries shared;
    std::atomic<int> ownRefusals = 0;
    std::atomic<std::uint64_t> tickets = 0;
    std::vector<bool> acceptedOf2(blocksPerProducer), acceptedOf3(blocksPerProducer);
    std::atomic<int> running = 4;
    std::vector<std::thread> producers;
    producers.emplace_back([&] { OwnProducer(windowed, 0, ownRefusals), --running; });
    producers.emplace_back([&] { OwnProducer(whole, 1, ownRefusals), --running; });
    producers.emplace_back([&] { SharingProducer(shared, 2, tickets, acceptedOf2), --running; });
    producers.emplace_back([&] { SharingProducer(shared, 3, tickets, acceptedOf3), --running; });
    Consumer consumers[3];
    int columns = 1;
    do {
        consumers[0].Check(windowed.Snapshot(), columns);
        consumers[1].Check(whole.Snapshot(), columns);
        consumers[2].Check(shared.Snapshot(), columns);
        columns = columns * 7 % 997 + 1;
    } while (running.load() > 0);
    for (std::thread &producer : producers) {
        producer.join();
    }
    for (Consumer &consumer : consumers) {
        EXPECT_FALSE(consumer.failed);
        // One last check on the finished series, so that every consumer compared at least once.
        consumer.frames = 24;
    }
    consumers[0].Check(windowed.Snapshot(), 640);
    consumers[1].Check(whole.Snapshot(), 640);
    consumers[2].Check(shared.Snapshot(), 640);
    for (const Consumer &consumer : consumers) {
        EXPECT_FALSE(consumer.failed);
        EXPECT_GE(consumer.compared, 1);
    }
    EXPECT_EQ(ownRefusals.load(), 0);

    // The series of their own hold their producer's points, the windowed one the newest of them.
    const std::uint64_t total = blocksPerProducer * blockPoints;
    const QJ_LiveSnapshot last = windowed.Snapshot();
    ASSERT_EQ(last.Count(), ownWindow);
    EXPECT_EQ(last.X(0), static_cast<double>(total - ownWindow));
    EXPECT_EQ(last.Y(ownWindow - 1), Tag(0, blocksPerProducer - 1, blockPoints - 1));
    const QJ_LiveSnapshot all = whole.Snapshot();
    ASSERT_EQ(all.Count(), total);
    for (std::uint64_t i = 0; i < total; i += 997) {
        ASSERT_EQ(all.X(i), static_cast<double>(i));
        ASSERT_EQ(all.Y(i), Tag(1, i / blockPoints, i % blockPoints));
    }

    // The shared series: every accepted block whole and in one piece, each producer's blocks in the
    // order it made them, x never falling, and nothing else.
    const QJ_LiveSnapshot mixed = shared.Snapshot();
    const std::size_t acceptedBlocks =
        static_cast<std::size_t>(std::count(acceptedOf2.begin(), acceptedOf2.end(), true) +
                                 std::count(acceptedOf3.begin(), acceptedOf3.end(), true));
    ASSERT_GT(acceptedBlocks, 0u);
    ASSERT_EQ(mixed.Count(), acceptedBlocks * blockPoints);
    std::size_t nextBlock[2] = {0, 0};
    for (std::uint64_t at = 0; at < mixed.Count(); at += blockPoints) {
        const auto producer = static_cast<int>(mixed.Y(at) / 1e7);
        ASSERT_TRUE(producer == 2 || producer == 3);
        const auto block = static_cast<std::size_t>(std::fmod(mixed.Y(at), 1e7)) / blockPoints;
        ASSERT_GE(block, nextBlock[producer - 2]);
        ASSERT_TRUE((producer == 2 ? acceptedOf2 : acceptedOf3)[block]);
        nextBlock[producer - 2] = block + 1;
        for (std::size_t k = 0; k < blockPoints; ++k) {
            ASSERT_EQ(mixed.Y(at + k), Tag(producer, block, k));
            ASSERT_EQ(mixed.X(at + k), mixed.X(at) + static_cast<double>(k));
            if (at + k > 0) {
                ASSERT_LE(mixed.X(at + k - 1), mixed.X(at + k));
            }
        }
    }
}

}  // namespace
