#include "page_font.h"

#include <emscripten/val.h>

#include <cmath>

namespace {

// Browsers' own default, where the page cannot tell its font size.
constexpr int kDefaultPixels = 16;

int BrowserFontPixels() {
    using emscripten::val;
    const val root = val::global("document")["documentElement"];
    const val size = val::global("getComputedStyle")(root)["fontSize"]; // such as "16px"
    const double pixels = val::global("parseFloat")(size).as<double>();
    return std::isfinite(pixels) && pixels >= 1 ? static_cast<int>(std::lround(pixels))
                                                : kDefaultPixels;
}

} // namespace

QFont PageFont() {
    // A browser lends Qt none of its fonts. Qt's web platform carries DejaVu Sans 2.37, the font
    // (the same metrics) the form is laid out in on Linux desktops, but starts with another.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(BrowserFontPixels());
    return font;
}
