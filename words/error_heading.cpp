/*
 * Maps an error kind to its Russian heading; a kind outside both cases gives an empty view.
 */
#include "words/error_heading.h"

namespace words {

std::string_view ErrorHeading(calc::ErrorKind kind) {
    switch (kind) {
    case calc::ErrorKind::Overflow:
        return "Переполнение.";
    case calc::ErrorKind::DivisionByZero:
        return "Деление на ноль.";
    }
    return {};
}

} // namespace words
