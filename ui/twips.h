#pragma once

/// @brief Twips (1/1440 inch) to Qt's device-independent pixels, which are 1/96 inch.
constexpr int TwipsToPixels(int twips) {
    return twips / 15;
}
