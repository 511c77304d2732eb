/*
 * Runs a check in a forked child that has given up root and brings its findings back through a
 * pipe. RunChild changes the user, runs the check and writes one report, whose first character
 * says whether the check ran. The parent reads that report to its end, waits for the child and
 * turns both into a TOtherUserRun.
 */
#include "OtherUser.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vorsinta::testkit {

namespace {

// What the child tells the parent before its report: the check ran, or it could not.
constexpr char CheckRan = 'R';
constexpr char CheckSkipped = 'S';

void WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so the loop goes on from what is done.
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count <= 0) {
            return;
        }
        done += static_cast<size_t>(count);
    }
}

std::string ReadAll(int fd)
{
    std::string text;
    char block[4096];
    ssize_t count;
    while ((count = ::read(fd, block, sizeof block)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) {
            text.append(block, static_cast<size_t>(count));
        }
    }
    return text;
}

// Becomes the other user for good; the reason when that cannot be done.
std::string BecomeOtherUser()
{
    if (::geteuid() != 0) {
        return {};
    }
    // The groups go first: once the user id is changed, the process has no right left to change
    // them. Setting the saved ids too leaves no way back to root.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(OtherUserId, OtherUserId, OtherUserId) != 0 ||
        ::setresuid(OtherUserId, OtherUserId, OtherUserId) != 0) {
        return std::string("cannot become user ") + std::to_string(OtherUserId) + ": " +
               std::strerror(errno);
    }
    return {};
}

[[noreturn]] void RunChild(int report, const std::function<std::string()>& check)
{
    const std::string reason = BecomeOtherUser();
    if (!reason.empty()) {
        WriteAll(report, CheckSkipped + reason);
        std::_Exit(0);
    }
    std::string problems;
    try {
        problems = check();
    } catch (const std::exception& error) {
        problems = std::string("exception: ") + error.what();
    }
    WriteAll(report, CheckRan + problems);
    // Leaves without running destructors or exit handlers, which the child has copied from the
    // parent and which would clean up the parent's test.
    std::_Exit(0);
}

} // namespace

TOtherUserRun RunAsOtherUser(const std::function<std::string()>& check)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        return {std::string("no pipe: ") + std::strerror(errno), {}};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        RunChild(channel[1], check);
    }
    ::close(channel[1]);
    // Read before waiting: a child whose report is larger than the pipe holds would block in write
    // while the parent waited for it. The end comes only because the parent has closed its own
    // writing end.
    const std::string report = ReadAll(channel[0]);
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return {"no child process", {}};
    }
    if (report.empty() || !WIFEXITED(status)) {
        return {{}, "the child process ended without a report, status " + std::to_string(status)};
    }
    if (report.front() == CheckSkipped) {
        return {report.substr(1), {}};
    }
    // A report of "R" alone gives two empty strings: the check ran and found nothing.
    return {{}, report.substr(1)};
}

void GiveToOtherUser(const std::filesystem::path& path)
{
    if (::geteuid() == 0 && ::lchown(path.c_str(), OtherUserId, OtherUserId) != 0) {
        throw std::runtime_error("cannot give " + path.string() + " to the other user");
    }
}

} // namespace vorsinta::testkit
