// Work on the pieces of a block side by side: one thread per piece, the first on the caller's.
#pragma once

#include <cstddef>
#include <thread>
#include <vector>

template <typename Work>
void QJ_EachPieceAtOnce(std::size_t pieces, const Work &work)
{
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < pieces; ++i) {
        workers.emplace_back([&work, i] { work(i); });
    }
    if (pieces > 0) {
        work(0);
    }
}
