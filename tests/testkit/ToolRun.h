#pragma once

#include <filesystem>
#include <string>

namespace vorsinta::testkit {

// What a program run by a test printed and how it ended.
struct TToolRun {
    int Status = -1;    // the exit status; -1 when it did not exit normally
    std::string Output; // its standard output
};

// Runs a command line through the shell and waits for it.
TToolRun RunTool(const std::string& commandLine);

// A path as one word of a shell command line.
std::string ShellWord(const std::filesystem::path& path);

// The text of a PDF file as pdftotext gives it (reading order, UTF-8); throws when
// pdftotext fails.
std::string PdfText(const std::filesystem::path& pdf);

} // namespace vorsinta::testkit
