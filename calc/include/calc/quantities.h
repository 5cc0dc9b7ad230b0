#pragma once

namespace calc {

/// The motor's parameters, in the order the calculation reads them: supply frequency F, number
/// of pole pairs p, stator voltage U, referred inductive reactance X and maximum power P.
enum class Input { Frequency, PolePairs, StatorVoltage, Reactance, MaxPower };

/// What the calculation works out, in the order it gives them: the rotor's angular speed ω, the
/// motor's torque M and the static load torque Mc.
enum class Output { RotorSpeed, MotorTorque, LoadTorque };

} // namespace calc
