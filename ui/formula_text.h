#pragma once

#include <QString>

#include <cstdint>

/// @brief A whole number as the boxes show it.
QString Integer(std::int32_t value);

/// @brief A double with '.' as the boxes read it: all its digits when there are few, else its
/// first two decimals (three significant digits below 1) followed by "…".
QString Decimal(double value);

/// @brief The sentence with no-break spaces where a line must not break: around × and ÷, and
/// before —, =, → and a number's sign, so that no line starts with one of them.
QString KeptTogether(QString sentence);
