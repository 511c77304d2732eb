#include "storage/IniDocument.h"

#include "model/Utf8Cut.h"
#include "storage/IniEdit.h"
#include "storage/IniNumber.h"
#include "storage/IniText.h"

#include <system_error>
#include <utility>

namespace vorsinta {

namespace {

constexpr size_t kLongestValue = 2047; // characters that a read returns at most
// A reading buffer this large is given back after the read instead of being kept.
constexpr size_t kLargestKeptBuffer = 1 << 20;

// A section or key name as the file holds it: one line, no surrounding blanks, valid UTF-8.
std::string NameOf(std::string_view name)
{
    return std::string(TrimIniBlanks(FlattenLineBreaks(ToValidUtf8(name))));
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// The value as a read gives it: without a pair of enclosing quotes, at most 2047 characters.
std::string TidyValue(std::string value)
{
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value.size() > kLongestValue ? CutToCharacters(value, kLongestValue) : value;
}

// The default as a read gives it: at most 2047 characters as well.
std::string DefaultAsRead(std::string_view def)
{
    return def.size() > kLongestValue ? CutToCharacters(def, kLongestValue) : std::string(def);
}

// A name or value in the bytes of a file of that encoding; nothing when the file cannot hold it.
std::optional<std::string> EncodeForFile(const std::string& name, ETextEncoding encoding)
{
    if (encoding != ETextEncoding::Cp1251 || IsAscii(name)) {
        return name;
    }
    return EncodeCp1251(name);
}

std::string DecodeValue(std::string_view raw, ETextEncoding encoding)
{
    if (encoding == ETextEncoding::Cp1251) {
        return IsAscii(raw) ? std::string(raw) : DecodeCp1251(raw);
    }
    return ToValidUtf8(raw);
}

// Finds a value in the file's bytes without decoding the whole file: every byte that gives
// a line its meaning is ASCII in both encodings, so only the names and the value found need
// converting. Telling the encoding costs a pass over the file, made only when a non-ASCII
// name or value needs it.
std::optional<std::string> FindInBytes(std::string_view bytes,
                                       std::optional<ETextEncoding> encoding,
                                       const std::string& section, const std::string& key)
{
    if (!encoding && bytes.starts_with(kUtf8ByteOrderMark)) {
        encoding = ETextEncoding::Utf8WithBom;
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    const auto knownEncoding = [&] {
        if (!encoding) {
            encoding = DetectEncoding(bytes);
        }
        return *encoding;
    };
    std::optional<std::string> fileSection = section;
    std::optional<std::string> fileKey = key;
    if (!IsAscii(section) || !IsAscii(key)) {
        if (knownEncoding() == ETextEncoding::Utf8WithBom && !IsValidUtf8(bytes)) {
            // Stray bytes of another encoding in a marked file read as code page 1251 and
            // may spell the name: look in the text as a write would see it.
            const std::string text = ToValidUtf8(bytes);
            const std::optional<std::string_view> raw = FindIniValue(text, section, key);
            return raw ? std::optional<std::string>(*raw) : std::nullopt;
        }
        fileSection = EncodeForFile(section, knownEncoding());
        fileKey = EncodeForFile(key, knownEncoding());
        if (!fileSection || !fileKey) {
            return std::nullopt;
        }
    }
    const std::optional<std::string_view> raw = FindIniValue(bytes, *fileSection, *fileKey);
    if (!raw) {
        return std::nullopt;
    }
    if (IsAscii(*raw)) {
        return std::string(*raw);
    }
    return DecodeValue(*raw, knownEncoding());
}

} // namespace

EIniWriteError::EIniWriteError(const std::filesystem::path& path)
    : std::runtime_error("Unable to write to " + path.string())
{
}

TIniDocument::TIniDocument(std::filesystem::path path) : FFileName(std::move(path)) {}

const std::filesystem::path& TIniDocument::FileName() const
{
    return FFileName;
}

std::optional<std::string> TIniDocument::FindValue(std::string_view section,
                                                   std::string_view key) const
{
    const std::string sectionName = NameOf(section);
    const std::string keyName = NameOf(key);
    if (FPending) {
        return FindInBytes(FPending->Text, FPending->Encoding, sectionName, keyName);
    }
    if (FSnapshotOpen) {
        return FSnapshot ? FindInBytes(FSnapshot->Bytes, FSnapshot->Encoding, sectionName, keyName)
                         : std::nullopt;
    }
    thread_local std::string buffer;
    std::optional<std::string> value;
    if (const std::optional<std::string_view> bytes = ReadFileBytes(FFileName, buffer)) {
        value = FindInBytes(*bytes, std::nullopt, sectionName, keyName);
    }
    if (buffer.size() > kLargestKeptBuffer) {
        std::string().swap(buffer);
    }
    return value;
}

std::string TIniDocument::ReadString(std::string_view section, std::string_view key,
                                     std::string_view def) const
{
    std::optional<std::string> value = FindValue(section, key);
    return value ? TidyValue(std::move(*value)) : DefaultAsRead(def);
}

int32_t TIniDocument::ReadInteger(std::string_view section, std::string_view key, int32_t def) const
{
    return ParseIniInteger(ReadString(section, key, "")).value_or(def);
}

TIniDocument::TContent TIniDocument::LoadContent() const
{
    TContent content;
    try {
        content.File = ReadFileState(FFileName);
    } catch (const std::system_error&) {
        throw EIniWriteError(FFileName); // what cannot be read cannot be rewritten safely
    }
    content.Encoding =
        content.File.Exists ? DetectEncoding(content.File.Bytes) : ETextEncoding::Cp1251;
    std::string_view body = content.File.Bytes;
    if (content.Encoding == ETextEncoding::Utf8WithBom) {
        body.remove_prefix(kUtf8ByteOrderMark.size());
    }
    // Stray bytes of another encoding in a marked file are edited as the UTF-8 a read sees.
    const bool strayBytes = content.Encoding == ETextEncoding::Utf8WithBom && !IsValidUtf8(body);
    content.OriginalText = strayBytes ? ToValidUtf8(body) : std::string(body);
    content.Text = content.OriginalText;
    return content;
}

namespace {

// From code page 1251 to UTF-8 with its mark, the encoding that holds every text.
void TurnIntoUtf8(std::string& text)
{
    text = DecodeCp1251(text);
}

// The names and value of an edit in the bytes of the content's encoding; turns the content
// into UTF-8 when code page 1251 cannot hold one of them.
std::vector<std::string> InContentEncoding(std::vector<std::string> arguments,
                                           ETextEncoding& encoding, std::string& originalText,
                                           std::string& text)
{
    if (encoding != ETextEncoding::Cp1251) {
        return arguments;
    }
    std::vector<std::string> encoded;
    for (const std::string& argument : arguments) {
        std::optional<std::string> bytes = EncodeForFile(argument, encoding);
        if (!bytes) {
            TurnIntoUtf8(originalText);
            TurnIntoUtf8(text);
            encoding = ETextEncoding::Utf8WithBom;
            return arguments;
        }
        encoded.push_back(std::move(*bytes));
    }
    return encoded;
}

} // namespace

void TIniDocument::StoreContent(const TContent& content)
{
    try {
        if (content.Text == content.OriginalText) {
            if (!content.File.Exists) {
                CheckFolderWritable(FFileName); // fails as a write would, creates nothing
            }
            return;
        }
        std::string bytes;
        if (content.Encoding == ETextEncoding::Cp1251) {
            // Code page 1251 bytes that would read back as UTF-8 are written as UTF-8.
            if (DetectEncoding(content.Text) != ETextEncoding::Cp1251) {
                bytes.append(kUtf8ByteOrderMark).append(DecodeCp1251(content.Text));
            } else {
                bytes = content.Text;
            }
        } else {
            if (content.Encoding == ETextEncoding::Utf8WithBom) {
                bytes.append(kUtf8ByteOrderMark);
            }
            bytes.append(content.Text);
        }
        ReplaceFile(FFileName, bytes, content.File);
        if (FSnapshotOpen) {
            TakeSnapshot();
        }
    } catch (const EWriteOutsideFolder& refusal) {
        throw EIniWriteError(refusal.Target()); // the path shows where the link leads
    } catch (const std::system_error&) {
        throw EIniWriteError(FFileName);
    }
}

template <typename TEdit> void TIniDocument::Edit(std::vector<std::string> arguments, TEdit edit)
{
    std::optional<TContent> single;
    TContent* content = nullptr;
    if (FOpenBatches > 0) {
        if (!FPending) {
            FPending = LoadContent();
        }
        content = &*FPending;
    } else {
        single = LoadContent();
        content = &*single;
    }
    const std::vector<std::string> encoded = InContentEncoding(
        std::move(arguments), content->Encoding, content->OriginalText, content->Text);
    content->Text = edit(content->Text, encoded);
    content->Edited = true;
    if (single) {
        StoreContent(*single);
    }
}

void TIniDocument::WriteString(std::string_view section, std::string_view key,
                               std::string_view value)
{
    Edit({NameOf(section), NameOf(key), ToValidUtf8(value)},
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
    Edit({NameOf(section)}, [](const std::string& text, const std::vector<std::string>& names) {
        return EraseIniSection(text, names[0]);
    });
}

std::vector<std::string> TIniDocument::ReadStrings(std::string_view section,
                                                   const std::vector<std::string>& keys,
                                                   std::string_view def) const
{
    const std::string sectionName = NameOf(section);
    std::vector<std::string> keyNames;
    bool asciiNames = IsAscii(sectionName);
    for (const std::string& key : keys) {
        keyNames.push_back(NameOf(key));
        asciiNames = asciiNames && IsAscii(keyNames.back());
    }
    std::vector<std::string> values;
    if (!asciiNames) {
        // Names that must be put into the file's encoding first: the reads one by one.
        for (const std::string& key : keys) {
            values.push_back(ReadString(section, key, def));
        }
        return values;
    }
    thread_local std::string buffer;  // reused from read to read, as FindValue does
    std::string_view bytes;
    std::optional<ETextEncoding> encoding;
    if (FPending) {
        bytes = FPending->Text;
        encoding = FPending->Encoding;
    } else if (FSnapshotOpen) {
        if (FSnapshot) {
            bytes = FSnapshot->Bytes;
            encoding = FSnapshot->Encoding;
        }
    } else if (const std::optional<std::string_view> read = ReadFileBytes(FFileName, buffer)) {
        bytes = *read;
        if (bytes.starts_with(kUtf8ByteOrderMark)) {
            encoding = ETextEncoding::Utf8WithBom;
            bytes.remove_prefix(kUtf8ByteOrderMark.size());
        }
    }
    for (const std::optional<std::string_view>& raw : FindIniValues(bytes, sectionName, keyNames)) {
        if (!raw) {
            values.push_back(DefaultAsRead(def));
        } else if (IsAscii(*raw)) {
            values.push_back(TidyValue(std::string(*raw)));
        } else {
            if (!encoding) {
                encoding = DetectEncoding(bytes);
            }
            values.push_back(TidyValue(DecodeValue(*raw, *encoding)));
        }
    }
    if (buffer.size() > kLargestKeptBuffer) {
        std::string().swap(buffer);
    }
    return values;
}

void TIniDocument::WriteSection(std::string_view section,
                                const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<std::string> arguments{NameOf(section)};
    for (const auto& [key, value] : entries) {
        arguments.push_back(NameOf(key));
        arguments.push_back(ToValidUtf8(value));
    }
    Edit(std::move(arguments), [](const std::string& text, const std::vector<std::string>& names) {
        std::vector<std::pair<std::string_view, std::string_view>> encodedEntries;
        for (size_t k = 1; k + 1 < names.size(); k += 2) {
            encodedEntries.emplace_back(names[k], names[k + 1]);
        }
        return ReplaceIniSection(text, names[0], encodedEntries);
    });
}

void TIniDocument::UpdateFile() {}

void TIniDocument::TakeSnapshot() const
{
    std::string buffer;
    const std::optional<std::string_view> bytes = ReadFileBytes(FFileName, buffer);
    if (!bytes) {
        FSnapshot.reset();
        return;
    }
    buffer.resize(bytes->size()); // the view is the buffer's start: the bytes stay uncopied
    // Told once here, so that the reads need no pass over the file each.
    const ETextEncoding encoding = DetectEncoding(buffer);
    if (encoding == ETextEncoding::Utf8WithBom) {
        buffer.erase(0, kUtf8ByteOrderMark.size());
    }
    FSnapshot = TSnapshot{std::move(buffer), encoding};
}

TIniDocument::TReadSnapshot::TReadSnapshot(const TIniDocument& document)
    : FDocument(document), FOutermost(!document.FSnapshotOpen)
{
    if (FOutermost) {
        FDocument.TakeSnapshot();
        FDocument.FSnapshotOpen = true;
    }
}

TIniDocument::TReadSnapshot::~TReadSnapshot()
{
    if (FOutermost) {
        FDocument.FSnapshotOpen = false;
        FDocument.FSnapshot.reset();
    }
}

TIniDocument::TWriteBatch::TWriteBatch(TIniDocument& document)
    : FDocument(document), FOutermost(document.FOpenBatches == 0)
{
    if (FOutermost) {
        // Read now, so that the reads of the operation see the file it rewrites, and a file
        // that cannot be read fails the operation instead of giving it defaults to write.
        document.FPending = document.LoadContent();
    } else {
        FBefore = document.FPending;
    }
    ++FDocument.FOpenBatches;
}

TIniDocument::TWriteBatch::~TWriteBatch()
{
    if (!FFinished) {
        FDocument.FPending = std::move(FBefore); // empty for the outermost batch
        Finish();
    }
}

void TIniDocument::TWriteBatch::Finish()
{
    FFinished = true;
    --FDocument.FOpenBatches;
}

void TIniDocument::TWriteBatch::Commit()
{
    if (FFinished) {
        return;
    }
    Finish();
    if (!FOutermost || !FDocument.FPending) {
        return;
    }
    std::optional<TContent> content = std::exchange(FDocument.FPending, std::nullopt);
    if (content->Edited) {
        FDocument.StoreContent(*content);
    }
}

} // namespace vorsinta
