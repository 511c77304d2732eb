/*
 * Builds the whole report page as one string, in the order a reader meets it: title lines, matrix,
 * result, then the share chart, text sections, sweep and scenarios where the report has them.
 * Small helpers each return a finished fragment, and ReportHtml joins these between the page's
 * opening and closing. Text reaches the markup through Element or HtmlEscaped, so callers pass it
 * raw. The pictures become Base64 text within the page. Nothing is stored between calls.
 */
#include "report/ReportHtml.h"

#include "model/ScenarioText.h"
#include "model/SweepText.h"
#include "model/Translate.h"

#include <cstddef>
#include <cstdint>

namespace vorsinta {

namespace {

// The selectors must match the class names that the functions below write as literals. The class
// best serves both the paragraph under the result and the winning scenario cells, so each has its
// own rule by tag. The text goes into the style element unescaped, because HTML decodes no
// references there.
constexpr std::string_view Style =
    "body{font-family:'DejaVu Sans',sans-serif;margin:2em;max-width:60em}"
    "table{border-collapse:collapse}"
    "th,td{border:1px solid #888;padding:0.2em 0.5em;vertical-align:top}"
    "td.rank{text-align:center}"
    "td.share{text-align:right;font-variant-numeric:tabular-nums}"
    "th.importance,td.importance{background:#ccffcc}"
    "td.rank.alternative{background:#ccffff}"
    "p.best{font-size:1.1em}"
    "td.share.best{font-weight:bold;background:#00ff00}"
    "img{width:720px;max-width:100%}";

// Turns each three bytes into four digits of six bits. An incomplete last group is filled up with
// '=', so the length is always a multiple of four; empty input gives empty text. For example, the
// two bytes of "Hi" (0x48 0x69) make the group 0x486900, whose digits 18, 6 and 36 give "SGk", and
// the missing third byte adds "=".
std::string Base64(std::string_view bytes)
{
    static constexpr char Digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            // Without the cast to uint8_t, a byte of 0x80 or more would be sign-extended where
            // char is signed, and its high bits would overwrite the byte already in the group.
            group |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
        }
        if (i + 2 < bytes.size()) {
            group |= static_cast<uint8_t>(bytes[i + 2]);
        }
        text += Digits[(group >> 18) & 63];
        text += Digits[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? Digits[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? Digits[group & 63] : '=';
    }
    return text;
}

// Only text is escaped; tag and classes go in as they are, so they must be plain names from the
// code. Since text is escaped, it cannot carry nested elements: a row's cells are joined around
// Element, not passed through it. Empty classes leave the attribute out.
std::string Element(std::string_view tag, std::string_view text, std::string_view classes = {})
{
    std::string open = "<" + std::string(tag);
    if (!classes.empty()) {
        open += " class=\"" + std::string(classes) + "\"";
    }
    return open + ">" + HtmlEscaped(text) + "</" + std::string(tag) + ">";
}

std::string MatrixTable(const TReportMatrix& matrix)
{
    std::string html = "<table>\n<tr>" + Element("th", ReportLabel::Criterion()) +
                       Element("th", ReportLabel::Importance(), "importance");
    for (const std::string& name : matrix.Alternatives) {
        html += Element("th", name);
    }
    html += "</tr>\n";
    // Criteria alone sets the number of rows, and its index is used unchecked in Importance and
    // Ranks, so both need an entry for each criterion. Ranks within a row must follow the order of
    // Alternatives, as the header cells do.
    for (std::size_t i = 0; i < matrix.Criteria.size(); ++i) {
        html += "<tr>" + Element("td", matrix.Criteria[i]) +
                Element("td", std::to_string(matrix.Importance[i]), "rank importance");
        for (int32_t rank : matrix.Ranks[i]) {
            html += Element("td", std::to_string(rank), "rank alternative");
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

// The shares in a table of their own, right-aligned so that their decimals stand in a column,
// and the best choice under it.
std::string ResultBlock(const TReport& report)
{
    std::string html = "<table>\n<tr>" + Element("th", ReportLabel::Alternative()) +
                       Element("th", ReportLabel::Share()) + "</tr>\n";
    for (const TReportShare& share : report.Shares) {
        // Percent is already formatted text; no rounding happens here.
        html +=
            "<tr>" + Element("td", share.Name) + Element("td", share.Percent, "share") + "</tr>\n";
    }
    return html + "</table>\n" + Element("p", report.BestChoiceLine, "best") + "\n";
}

// The alternative text stands in a double-quoted attribute, hence the escaping. The Base64 text
// needs none, as its alphabet has no character that HTML gives a meaning.
std::string Picture(std::string_view alt, std::string_view png)
{
    return "<p><img alt=\"" + HtmlEscaped(alt) + "\" src=\"data:image/png;base64," + Base64(png) +
           "\"></p>\n";
}

std::string Chart(std::string_view chartPng)
{
    return Element("h2", ReportLabel::ChartHeading()) + "\n" +
           Picture(Translate("ReportHtml", "Доли альтернатив"), chartPng);
}

// What is swept, the chart (its line in words as its text) and the line in words.
std::string SweepSection(const TSweep& sweep, const TAnalysisNames& names,
                         std::string_view sweepPng)
{
    const std::string verdict = SweepVerdict(sweep, names);
    std::string html = Element("h2", ReportLabel::SweepHeading()) + "\n" +
                       Element("p", SweepTitle(sweep, names)) + "\n";
    // Without a picture the section still says everything in words: the title and the verdict
    // stay.
    if (!sweepPng.empty()) {
        html += Picture(verdict, sweepPng);
    }
    return html + Element("p", verdict) + "\n";
}

// The scenarios side by side, the best choice of each column bold on the matrix page's lime,
// and the lines in words.
std::string ScenariosSection(const TReport& report)
{
    // Reached only when report.Scenarios holds a value; ReportHtml checks that before the call.
    const TReportScenarios& scenarios = *report.Scenarios;
    std::string html =
        Element("h2", ReportLabel::ScenariosHeading()) + "\n" +
        Element("p", ReportLabel::ShownScenario(scenarios.Names.at(scenarios.Shown))) +
        "\n<table>\n<tr>" + Element("th", ReportLabel::Alternative());
    for (const std::string& name : scenarios.Names) {
        html += Element("th", name);
    }
    html += Element("th", TogetherColumnTitle()) + "</tr>\n";
    // Each row needs one share per scenario and one more for the last, "together" column. With
    // three scenarios the header has five cells, so Shares[j] should hold four entries. Best must
    // have the same shape as Shares, and row j belongs to the alternative with index j.
    for (std::size_t j = 0; j < scenarios.Shares.size(); ++j) {
        html += "<tr>" + Element("td", report.Names.Alternatives.at(j));
        for (std::size_t column = 0; column < scenarios.Shares[j].size(); ++column) {
            html += Element("td", scenarios.Shares[j][column],
                            scenarios.Best[j][column] ? "share best" : "share");
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    for (const std::string& line : scenarios.Lines) {
        html += Element("p", line) + "\n";
    }
    return html;
}

std::string Section(const TReportSection& section)
{
    std::string html = Element("h2", section.Heading) + "\n";
    for (const std::string& paragraph : section.Paragraphs) {
        html += Element("p", paragraph) + "\n";
    }
    return html;
}

} // namespace

// One pass over the input, so the ampersands of the references it writes are not escaped again; a
// second call on the result would escape them. Working by bytes suits UTF-8, where the bytes of a
// multibyte character are all 0x80 or more and match no case. The single quote stays as it is, so
// attribute values built with this must stand in double quotes.
std::string HtmlEscaped(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string ReportHtml(const TReport& report, std::string_view chartPng, std::string_view sweepPng)
{
    // The page's language, for a browser's reader and its hyphenation: the report's own.
    const std::string language =
        Translate("ReportHtml", "ru", "the language code of the report's web page");
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + HtmlEscaped(language) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += Element("title", LabelledText(ReportTitle(), report.ProblemName)) + "\n";
    html += "<style>" + std::string(Style) + "</style>\n</head>\n<body>\n";
    html += Element("h1", ReportTitle()) + "\n";
    html +=
        Element("p", LabelledText(ReportLabel::Problem(), report.ProblemName), "problem") + "\n";
    html += Element("p", LabelledText(ReportLabel::MadeAt(), report.MadeAt), "made-at") + "\n";
    html += Element("h2", ReportLabel::MatrixHeading()) + "\n" + MatrixTable(report.Matrix);
    html += Element("h2", ReportLabel::ResultHeading()) + "\n" + ResultBlock(report);
    if (!chartPng.empty()) {
        html += Chart(chartPng);
    }
    for (const TReportSection& section : report.Sections) {
        html += Section(section);
    }
    if (report.Sweep) {
        html += SweepSection(*report.Sweep, report.Names, sweepPng);
    }
    // Stays last: the section's opening line says that the sections above are about the shown
    // scenario.
    if (report.Scenarios) {
        html += ScenariosSection(report);
    }
    return html + "</body>\n</html>\n";
}

} // namespace vorsinta
