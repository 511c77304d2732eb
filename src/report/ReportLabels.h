#pragma once

#include "model/Translate.h"

#include <string>
#include <string_view>

namespace vorsinta {

// The texts that name the parts of a report, the same in every format (PDF, print, HTML, CSV),
// in the user's language.

// The heading every report opens with.
inline std::string ReportTitle()
{
    return Translate("ReportLabel", "Ворсинта — отчёт о выборе");
}

namespace ReportLabel {
inline std::string Problem()
{
    return Translate("ReportLabel", "Задача");
}
inline std::string MadeAt()
{
    return Translate("ReportLabel", "Составлен");
}
inline std::string MatrixHeading()
{
    return Translate("ReportLabel", "Матрица сравнения");
}
inline std::string ResultHeading()
{
    return Translate("ReportLabel", "Результат");
}
inline std::string ChartHeading()
{
    return Translate("ReportLabel", "Диаграмма");
}
inline std::string SweepHeading()
{
    return Translate("ReportLabel", "Чувствительность");
}
inline std::string ScenariosHeading()
{
    return Translate("ReportLabel", "Сценарии");
}
// The line under the heading "Сценарии": which scenario the report's other parts are of.
inline std::string ShownScenario(std::string_view name)
{
    return WithArguments(Translate("ReportLabel", "Разделы выше — о сценарии «%1»."), {name});
}
inline std::string Criterion()
{
    return Translate("ReportLabel", "Критерий");
}
inline std::string Importance()
{
    return Translate("ReportLabel", "Важность");
}
inline std::string Alternative()
{
    return Translate("ReportLabel", "Альтернатива");
}
inline std::string Share()
{
    return Translate("ReportLabel", "Доля, %");
}
inline std::string AnalysisHeading()
{
    return Translate("ReportLabel", "Анализ");
}
inline std::string BestChoice()
{
    return Translate("ReportLabel", "Лучший выбор");
}
} // namespace ReportLabel

// "<label>: <value>", as the report's opening lines write the problem and the date.
inline std::string LabelledText(std::string_view label, std::string_view value)
{
    return WithArguments(Translate("ReportLabel", "%1: %2", "a label and its value"),
                         {label, value});
}

} // namespace vorsinta
