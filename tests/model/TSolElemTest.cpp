#include "model/TSolElem.h"
#include "model/TLElem.h"
#include "model/TextRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vorsinta {
namespace {

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int k = 0; k < times; ++k) {
        text += piece;
    }
    return text;
}

TEST(TSolElem, StartsWithEveryRankOne)
{
    const TSolElem row("Цена");
    EXPECT_EQ(row.Name, "Цена");
    EXPECT_EQ(row.IndexQ, 1);
    for (const int32_t rank : row.IndexA) {
        EXPECT_EQ(rank, 1);
    }
}

TEST(TSolElem, NameKeepsItsFirst255Characters)
{
    EXPECT_EQ(TSolElem(Repeat("a", 255)).Name, Repeat("a", 255));
    EXPECT_EQ(TSolElem(Repeat("a", 256)).Name, Repeat("a", 255));
    // Two bytes a letter: 255 letters are 510 bytes, not 255.
    EXPECT_EQ(TSolElem(Repeat("Ж", 300)).Name, Repeat("Ж", 255));
    // A four-byte character straddling the limit stays whole.
    EXPECT_EQ(TSolElem(Repeat("a", 254) + "😀😀").Name, Repeat("a", 254) + "😀");
}

TEST(TSolElem, IsFreedThroughTheCommonRoot)
{
    std::unique_ptr<TObject> item = std::make_unique<TSolElem>(Repeat("Ж", 300));
    EXPECT_NE(dynamic_cast<TSolElem*>(item.get()), nullptr);
}

TEST(TLElem, KeepsItsNumberAndWholeNameAndIsFreedThroughTheCommonRoot)
{
    // A list item's name is not cut: the leak check of the sanitizer build sees a name freed
    // through the root only when the destructor is virtual.
    std::unique_ptr<TObject> item = std::make_unique<TLElem>(4, Repeat("Ж", 300));
    const auto* element = dynamic_cast<TLElem*>(item.get());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->N, 4);
    EXPECT_EQ(element->Name, Repeat("Ж", 300));
}

struct TCutCase {
    const char* Name;
    std::string Text;
    std::size_t MaxChars;
    std::string Expected;
};

class CutTable : public ::testing::TestWithParam<TCutCase> {};

TEST_P(CutTable, NeverSplitsACharacter)
{
    const TCutCase& c = GetParam();
    EXPECT_EQ(CutToCharacters(c.Text, c.MaxChars), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CutTable,
    ::testing::Values(TCutCase{"shorter_than_limit", "Дом", 5, "Дом"},
                      TCutCase{"zero_limit", "Дом", 0, ""},
                      TCutCase{"mixed_widths", "aЖ€😀b", 4, "aЖ€😀"},
                      TCutCase{"three_byte", "€€€", 2, "€€"},
                      // A byte that starts no valid sequence counts as one character of its own.
                      TCutCase{"stray_continuation", "\x80\x80Ж", 2, "\x80\x80"},
                      TCutCase{"truncated_sequence_at_end", "a\xD0", 2, "a\xD0"},
                      TCutCase{"lead_without_continuation",
                               "\xD0"
                               "ab",
                               2,
                               "\xD0"
                               "a"},
                      TCutCase{"overlong_form_is_bytes", "\xE0\x80\x80x", 2, "\xE0\x80"},
                      TCutCase{"surrogate_is_bytes", "\xED\xA0\x80x", 3, "\xED\xA0\x80"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

} // namespace
} // namespace vorsinta
