#pragma once

#include "calc/quantities.h"

#include <array>
#include <cstdint>
#include <span>

namespace form {

/// @brief The order in which the user changed the inputs, by any means (typed, pasted, undone,
/// set by an assistive technology), and so the box a failed check sends the user back to.
class EditOrder {
public:
    /// @brief The user changed the text of that input's box.
    void Changed(calc::Input input);

    /// @brief Of the inputs a failed check rests on (never none), the one changed last; the one
    /// it rests on most directly, the first, when none of them was changed.
    calc::Input BoxToCorrect(std::span<const calc::Input> restsOn) const;

private:
    std::array<std::uint64_t, 5> lastChange_{}; // when each input last changed; 0: never
    std::uint64_t changes_ = 0;
};

} // namespace form
