#pragma once

#include "storage/TextEncoding.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vorsinta::bench {

// A fresh folder for the files of one benchmark program, removed when it ends.
class TBenchFolder {
public:
    TBenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorsinta-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        }
        FPath = pattern;
    }
    ~TBenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TBenchFolder(const TBenchFolder&) = delete;
    TBenchFolder& operator=(const TBenchFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

// The folder of the benchmark program's files, made when first used and removed at its end.
inline const TBenchFolder& BenchFolder()
{
    static const TBenchFolder folder;
    return folder;
}

// A problem of nine criteria and nine alternatives with every key of the format: the lists,
// all 360 judgements and all 90 ranks, about 470 lines, in code page 1251 as the program
// writes a new problem.
inline std::string NineByNineProblem()
{
    std::string text = "[Alt]\r\n";
    for (int j = 0; j < 9; ++j) {
        text += "A_" + std::to_string(j) + "=Альтернатива номер " + std::to_string(j + 1) + "\r\n";
    }
    text += "Count=9\r\n[Qual]\r\n";
    for (int i = 0; i < 9; ++i) {
        text += "Q_" + std::to_string(i) + "=Критерий номер " + std::to_string(i + 1) + "\r\n";
    }
    text += "Count=9\r\n[QualM]\r\n";
    for (int i = 0; i < 9; ++i) {
        for (int j = i + 1; j < 9; ++j) {
            text += "Q_" + std::to_string(i) + "*Q_" + std::to_string(j) + "=3\r\n";
        }
    }
    for (int k = 0; k < 9; ++k) {
        for (int i = 0; i < 9; ++i) {
            for (int j = i + 1; j < 9; ++j) {
                text += "A_" + std::to_string(i) + "*A_" + std::to_string(j) + "&Q_" +
                        std::to_string(k) + "=2\r\n";
            }
        }
    }
    text += "[Index]\r\n";
    for (int i = 0; i < 9; ++i) {
        text += "Ind_Q_" + std::to_string(i) + "=" + std::to_string(1 + i % 10) + "\r\n";
        for (int j = 0; j < 9; ++j) {
            text += "Ind_A_" + std::to_string(i) + "*" + std::to_string(j) + "=" +
                    std::to_string(1 + (i + j) % 10) + "\r\n";
        }
    }
    return *EncodeCp1251(text);
}

inline void WriteAllOrThrow(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count <= 0) {
            throw std::system_error(errno, std::generic_category(), "write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

// Puts bytes into the file as they are, without flushing: the set-up of a benchmark.
inline void PlainWrite(const std::filesystem::path& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "open");
    }
    WriteAllOrThrow(fd, bytes);
    ::close(fd);
}

// The yardstick of a write: the whole file rewritten durably and atomically, as bare as the
// system allows (a temporary file beside it, fsync, rename, fsync of the folder).
inline void DurableRewrite(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path temporary = path.parent_path() / ("." + path.filename().string());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "open");
    }
    WriteAllOrThrow(fd, bytes);
    ::fsync(fd);
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "rename");
    }
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
}

// The yardstick of a read: the file's bytes read once (open, read, close).
inline std::size_t ReadOnce(const std::filesystem::path& path, std::string& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "open");
    }
    std::size_t total = 0;
    for (;;) {
        if (total == buffer.size()) {
            buffer.resize(buffer.empty() ? 65536 : buffer.size() * 2);
        }
        const ssize_t count = ::read(fd, buffer.data() + total, buffer.size() - total);
        if (count <= 0) {
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    ::close(fd);
    return total;
}

} // namespace vorsinta::bench
