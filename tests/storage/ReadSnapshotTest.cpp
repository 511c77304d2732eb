#include "storage/IniDocument.h"
#include "storage/SystemCalls.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <fcntl.h>

namespace vorsinta {
namespace {

using testkit::TTempFolder;
using testkit::WriteBytes;

// Counts the opens of files for reading while it lives.
class TReadCounter {
public:
    TReadCounter() : FSaved(SystemCalls())
    {
        Count = 0;
        SystemCalls().Open = [](const char* path, int flags, mode_t mode) {
            if ((flags & O_ACCMODE) == O_RDONLY && (flags & O_DIRECTORY) == 0) {
                ++Count;
            }
            return RealSystemCalls().Open(path, flags, mode);
        };
    }
    ~TReadCounter() { SystemCalls() = FSaved; }
    TReadCounter(const TReadCounter&) = delete;
    TReadCounter& operator=(const TReadCounter&) = delete;

    static inline int Count = 0;

private:
    TSystemCalls FSaved;
};

TEST(ReadSnapshot, ReadsOfOneOperationShareOneReadOfTheFile)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    // Code page 1251: "Дом" and "Сад".
    WriteBytes(path, "[Alt]\r\nA_0=\xC4\xEE\xEC\r\nA_1=\xD1\xE0\xE4\r\nCount=2\r\n");
    const TIniDocument doc(path);
    TReadCounter reads;
    {
        const TIniDocument::TReadSnapshot snapshot(doc);
        const TIniDocument::TReadSnapshot inner(doc);  // nested: still the one read
        EXPECT_EQ(doc.ReadString("Alt", "A_0", ""), "Дом");
        EXPECT_EQ(doc.ReadString("alt", "A_1", ""), "Сад");
        EXPECT_EQ(doc.ReadInteger("Alt", "Count", 0), 2);
        EXPECT_EQ(doc.ReadString("Alt", "A_2", "нет"), "нет");
        EXPECT_EQ(TReadCounter::Count, 1);
        // A change by someone else is not seen while the snapshot lives ...
        WriteBytes(path, "[Alt]\r\nA_0=House\r\n");
        EXPECT_EQ(doc.ReadString("Alt", "A_0", ""), "Дом");
    }
    // ... and is seen after it.
    EXPECT_EQ(doc.ReadString("Alt", "A_0", ""), "House");
}

TEST(ReadSnapshot, SeesTheDocumentsOwnWrites)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    TIniDocument doc(path);
    const TIniDocument::TReadSnapshot snapshot(doc);  // of a missing file
    EXPECT_EQ(doc.ReadString("Alt", "A_0", "пусто"), "пусто");
    doc.WriteString("Alt", "A_0", "Дом");
    EXPECT_EQ(doc.ReadString("Alt", "A_0", ""), "Дом");
    {
        TIniDocument::TWriteBatch batch(doc);
        doc.WriteString("Alt", "A_1", "Ω");  // turns the file into UTF-8
        EXPECT_EQ(doc.ReadString("Alt", "A_1", ""), "Ω");
        batch.Commit();
    }
    EXPECT_EQ(doc.ReadString("Alt", "A_0", ""), "Дом");
    EXPECT_EQ(doc.ReadString("Alt", "A_1", ""), "Ω");
}

}  // namespace
}  // namespace vorsinta
