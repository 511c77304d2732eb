/*
 * Turns reads and writes of single entries into work on the file's whole text. A read builds a
 * snapshot from the file as it stands, or from the pending text once a batch has made its first
 * write. Every write goes through Edit, which loads the content, brings its arguments into the
 * text's encoding, applies a pure text function and, outside a batch, stores the result at once.
 * Inside a batch the content stays in FPending, so later edits build on earlier ones. Reads answer
 * an unreadable file with defaults, while writes throw EIniWriteError.
 */
#include "storage/IniDocument.h"

#include "storage/IniEdit.h"
#include "storage/IniEncoding.h"
#include "storage/TextEncoding.h"

#include <system_error>
#include <utility>

namespace vorsinta {

EIniWriteError::EIniWriteError(const std::filesystem::path& path)
    : std::runtime_error("Unable to write to " + ToValidUtf8(path.string()))
{
}

TIniDocument::TIniDocument(std::filesystem::path path) : FFileName(std::move(path)) {}

const std::filesystem::path& TIniDocument::FileName() const
{
    return FFileName;
}

TIniSnapshot TIniDocument::ReadSnapshot() const
{
    if (FPending) {
        return TIniSnapshot(DecodedText(FPending->Text, FPending->Encoding));
    }
    TFileState file;
    try {
        file = ReadFileState(FFileName);
    } catch (const std::system_error&) {
        return TIniSnapshot(); // a file that cannot be read gives every default
    }
    return TIniSnapshot(DecodeText(file.Bytes, DetectEncoding(file.Bytes)));
}

std::string TIniDocument::ReadString(std::string_view section, std::string_view key,
                                     std::string_view def) const
{
    return ReadSnapshot().ReadString(section, key, def);
}

int32_t TIniDocument::ReadInteger(std::string_view section, std::string_view key, int32_t def) const
{
    return ReadSnapshot().ReadInteger(section, key, def);
}

TIniDocument::TContent TIniDocument::LoadContent() const
{
    TContent content;
    try {
        content.File = ReadFileState(FFileName);
    } catch (const std::system_error&) {
        throw EIniWriteError(FFileName); // what cannot be read cannot be rewritten safely
    }
    content.Encoding = EncodingOfFile(content.File);
    // Both texts start out equal, with any repair of stray bytes already made, so StoreContent
    // sees a difference only when an edit caused one.
    content.OriginalText = EditableText(content.File.Bytes, content.Encoding);
    content.Text = content.OriginalText;
    return content;
}

void TIniDocument::StoreContent(const TContent& content)
{
    try {
        if (content.Text == content.OriginalText) {
            if (!content.File.Exists) {
                CheckFolderWritable(FFileName); // fails as a write would, creates nothing
            }
            return;
        }
        ReplaceFile(FFileName, FileBytes(content.Text, content.Encoding), content.File);
    } catch (const EWriteOutsideFolder& refusal) {
        throw EIniWriteError(refusal.Target()); // the path shows where the link leads
    } catch (const std::system_error&) {
        throw EIniWriteError(FFileName);
    }
}

namespace {

// The names and value of an edit in the bytes of the text's encoding; turns the texts into
// UTF-8 when code page 1251 cannot hold one of them.
std::vector<std::string> InTextEncoding(std::vector<std::string> arguments, ETextEncoding& encoding,
                                        std::string& originalText, std::string& text)
{
    std::vector<std::string> encoded;
    for (const std::string& argument : arguments) {
        std::optional<std::string> bytes = InEncoding(argument, encoding);
        // One argument that does not fit sends the whole set back as UTF-8, dropping those already
        // encoded, since a text must hold a single encoding. Both texts are converted, so that an
        // edit that changes nothing still compares equal: erasing a section that is not there
        // leaves a 1251 file as it was, whatever the name.
        if (!bytes) {
            originalText = DecodeCp1251(originalText);
            text = DecodeCp1251(text);
            encoding = ETextEncoding::Utf8WithBom;
            return arguments;
        }
        encoded.push_back(std::move(*bytes));
    }
    return encoded;
}

} // namespace

template <typename TEdit> void TIniDocument::Edit(std::vector<std::string> arguments, TEdit edit)
{
    std::optional<TContent> unbatched; // the content of a write outside a batch
    TContent* content = nullptr;
    if (FOpenBatches > 0) {
        // If loading throws, FPending stays empty and the next write of the batch tries again.
        if (!FPending) {
            FPending = LoadContent();
        }
        content = &*FPending;
    } else {
        unbatched = LoadContent();
        content = &*unbatched;
    }
    // This may change the encoding and both texts, so it has to run before the edit reads
    // content->Text.
    const std::vector<std::string> encoded = InTextEncoding(std::move(arguments), content->Encoding,
                                                            content->OriginalText, content->Text);
    content->Text = edit(content->Text, encoded);
    content->Edited = true;
    if (unbatched) {
        StoreContent(*unbatched);
    }
}

void TIniDocument::WriteString(std::string_view section, std::string_view key,
                               std::string_view value)
{
    // Names are flattened and trimmed here because SetIniEntry takes them as given; the value
    // needs only valid UTF-8, as SetIniEntry turns its line breaks into blanks itself.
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

void TIniDocument::UpdateFile() {}

} // namespace vorsinta
