// Starts the text machinery (fontconfig, Pango and the figure's face) on a thread of its own, so
// that it loads while the table is read instead of after it.
#pragma once

#include <thread>

class QJ_FontWarmUp {
public:
    QJ_FontWarmUp();
    QJ_FontWarmUp(const QJ_FontWarmUp &) = delete;
    QJ_FontWarmUp &operator=(const QJ_FontWarmUp &) = delete;
    // Waits for the fonts: drawing after this finds them loaded.
    ~QJ_FontWarmUp();

private:
    std::thread thread_;
};
