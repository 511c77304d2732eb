#pragma once

#include "storage/AtomicFile.h"
#include "storage/IniText.h"
#include "storage/TextEncoding.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorsinta {

// A write to the file failed; what() is "Unable to write to <path>", a path in code page 1251
// bytes (a name copied from an old system) decoded as the problems page lists it.
class EIniWriteError : public std::runtime_error {
public:
    explicit EIniWriteError(const std::filesystem::path& path, bool notAllowed = false);
    // True when the file may not be written at all (no right, a read-only file system, a link
    // out of its folder), so that trying again cannot help; false for a failure of the disk.
    bool NotAllowed() const { return FNotAllowed; }

private:
    bool FNotAllowed;
};

// A problem or template file seen as sections of key=value entries.
//
// Outside a write batch the document keeps nothing but the file's path: every read parses the
// file as it is now, and every write replaces the file atomically before it returns. A
// TWriteBatch gathers the writes of one operation into a single replacement, and the document
// holds them until the batch ends. A write, or a batch, whose result means the same as what the
// file holds (the same keys and values in each section, whatever their order) writes nothing,
// so that a file the user may not write can be looked at and left as long as nothing changes.
// Texts are UTF-8; the file's own encoding follows the rule of storage/IniEncoding.h.
class TIniDocument {
public:
    class TWriteBatch;

    explicit TIniDocument(std::filesystem::path path); // records the path; touches nothing

    const std::filesystem::path& FileName() const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void EraseSection(std::string_view section);
    // Replaces every section of that name by one at the end holding these entries (keys as
    // IniNameOf gives them, all different), as EraseSection and a WriteString of each entry
    // would, in one pass over the text.
    void ReplaceSection(std::string_view section,
                        const std::vector<std::pair<std::string, std::string>>& entries);
    // The lines of the first section of that name as the text holds them, in UTF-8 (see
    // FindIniSectionBody); nothing when no section has that name.
    std::optional<std::string> ReadSectionBody(std::string_view section) const;
    // Replaces the lines of the first section of that name by body (UTF-8 lines), keeping its
    // header and its place; adds the section at the end when missing.
    void WriteSectionBody(std::string_view section, std::string_view body);
    // Does nothing: a write outside a batch is in the file when it returns, and the writes
    // of a batch reach it with the batch's Commit().
    void UpdateFile();

    // The bytes of a file that held bytes, after the writes that edit makes through a
    // document on them; no file is read or written.
    static std::string EditedBytes(std::string bytes,
                                   const std::function<void(TIniDocument&)>& edit);

    // The file as it is now, from one read, for an operation that reads many values; within
    // a batch, what the batch holds. Reads of the snapshot follow the rules of ReadString.
    TIniSnapshot ReadSnapshot() const;

private:
    // The text as every read sees it, in UTF-8: the batch's, or the file's as it is now;
    // empty for a file that cannot be read.
    std::string ReadUtf8Text() const;

    // The file's text as the writes of one operation see it (see storage/IniEncoding.h).
    struct TContent {
        TFileState File;          // the file as it was read
        TTextEncoding Encoding;   // the encoding of the texts below
        std::string OriginalText; // the text before the writes
        std::string Text;         // the text with the writes made so far
        bool Edited = false;      // a write was made, even one that changed nothing
        int OpenBatches = 0;      // the batches that gather these writes
        bool Dropped = false;     // a batch ended without Commit(): nothing is to be stored
    };

    static TContent ContentOf(TFileState file);
    TContent LoadContent() const;
    void StoreContent(const TContent& content);
    // Runs one edit of the text with the names and value it takes (UTF-8): straight into
    // the file, or into the open batch.
    template <typename TEdit> void Edit(std::vector<std::string> arguments, TEdit edit);
    // Ends one batch of FPending; the outermost stores the content unless a batch dropped it.
    void EndBatch(bool committed);

    std::filesystem::path FFileName;
    std::optional<TContent> FPending; // what the open batches have gathered
};

// Gathers the writes made through the document while it lives: reads see them at once,
// Commit() puts them into the file in one atomic replacement, and none at all when the file
// would mean the same. A batch destroyed without Commit() (an exception on the way) drops every
// write of the operation and leaves the file as it was.
// The outermost batch reads the file when it begins, and its reads see that content:
// an operation that reads what it rewrites acts on the file as it was, and a file that
// cannot be read throws EIniWriteError here rather than give the operation defaults.
// Batches nest: an inner Commit() leaves the writes to the enclosing batch.
class TIniDocument::TWriteBatch {
public:
    explicit TWriteBatch(TIniDocument& document);
    ~TWriteBatch();
    TWriteBatch(const TWriteBatch&) = delete;
    TWriteBatch& operator=(const TWriteBatch&) = delete;
    void Commit();

private:
    TIniDocument& FDocument;
    bool FEnded = false;
};

} // namespace vorsinta
