/*
 * Serves reads by decoding the whole text to UTF-8 and searching it, and writes by editing the
 * text in the file's own encoding and replacing the file only if its meaning changed. Both look
 * first at FPending: when it is set, reads and edits work on the text held there, otherwise on the
 * file as it is now. A batch fills FPending when it begins, nested batches only raise its count,
 * and the end of the outermost one empties it and stores or drops the result. Failures while
 * loading or storing for a write come out as EIniWriteError, whereas a read of an unreadable file
 * gives defaults.
 */
#include "storage/IniDocument.h"

#include "storage/IniEncoding.h"
#include "storage/TextEncoding.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace vorsinta {

EIniWriteError::EIniWriteError(const std::filesystem::path& path, bool notAllowed)
    : std::runtime_error("Unable to write to " + ToValidUtf8(path.string())),
      FNotAllowed(notAllowed)
{
}

TIniDocument::TIniDocument(std::filesystem::path path) : FFileName(std::move(path)) {}

const std::filesystem::path& TIniDocument::FileName() const
{
    return FFileName;
}

std::string TIniDocument::ReadUtf8Text() const
{
    if (FPending) {
        return DecodedText(FPending->Text, FPending->Encoding);
    }
    TFileState file;
    try {
        file = ReadFileState(FFileName);
    } catch (const std::system_error&) {
        return {}; // a file that cannot be read gives every default
    }
    return DecodeText(file.Bytes, DetectEncoding(file.Bytes));
}

TIniSnapshot TIniDocument::ReadSnapshot() const
{
    return TIniSnapshot(ReadUtf8Text());
}

std::optional<std::string> TIniDocument::ReadSectionBody(std::string_view section) const
{
    const std::string text = ReadUtf8Text();
    const std::optional<std::string_view> body = FindIniSectionBody(text, IniNameOf(section));
    if (!body) {
        // Keeps a missing section apart from one that is there with an empty body.
        return std::nullopt;
    }
    // Copied, because the view points into the local text, which ends with this call.
    return std::string(*body);
}

std::string TIniDocument::ReadString(std::string_view section, std::string_view key,
                                     std::string_view def) const
{
    // Parses the whole text for this one value; a caller that needs many takes one ReadSnapshot
    // and asks that.
    return ReadSnapshot().ReadString(section, key, def);
}

int32_t TIniDocument::ReadInteger(std::string_view section, std::string_view key, int32_t def) const
{
    return ReadSnapshot().ReadInteger(section, key, def);
}

TIniDocument::TContent TIniDocument::ContentOf(TFileState file)
{
    TContent content;
    content.File = std::move(file);
    content.Encoding = EncodingOfFile(content.File);
    content.OriginalText = EditableText(content.File.Bytes, content.Encoding);
    // Both texts start equal, so StoreContent can tell by a plain comparison that the edits
    // changed nothing.
    content.Text = content.OriginalText;
    return content;
}

TIniDocument::TContent TIniDocument::LoadContent() const
{
    try {
        // A missing file is no failure here: ReadFileState returns it with Exists false and no
        // bytes, and the first write then creates it.
        return ContentOf(ReadFileState(FFileName));
    } catch (const std::system_error&) {
        throw EIniWriteError(FFileName); // what cannot be read cannot be rewritten safely
    }
}

std::string TIniDocument::EditedBytes(std::string bytes,
                                      const std::function<void(TIniDocument&)>& edit)
{
    TIniDocument document{std::filesystem::path()};
    TFileState file;
    file.Exists = true;
    file.Bytes = std::move(bytes);
    document.FPending = ContentOf(std::move(file));
    // A batch that edit opens itself raises the count to 2 and brings it back to 1, so EndBatch
    // returns before it would store to the empty path.
    document.FPending->OpenBatches = 1; // a batch that never ends: no write reaches a file
    edit(document);
    return FileBytes(document.FPending->Text, document.FPending->Encoding);
}

void TIniDocument::StoreContent(const TContent& content)
{
    try {
        if (!content.File.Exists && content.Text.empty()) {
            CheckFolderWritable(FFileName); // fails as a write would, creates nothing
            return;
        }
        // The text comparison comes first because it is cheap; only differing texts are parsed,
        // which catches edits that merely change the order of keys or the layout.
        const bool sameMeaning =
            content.Text == content.OriginalText ||
            TIniSnapshot(DecodedText(content.Text, content.Encoding)) ==
                TIniSnapshot(DecodeText(content.File.Bytes, DetectEncoding(content.File.Bytes)));
        if (content.File.Exists && sameMeaning) {
            return; // every read gives what it gave: the file stays as it is, byte for byte
        }
        // The state from the read goes along: ReplaceFile takes owner and mode from it, and the
        // old bytes should the replacement have to be undone.
        ReplaceFile(FFileName, FileBytes(content.Text, content.Encoding), content.File);
    } catch (const EWriteOutsideFolder& refusal) {
        // EWriteOutsideFolder is itself a system_error, so it must be caught before the general
        // case, which would name the link instead of its target and, as its code is EXDEV, report
        // the failure as one worth trying again.
        throw EIniWriteError(refusal.Target(), true); // the path shows where the link leads
    } catch (const std::system_error& error) {
        const int code = error.code().value();
        // A full disk (ENOSPC), for example, leaves the flag false, as a later try may succeed.
        throw EIniWriteError(FFileName, code == EACCES || code == EPERM || code == EROFS);
    }
}

namespace {

// The names and value of an edit in the bytes of the text's encoding; turns the texts into
// UTF-8 when code page 1251 cannot hold one of them.
std::vector<std::string> InTextEncoding(std::vector<std::string> arguments, TTextEncoding& encoding,
                                        std::string& originalText, std::string& text)
{
    std::vector<std::string> encoded;
    for (const std::string& argument : arguments) {
        std::optional<std::string> bytes = InEncoding(argument, encoding);
        if (!bytes) {
            // The original is converted along with the text, since StoreContent compares the two
            // and they must share one encoding. Arguments already encoded are thrown away: if the
            // section and key fitted but the value did not, all three go back as UTF-8. The new
            // encoding stays with the content, so later edits of the same batch use UTF-8 too.
            originalText = DecodeCp1251(originalText);
            text = DecodeCp1251(text);
            encoding = TTextEncoding::Utf8WithBom;
            return arguments;
        }
        encoded.push_back(std::move(*bytes));
    }
    return encoded;
}

} // namespace

// The edit gets the text and its arguments in one encoding, the arguments in the order the caller
// listed them, and returns the whole new text. Outside a batch the content is loaded, edited and
// stored within this call; inside one only FPending changes.
template <typename TEdit> void TIniDocument::Edit(std::vector<std::string> arguments, TEdit edit)
{
    std::optional<TContent> unbatched; // the content of a write outside a batch
    TContent* content = nullptr;
    if (FPending) {
        content = &*FPending;
    } else {
        unbatched = LoadContent();
        content = &*unbatched;
    }
    const std::vector<std::string> encoded = InTextEncoding(std::move(arguments), content->Encoding,
                                                            content->OriginalText, content->Text);
    content->Text = edit(content->Text, encoded);
    // Set even if the text came out the same; whether anything needs writing is decided in
    // StoreContent.
    content->Edited = true;
    if (unbatched) {
        StoreContent(*unbatched);
    }
}

void TIniDocument::WriteString(std::string_view section, std::string_view key,
                               std::string_view value)
{
    Edit({IniNameOf(section), IniNameOf(key), ToValidUtf8(value)},
         [](const std::string& text, const std::vector<std::string>& names) {
             return SetIniEntry(text, names[0], names[1], names[2]);
         });
}

void TIniDocument::WriteInteger(std::string_view section, std::string_view key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniDocument::EraseSection(std::string_view section)
{
    Edit({IniNameOf(section)}, [](const std::string& text, const std::vector<std::string>& names) {
        return EraseIniSection(text, names[0]);
    });
}

void TIniDocument::WriteSectionBody(std::string_view section, std::string_view body)
{
    Edit({IniNameOf(section), ToValidUtf8(body)},
         [](const std::string& text, const std::vector<std::string>& names) {
             return SetIniSectionBody(text, names[0], names[1]);
         });
}

void TIniDocument::ReplaceSection(std::string_view section,
                                  const std::vector<std::pair<std::string, std::string>>& entries)
{
    // The names and values go through the encoding as one list: the section's name, then
    // each key followed by its value.
    std::vector<std::string> arguments{IniNameOf(section)};
    for (const auto& [key, value] : entries) {
        // Keys go in unchanged, as the caller must already have passed them through IniNameOf;
        // only values are cleaned here.
        arguments.push_back(key);
        arguments.push_back(ToValidUtf8(value));
    }
    Edit(std::move(arguments), [](const std::string& text, const std::vector<std::string>& names) {
        std::vector<std::pair<std::string, std::string>> encoded;
        // Starts past the section's name and steps by pairs: two entries make five strings, read
        // at i = 1 and 3. With no entries there is one string and the loop does not run.
        for (size_t i = 1; i + 1 < names.size(); i += 2) {
            encoded.emplace_back(names[i], names[i + 1]);
        }
        return ReplaceIniSection(text, names[0], encoded);
    });
}

void TIniDocument::UpdateFile() {}

TIniDocument::TWriteBatch::TWriteBatch(TIniDocument& document) : FDocument(document)
{
    if (!document.FPending) {
        // Read now, so that the reads of the operation see the file it rewrites, and a file
        // that cannot be read fails the operation instead of giving it defaults to write.
        document.FPending = document.LoadContent();
    }
    // Counted only after a successful load: if LoadContent throws, FPending stays empty and no
    // destructor runs to end a batch that never began.
    ++document.FPending->OpenBatches;
}

TIniDocument::TWriteBatch::~TWriteBatch()
{
    if (!FEnded) {
        // Ending as not committed never stores, so no write error can leave the destructor.
        FDocument.EndBatch(false);
    }
}

void TIniDocument::TWriteBatch::Commit()
{
    if (!FEnded) {
        // Set before EndBatch, which may throw from the store: the destructor would otherwise end
        // the batch a second time, with FPending already empty.
        FEnded = true;
        FDocument.EndBatch(true);
    }
}

void TIniDocument::EndBatch(bool committed)
{
    // One dropped batch spoils the whole operation: if an inner batch is destroyed without
    // Commit(), the count goes from 2 to 1 with Dropped set, and the outer Commit() then stores
    // nothing.
    FPending->Dropped = FPending->Dropped || !committed;
    if (--FPending->OpenBatches > 0) {
        return;
    }
    // Moved out and reset before the store, so that even when the store throws the document is out
    // of the batch and reads the file again.
    const TContent content = std::move(*FPending);
    FPending.reset();
    // A batch that only read skips StoreContent altogether, including its check that the folder is
    // writable.
    if (content.Edited && !content.Dropped) {
        StoreContent(content);
    }
}

} // namespace vorsinta
