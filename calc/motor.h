#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace calc {

/// The input boxes: supply frequency F, pole pairs p, stator voltage U, referred inductive
/// reactance X and maximum power P.
enum class Input { Text1, Text2, Text3, Text4, Text5 };

/// The output boxes: angular speed of the rotor, torque of the motor, static load torque.
enum class Output { Text6, Text7, Text8 };

using ResultSink = std::function<void(Output, const std::string&)>;

/// @brief Works out the rotor's angular speed, the motor's torque and the static load torque.
///
/// inputs are the texts of Text1 to Text5: supply frequency, pole pairs, stator voltage, referred
/// inductive reactance and maximum power. Each result goes to the sink as soon as it is known, in
/// the order Text6, Text7, Text8; a CalculationError stops the run after the results before it.
void Calculate(const std::array<std::string_view, 5>& inputs, const ResultSink& sink);

} // namespace calc
