#pragma once

#include <thread>

namespace ui {

/// @brief Reads the system's font configuration on another core while the application connects
/// to its display, where the toolkit finds its fonts through fontconfig; elsewhere does nothing.
///
/// Reading it (every file of /etc/fonts, about a third of the work before the window appears)
/// otherwise waits until the first text is measured, after the connection is made. Made before
/// the application; Wait() before the first font is looked up.
class EarlyFontConfiguration {
public:
    EarlyFontConfiguration();
    EarlyFontConfiguration(const EarlyFontConfiguration&) = delete;
    EarlyFontConfiguration& operator=(const EarlyFontConfiguration&) = delete;
    ~EarlyFontConfiguration() { Wait(); }

    /// Returns once the configuration is read.
    void Wait() {
        if (reading_.joinable())
            reading_.join();
    }

private:
    std::thread reading_;
};

} // namespace ui
