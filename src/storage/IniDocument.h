#pragma once

#include "storage/AtomicFile.h"
#include "storage/TextEncoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
//
// Texts are UTF-8. The file keeps the encoding it has (code page 1251 for a new file); a
// file in code page 1251 is rewritten as UTF-8 with its byte-order mark when a write holds a
// character the code page lacks, or when its bytes would be read back as UTF-8.
class TIniDocument {
private:
    // The file's text as the writes of one operation see it.
    // The text is kept in the file's own bytes, without a byte-order mark, so that a write
    // converts nothing but its own names and value; it turns into UTF-8 only when the file
    // must (see above).
    struct TContent {
        TFileState File;          // the file as it was read
        ETextEncoding Encoding;   // the encoding of the texts below
        std::string OriginalText; // the text before the writes
        std::string Text;         // the text with the writes made so far
        bool Edited = false;      // a write was made, even one that changed nothing
    };

public:
    explicit TIniDocument(std::filesystem::path path); // records the path; touches nothing

    const std::filesystem::path& FileName() const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void EraseSection(std::string_view section);

    // ReadString of many keys of one section at once, with one walk over the section: for
    // an operation that reads a whole section of hundreds of keys.
    std::vector<std::string> ReadStrings(std::string_view section,
                                         const std::vector<std::string>& keys,
                                         std::string_view def) const;
    // EraseSection followed by WriteString of each entry in order, as one write: the file
    // afterwards holds exactly what those single calls leave in it.
    void WriteSection(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& entries);
    // Does nothing: a write outside a batch is in the file when it returns, and the writes
    // of a batch reach it with the batch's Commit().
    void UpdateFile();

    // Gathers the writes made through the document while it lives: reads see them at once,
    // Commit() puts them into the file in one atomic replacement. A batch destroyed without
    // Commit() (an exception on the way) drops them and leaves the file as it was.
    // The outermost batch reads the file when it begins, and its reads see that content:
    // an operation that reads what it rewrites acts on the file as it was, and a file that
    // cannot be read throws EIniWriteError here rather than give the operation defaults.
    // Batches nest: an inner Commit() hands its writes to the enclosing batch, an inner
    // batch dropped without Commit() drops only its own writes.
    class TWriteBatch {
    public:
        explicit TWriteBatch(TIniDocument& document);
        ~TWriteBatch();
        TWriteBatch(const TWriteBatch&) = delete;
        TWriteBatch& operator=(const TWriteBatch&) = delete;
        void Commit();

    private:
        void Finish();

        TIniDocument& FDocument;
        bool FOutermost;
        bool FFinished = false;
        std::optional<TContent> FBefore; // what the enclosing batch held when this began
    };

    // Keeps one read of the file while it lives: the reads of one operation that reads many
    // keys (a result that shows every name) then parse that read instead of reading the
    // file again for every key. Writes through the document meanwhile are seen, changes made
    // by others are not.
    class TReadSnapshot {
    public:
        explicit TReadSnapshot(const TIniDocument& document);
        ~TReadSnapshot();
        TReadSnapshot(const TReadSnapshot&) = delete;
        TReadSnapshot& operator=(const TReadSnapshot&) = delete;

    private:
        const TIniDocument& FDocument;
        bool FOutermost;
    };

private:
    TContent LoadContent() const;
    void StoreContent(const TContent& content);
    // Runs one edit of the text with the names and value it takes (UTF-8): straight into
    // the file, or into the open batch.
    template <typename TEdit> void Edit(std::vector<std::string> arguments, TEdit edit);
    // Reads the file into the open read snapshot.
    void TakeSnapshot() const;
    // The raw value of the key as the document sees it now, decoded; nothing when missing.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;

    std::filesystem::path FFileName;
    int FOpenBatches = 0;
    std::optional<TContent> FPending; // what the open batches have gathered
    // The file's bytes (without a byte-order mark) and encoding as an open read snapshot took
    // them; empty for a missing file.
    struct TSnapshot {
        std::string Bytes;
        ETextEncoding Encoding;
    };
    mutable std::optional<TSnapshot> FSnapshot;
    mutable bool FSnapshotOpen = false;
};

} // namespace vorsinta
