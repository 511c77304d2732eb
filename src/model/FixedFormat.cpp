#include "model/FixedFormat.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace vorsinta {

namespace {

constexpr int kSignificantDigits = 18;

// The 18 significant digits of a finite value and the power of ten of the first one:
// value = sign * 0.d1d2...d18 * 10^(exponent + 1).
struct TDecimalForm {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                           10ULL,
                                           100ULL,
                                           1000ULL,
                                           10000ULL,
                                           100000ULL,
                                           1000000ULL,
                                           10000000ULL,
                                           100000000ULL,
                                           1000000000ULL,
                                           10000000000ULL,
                                           100000000000ULL,
                                           1000000000000ULL,
                                           10000000000000ULL,
                                           100000000000000ULL,
                                           1000000000000000ULL,
                                           10000000000000000ULL,
                                           100000000000000000ULL,
                                           1000000000000000000ULL};
constexpr std::uint64_t kSmallestForm = kPowersOfTen[kSignificantDigits - 1];
constexpr std::uint64_t kBeyondForm = kPowersOfTen[kSignificantDigits];

TDecimalForm DecimalFormByPrintf(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, value);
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

// mantissa * 10^power / 2^shift, rounded half to even as printf rounds.
std::uint64_t ScaledAndRounded(std::uint64_t mantissa, int power, int shift)
{
    using TWide = unsigned __int128;
    const TWide product = static_cast<TWide>(mantissa) * kPowersOfTen[power];
    const TWide quotient = product >> shift;
    const TWide remainder = product - (quotient << shift);
    const TWide half = static_cast<TWide>(1) << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return static_cast<std::uint64_t>(quotient + (up ? 1 : 0));
}

// The same digits as printf gives, by exact integer arithmetic, for 0.1 <= |value| < 10^6
// (every share in percent but the tiniest): printf's extended path costs several times more,
// and the result lines format a value per alternative after every edit.
std::optional<TDecimalForm> DecimalFormByIntegers(long double value)
{
    const long double magnitude = std::fabs(value);
    if (!(magnitude >= 0.1L && magnitude < 1e6L)) {
        return std::nullopt;
    }
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);  // in [0.5, 1)
    // All 64 bits of the extended mantissa: magnitude = mantissa / 2^shift, shift in 44..68.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent;
    // 10^power scales the value to 18 digits; 10^18 * 2^64 still fits in 128 bits.
    int power = kSignificantDigits - 1 - static_cast<int>(std::floor(std::log10(
                                              static_cast<double>(magnitude))));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (power < 0 || power > kSignificantDigits) {
            return std::nullopt;
        }
        const std::uint64_t digits = ScaledAndRounded(mantissa, power, shift);
        if (digits >= kBeyondForm) {
            --power;  // also when the rounding carried into a 19th digit
        } else if (digits < kSmallestForm) {
            ++power;
        } else {
            return TDecimalForm{value < 0, std::to_string(digits), kSignificantDigits - 1 - power};
        }
    }
    return std::nullopt;
}

TDecimalForm DecimalForm(long double value)
{
    if (std::optional<TDecimalForm> form = DecimalFormByIntegers(value)) {
        return *form;
    }
    return DecimalFormByPrintf(value);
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
    if (kept >= kSignificantDigits) {
        return form.Digits + std::string(static_cast<std::size_t>(kept - kSignificantDigits), '0');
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

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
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

}  // namespace

std::string FormatFixed(long double value, int width, int decimals,
                        std::string_view decimalSeparator)
{
    if (decimals < 0) {
        decimals = 0;
    }
    std::string text = std::isfinite(value) ? FiniteText(value, decimals, decimalSeparator)
                                            : NonFiniteText(value);
    const std::size_t length = CharacterCount(text);
    if (width > 0 && length < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - length, ' ');
    }
    return text;
}

std::string EighteenDigitForm(long double value)
{
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const TDecimalForm form = DecimalForm(value);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%+03d", form.Exponent);
    return (form.Negative ? "-" : "") + form.Digits.substr(0, 1) + "." + form.Digits.substr(1) +
           exponent;
}

}  // namespace vorsinta
