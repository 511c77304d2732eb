#pragma once

#include <string>
#include <string_view>

namespace vorsinta {

// The texts that name the parts of a report, the same in every format (PDF, print, HTML, CSV).

// The heading every report opens with.
inline constexpr std::string_view ReportTitle = "Ворсинта — отчёт о выборе";

namespace ReportLabel {
inline constexpr std::string_view Problem = "Задача";
inline constexpr std::string_view MadeAt = "Составлен";
inline constexpr std::string_view MatrixHeading = "Матрица сравнения";
inline constexpr std::string_view ResultHeading = "Результат";
inline constexpr std::string_view ChartHeading = "Диаграмма";
inline constexpr std::string_view SweepHeading = "Чувствительность";
inline constexpr std::string_view Criterion = "Критерий";
inline constexpr std::string_view Importance = "Важность";
inline constexpr std::string_view Alternative = "Альтернатива";
inline constexpr std::string_view Share = "Доля, %";
inline constexpr std::string_view BestChoice = "Лучший выбор";
} // namespace ReportLabel

// "<label>: <value>", as the report's opening lines write the problem and the date.
inline std::string LabelledText(std::string_view label, std::string_view value)
{
    return std::string(label) + ": " + std::string(value);
}

} // namespace vorsinta
