#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorsinta {

// A write to the file failed; what() is "Unable to write to <path>".
class EIniWriteError : public std::runtime_error {
public:
    explicit EIniWriteError(const std::filesystem::path& path);
};

// A problem or template file seen as sections of key=value entries.
//
// The document keeps nothing but the file's path: every read parses the file as it is
// now, and every write replaces the file atomically before it returns. A TWriteBatch
// gathers the writes of one operation into a single replacement.
class TIniDocument {
public:
    explicit TIniDocument(std::filesystem::path path);  // records the path; touches nothing

    const std::filesystem::path& FileName() const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void EraseSection(std::string_view section);
    void UpdateFile();

    // Gathers the writes made through the document while it lives: reads see them at once,
    // Commit() puts them into the file in one atomic replacement. A batch destroyed without
    // Commit() (an exception on the way) drops them and leaves the file as it was.
    class TWriteBatch {
    public:
        explicit TWriteBatch(TIniDocument& document);
        ~TWriteBatch();
        TWriteBatch(const TWriteBatch&) = delete;
        TWriteBatch& operator=(const TWriteBatch&) = delete;
        void Commit();

    private:
        TIniDocument& FDocument;
    };

private:
    std::filesystem::path FFileName;
    // Implementation state (the pending content of an open batch) is the implementer's:
    // add what is needed below.
};

}  // namespace vorsinta
