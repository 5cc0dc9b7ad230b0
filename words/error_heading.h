#pragma once

#include "calc/calculation_error.h"

#include <string_view>

namespace words {

/// @brief The heading that names the kind of error: «Переполнение.» or «Деление на ноль.».
std::string_view ErrorHeading(calc::ErrorKind kind);

} // namespace words
