// The answer of a call that can fail: ok, or the reason it could not do what it was asked. The
// answers that carry more (a layout, ticks) extend it, so every one reads alike.
#pragma once

#include <string>

struct QJ_Outcome {
    bool ok = false;
    std::string error = {};  // why not, when not ok
};
