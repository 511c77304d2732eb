/*
 * Moves files to the desktop's trash through Qt and removes the trash's note once a file has been
 * taken back.
 */
#include "pages/Trash.h"

#include <QFile>
#include <QtDebug>
#include <system_error>

namespace vorsinta {

std::optional<std::filesystem::path> TUserTrash::MoveToTrash(const std::filesystem::path& file)
{
    QString inTrash;
    // The trash may store the file under another name to avoid a clash, so the path it reports is
    // the one to keep.
    if (!QFile::moveToTrash(QFile::decodeName(file.c_str()), &inTrash)) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(inTrash).toStdString());
}

void TUserTrash::Forget(const std::filesystem::path& inTrash)
{
    // For Trash/files/a.txt the note is Trash/info/a.txt.trashinfo.
    const std::filesystem::path note =
        inTrash.parent_path().parent_path() / "info" / (inTrash.filename().string() + ".trashinfo");
    std::error_code error;
    // remove also returns false when there was no note; only a set error code is a failure.
    if (!std::filesystem::remove(note, error) && error) {
        qWarning("The trash keeps a note of a file taken back out of it: %s: %s", note.c_str(),
                 error.message().c_str());
    }
}

} // namespace vorsinta
