/*
 * Runs outside programs through a shell pipe and collects their output; PdfText quotes its path
 * with ShellWord and runs the command through RunTool.
 */
#include "testkit/ToolRun.h"

#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>

namespace vorsinta::testkit {

TToolRun RunTool(const std::string& commandLine)
{
    FILE* pipe = ::popen(commandLine.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + commandLine);
    }
    TToolRun run;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.Output.append(buffer, got);
    }
    const int status = ::pclose(pipe);
    // A shell ended by a signal, or a failed pclose, leaves Status at -1; a command the shell
    // cannot find gives 127.
    if (status != -1 && WIFEXITED(status)) {
        run.Status = WEXITSTATUS(status);
    }
    return run;
}

std::string ShellWord(const std::filesystem::path& path)
{
    std::string word = "'";
    for (char c : path.string()) {
        if (c == '\'') {
            // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
            word += "'\\''";
        } else {
            word += c;
        }
    }
    return word + "'";
}

std::string PdfText(const std::filesystem::path& pdf)
{
    const TToolRun run = RunTool("pdftotext -enc UTF-8 " + ShellWord(pdf) + " -");
    if (run.Status != 0) {
        throw std::runtime_error("pdftotext failed on " + pdf.string());
    }
    return run.Output;
}

} // namespace vorsinta::testkit
