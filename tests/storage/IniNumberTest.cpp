/*
 * Runs ParseIniInteger on the list from testkit::IntegerTextCases(), one test for each entry,
 * named after its Name, so an entry added there is tested here without a change to this code.
 */
#include "storage/IniNumber.h"

#include "testkit/IntegerTextCases.h"

#include <gtest/gtest.h>

#include <string>

namespace vorsinta {
namespace {

using testkit::TIntegerTextCase;

class IniIntegerTable : public ::testing::TestWithParam<TIntegerTextCase> {};

TEST_P(IniIntegerTable, ReadsTheStoredText)
{
    const TIntegerTextCase& c = GetParam();
    EXPECT_EQ(ParseIniInteger(c.Text), c.Expected) << '"' << c.Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Forms, IniIntegerTable, ::testing::ValuesIn(testkit::IntegerTextCases()),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

} // namespace
} // namespace vorsinta
