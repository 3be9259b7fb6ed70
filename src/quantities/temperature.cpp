#include "quantities/temperature.h"

namespace {

enum Scale { Kelvin, Celsius, Fahrenheit, Rankine, Reaumur };

// The Réaumur degree is 1.25 degree Celsius: 100 °C is 80 °Ré.
long double ConvertTemperature(int from, int to, long double x) {
    switch (from * 5 + to) {
    case Kelvin * 5 + Celsius:
        return x - 273.15L;
    case Kelvin * 5 + Fahrenheit:
        return (x - 273.15L) * 9 / 5 + 32;
    case Kelvin * 5 + Rankine:
        return 9 * x / 5;
    case Kelvin * 5 + Reaumur:
        return (x - 273.15L) * 0.8L;
    case Celsius * 5 + Kelvin:
        return x + 273.15L;
    case Celsius * 5 + Fahrenheit:
        return 9 * x / 5 + 32;
    case Celsius * 5 + Rankine:
        return 9 * x / 5 + 491.67L;
    case Celsius * 5 + Reaumur:
        return x * 0.8L;
    case Fahrenheit * 5 + Kelvin:
        return (x - 32) * 5 / 9 + 273.15L;
    case Fahrenheit * 5 + Celsius:
        return (x - 32) * 5 / 9;
    case Fahrenheit * 5 + Rankine:
        return x - 32 + 491.67L;
    case Fahrenheit * 5 + Reaumur:
        return (x - 32) * 4 / 9;
    case Rankine * 5 + Kelvin:
        return 5 * x / 9;
    case Rankine * 5 + Celsius:
        return (x - 491.67L) * 5 / 9;
    case Rankine * 5 + Fahrenheit:
        return x - 491.67L + 32;
    case Rankine * 5 + Reaumur:
        return (x - 491.67L) * 4 / 9;
    case Reaumur * 5 + Kelvin:
        return x * 1.25L + 273.15L;
    case Reaumur * 5 + Celsius:
        return x * 1.25L;
    case Reaumur * 5 + Fahrenheit:
        return x * 9 / 4 + 32;
    case Reaumur * 5 + Rankine:
        return x * 9 / 4 + 491.67L;
    default:
        return x;
    }
}

} // namespace

TUnitTemp::TUnitTemp() : TUnite(TableRow) {}

std::string TUnitTemp::Convert(int fromIndex, int toIndex, int digits, long double value,
                               long double factorFrom, long double factorTo) {
    (void)factorFrom;
    (void)factorTo;
    if (fromIndex >= Kelvin && fromIndex <= Reaumur && toIndex >= Kelvin && toIndex <= Reaumur) {
        StoreResult(ConvertTemperature(fromIndex, toIndex, value));
    }
    return FormatResult(digits);
}
