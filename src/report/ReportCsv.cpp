#include "report/ReportCsv.h"

#include "report/CsvTable.h"

#include <string>
#include <vector>

namespace vorsinta {

namespace {

void AddHeading(TCsvTable& table, const TReport& report)
{
    table.AddRecord({std::string(ReportTitle)});
    table.AddRecord({"Задача", report.ProblemName});
    table.AddRecord({"Составлен", report.MadeAt});
}

void AddMatrix(TCsvTable& table, const TReportMatrix& matrix)
{
    std::vector<std::string> header = {"Критерий", "Важность"};
    header.insert(header.end(), matrix.Alternatives.begin(), matrix.Alternatives.end());
    table.AddRecord(header);
    for (std::size_t i = 0; i < matrix.Criteria.size(); ++i) {
        std::vector<std::string> record = {matrix.Criteria[i],
                                           std::to_string(matrix.Importance[i])};
        for (int32_t rank : matrix.Ranks[i])
            record.push_back(std::to_string(rank));
        table.AddRecord(record);
    }
}

void AddShares(TCsvTable& table, const TReport& report)
{
    table.AddRecord({"Альтернатива", "Доля, %"});
    for (const TReportShare& share : report.Shares)
        table.AddRecord({share.Name, share.Percent});
}

} // namespace

char CsvSeparatorFor(std::string_view decimalSeparator)
{
    return decimalSeparator == "," ? ';' : ',';
}

std::string ReportCsv(const TReport& report)
{
    TCsvTable table(CsvSeparatorFor(report.DecimalSeparator));
    AddHeading(table, report);
    table.AddEmptyRecord();
    AddMatrix(table, report.Matrix);
    table.AddEmptyRecord();
    AddShares(table, report);
    return table.Text();
}

} // namespace vorsinta
