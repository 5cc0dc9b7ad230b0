#include "form/edit_order.h"

#include <algorithm>
#include <cstddef>

namespace form {

void EditOrder::Changed(calc::Input input) {
    lastChange_[static_cast<std::size_t>(input)] = ++changes_;
}

calc::Input EditOrder::BoxToCorrect(std::span<const calc::Input> restsOn) const {
    const auto lastChange = [this](calc::Input input) {
        return lastChange_[static_cast<std::size_t>(input)];
    };
    // The first of equals: the input the check rests on most directly, when none was changed.
    return *std::max_element(restsOn.begin(), restsOn.end(), [&](calc::Input a, calc::Input b) {
        return lastChange(a) < lastChange(b);
    });
}

} // namespace form
