/*
 * Runs ParseInteger over the table of texts kept in the testkit, one named test per case. A
 * failure prints the text in quotes, so that blanks at its ends can be seen.
 */
#include "model/IntegerText.h"

#include "testkit/IntegerTextCases.h"

#include <gtest/gtest.h>

#include <string>

namespace vorsinta {
namespace {

using testkit::TIntegerTextCase;

class IntegerTextTable : public ::testing::TestWithParam<TIntegerTextCase> {};

TEST_P(IntegerTextTable, ReadsTheStoredText)
{
    const TIntegerTextCase& c = GetParam();
    EXPECT_EQ(ParseInteger(c.Text), c.Expected) << '"' << c.Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Forms, IntegerTextTable, ::testing::ValuesIn(testkit::IntegerTextCases()),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

} // namespace
} // namespace vorsinta
