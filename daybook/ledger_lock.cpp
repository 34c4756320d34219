#include "ledger_lock.h"

#include "file_error.h"
#include "ledger_load.h"
#include "ledger_name.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A lock file this user may not open for reading; EACCES or the like.
int OpenForReading(const QString& path)
{
    const int fd = open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno;
    }
    close(fd);
    return 0;
}

// A file that names no holder at all, left by a power cut between making it
// and writing it, is removed through the lock's own stale removal: that
// takes the file's native lock first, which a live holder keeps, so a lock
// being written by another window is never removed, and of two windows
// taking over only one makes the new file.
bool TakeOverNamelessLock(QLockFile& file)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (file.getLockInfo(&pid, &host, &application)) {
        return false;
    }
    return file.removeStaleLockFile() && file.tryLock();
}

} // namespace

std::expected<LedgerLock, LockRefusal> LedgerLock::Take(const QDir& folder, const std::string& name)
{
    const QString path = folder.filePath(QString::fromStdString(LockFileName(name)));
    auto file = std::make_unique<QLockFile>(path);
    // The lock lasts as long as the ledger is open: only a dead owner, never
    // the lock's age, makes it stale.
    file->setStaleLockTime(0);
    if (!file->tryLock() && file->error() == QLockFile::LockFailedError) {
        if (const int error = OpenForReading(path); error != 0) {
            return std::unexpected(
                LockRefusal { QString::fromStdString(ReadFailure(LockFileName(name), SystemReason(error)).message) });
        }
        if (!TakeOverNamelessLock(*file)) {
            return std::unexpected(LockRefusal {});
        }
    }
    LedgerLock lock;
    lock.file_ = std::move(file);
    lock.folder_ = folder.absolutePath().toStdString();
    lock.name_ = name;
    lock.held_ = true;
    return lock;
}

bool LedgerLock::Holds(const std::string& name) const
{
    return held_ && name_ == name;
}

LedgerLock::LedgerLock(LedgerLock&& other) noexcept
    : file_(std::move(other.file_))
    , folder_(std::move(other.folder_))
    , name_(std::move(other.name_))
    , held_(std::exchange(other.held_, false))
{
}

LedgerLock& LedgerLock::operator=(LedgerLock&& other) noexcept
{
    if (this != &other) {
        GiveUp();
        file_ = std::move(other.file_);
        folder_ = std::move(other.folder_);
        name_ = std::move(other.name_);
        held_ = std::exchange(other.held_, false);
    }
    return *this;
}

LedgerLock::~LedgerLock()
{
    GiveUp();
}

void LedgerLock::GiveUp()
{
    if (held_) {
        PutAwaySaveRecord(folder_, name_);
    }
    held_ = false;
    file_.reset();
}
