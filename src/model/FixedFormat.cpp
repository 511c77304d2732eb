#include "model/FixedFormat.h"

#include "model/TextRules.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace vorsinta {

namespace {

constexpr int SignificantDigits = 18;

// The 18 significant digits of a finite value and the power of ten of the first one:
// value = sign * 0.d1d2...d18 * 10^(exponent + 1).
struct TDecimalForm {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

// The digits as printf's "%.17Le" writes them: the form the program's rounding starts from.
TDecimalForm DecimalForm(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", SignificantDigits - 1, value);
    TDecimalForm form;
    const char* at = buffer;
    if (*at == '-') {
        form.Negative = true;
        ++at;
    }
    for (; *at != 'e'; ++at) {
        if (*at >= '0' && *at <= '9') {
            form.Digits.push_back(*at);
        }
    }
    form.Exponent = std::atoi(at + 1);
    return form;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits)
{
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return;
        }
        digits[k] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The value times 10^decimals, rounded half away from zero on the 18-digit form, as digits.
std::string ScaledDigits(const TDecimalForm& form, int decimals)
{
    const int kept = form.Exponent + 1 + decimals;
    if (kept < 0) {
        return "0";
    }
    if (kept >= SignificantDigits) {
        return form.Digits + std::string(static_cast<std::size_t>(kept - SignificantDigits), '0');
    }
    std::string digits = form.Digits.substr(0, static_cast<std::size_t>(kept));
    const bool roundsUp = form.Digits[static_cast<std::size_t>(kept)] >= '5';
    if (digits.empty()) {
        digits = "0";
    }
    if (roundsUp) {
        Increment(digits);
    }
    return digits;
}

std::string NonFiniteText(long double value)
{
    if (std::isnan(value)) {
        return "nan";
    }
    return value < 0 ? "-inf" : "inf";
}

std::string FiniteText(long double value, int decimals, std::string_view decimalSeparator)
{
    const TDecimalForm form = DecimalForm(value);
    std::string digits = ScaledDigits(form, decimals);
    const auto fractionLength = static_cast<std::size_t>(decimals);
    if (digits.size() <= fractionLength) {
        digits.insert(0, fractionLength + 1 - digits.size(), '0');
    }
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = form.Negative && !isZero ? "-" : "";
    text += digits.substr(0, digits.size() - fractionLength);
    if (decimals > 0) {
        text += decimalSeparator;
        text += digits.substr(digits.size() - fractionLength);
    }
    return text;
}

} // namespace

std::string FormatFixed(long double value, int width, int decimals,
                        std::string_view decimalSeparator)
{
    if (decimals < 0) {
        decimals = 0;
    }
    std::string text =
        std::isfinite(value) ? FiniteText(value, decimals, decimalSeparator) : NonFiniteText(value);
    const std::size_t length = CharacterCount(text);
    if (width > 0 && length < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - length, ' ');
    }
    return text;
}

} // namespace vorsinta
