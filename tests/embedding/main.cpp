// Prints the rotor speed, motor torque and load torque of the example motor, one per line.
#include "calc/motor.h"

#include <array>
#include <iostream>
#include <string>
#include <string_view>

int main() {
    const std::array<std::string_view, 5> example{"50", "1", "370", "4", "1000"};
    calc::Calculate(example,
                    [](calc::Output, const std::string& text) { std::cout << text << '\n'; });
}
