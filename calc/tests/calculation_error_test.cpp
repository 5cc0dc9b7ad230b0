/*
 * Checks that an error gives back the kind it was built with and a fixed message for it, compared
 * by characters and not by pointer.
 */
#include "calc/calculation_error.h"

#include <gtest/gtest.h>

namespace {

using calc::CalculationError;
using calc::ErrorKind;

TEST(CalculationErrorTest, CarriesItsKindAndAMessage) {
    const CalculationError overflow(ErrorKind::Overflow);
    const CalculationError byZero(ErrorKind::DivisionByZero);
    EXPECT_EQ(overflow.kind(), ErrorKind::Overflow);
    EXPECT_EQ(byZero.kind(), ErrorKind::DivisionByZero);
    EXPECT_STREQ(overflow.what(), "overflow");
    EXPECT_STREQ(byZero.what(), "division by zero");
}

} // namespace
