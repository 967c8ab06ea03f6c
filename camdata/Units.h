#pragma once
// Lengths between the units the system meets: inches, millimetres, mils, millionths of an inch
// (primitive positions) and the engine's units of 1/10000 inch (aperture and tool sizes). Every
// conversion factor is written here, once.

namespace dialogs {

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kMilsPerInch = 1000;
inline constexpr double kMillionthsPerInch = 1e6;
inline constexpr double kEngineUnitsPerInch = 10000;
inline constexpr double kEngineUnitsPerMil = kEngineUnitsPerInch / kMilsPerInch;
inline constexpr double kEngineUnitsPerMillimetre = kEngineUnitsPerInch / kMillimetresPerInch;

// The millimetre as the engine's tables and sizes round it: 393.7 engine units, and 39.3700787
// mils in the grid sizes. Where these figures are used they are the values the files hold.
inline constexpr double kUnitsPerMillimetre = 393.7;
inline constexpr double kMilsPerMillimetre = 39.3700787;

// Document units per inch: millimetres in a metric document, else inches.
constexpr double UnitsPerInch(bool Metric) {
    return Metric ? kMillimetresPerInch : 1.0;
}

// Engine units per document unit, with the engine's rounded millimetre.
constexpr double EngineUnitsPerUnit(bool Metric) {
    return Metric ? kUnitsPerMillimetre : kEngineUnitsPerInch;
}

} // namespace dialogs
