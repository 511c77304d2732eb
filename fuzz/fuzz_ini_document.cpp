// Feeds arbitrary problem files, names and values to the INI document and to integer reading.
//
// Beyond "never crashes", it checks what must hold for any file:
// - a value written reads back as a read gives it (trimmed, without a pair of quotes, at
//   most 2047 characters), whatever encoding the file had or turns into;
// - another key of the same section reads the same after the write;
// - a write of the value just read leaves the file's bytes alone;
// - after erasing the section no key of it is found;
// - a number that was read reads back the same from its own decimal form.
#include "model/IntegerText.h"
#include "model/TextRules.h"
#include "storage/IniDocument.h"
#include "storage/IniText.h"
#include "storage/TextEncoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace vorsinta;

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// One file per fuzzing process, in memory where the system offers it.
const std::filesystem::path& FilePath()
{
    static const std::filesystem::path path = [] {
        const std::filesystem::path folder = std::filesystem::exists("/dev/shm")
                                                 ? "/dev/shm"
                                                 : std::filesystem::temp_directory_path();
        return folder / ("fuzz-ini-" + std::to_string(::getpid()) + ".vrz");
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        });
        return true;
    }();
    (void)removedAtExit;
    return path;
}

void PutFile(const std::string& bytes)
{
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string GetFile()
{
    std::ifstream in(FilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A name as the document stores it.
std::string StoredName(const std::string& name)
{
    return std::string(TrimIniBlanks(FlattenLineBreaks(ToValidUtf8(name))));
}

// The value a read gives after the value was written.
std::string AsRead(const std::string& written)
{
    std::string value = StoredName(written); // a value is flattened and trimmed alike
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return CutToCharacters(value, 2047);
}

// Keys that a line cannot hold as themselves: "=" splits them, and a line that begins with
// "[" may be taken for a header.
bool IsWritableKey(const std::string& key)
{
    return key.find('=') == std::string::npos && !key.starts_with('[');
}

void CheckNumber(std::string_view text)
{
    const std::optional<int32_t> number = ParseInteger(text);
    if (number) {
        Check(ParseInteger(std::to_string(*number)) == number, "number round trip");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(24);
    const std::string key = input.ConsumeRandomLengthString(24);
    const std::string otherKey = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(80);
    const std::string file = input.ConsumeRemainingBytesAsString();

    CheckNumber(value);
    CheckNumber(file);

    PutFile(file);
    TIniDocument doc(FilePath());
    const std::string otherBefore = doc.ReadString(section, otherKey, "<none>");
    doc.ReadInteger(section, key, 0);

    // The value an ASCII file holds, written again as a read gives it: not a byte changes.
    const std::optional<std::string_view> raw =
        IsAscii(file) ? FindIniValue(file, StoredName(section), StoredName(key)) : std::nullopt;
    if (raw && AsRead(std::string(*raw)) == *raw) {
        doc.WriteString(section, key, *raw);
        Check(GetFile() == file, "writing the same value changed the file");
    }

    doc.WriteString(section, key, value);
    const std::string storedKey = StoredName(key);
    if (IsWritableKey(storedKey)) {
        Check(doc.ReadString(section, key, "<none>") == AsRead(value), "value reads back");
        if (!SameIniName(storedKey, StoredName(otherKey))) {
            Check(doc.ReadString(section, otherKey, "<none>") == otherBefore,
                  "another key changed");
        }
    }

    doc.EraseSection(section);
    Check(doc.ReadString(section, key, "<none>") == "<none>", "erased key still read");
    Check(doc.ReadString(section, otherKey, "<none>") == "<none>", "erased key still read");
    return 0;
}
