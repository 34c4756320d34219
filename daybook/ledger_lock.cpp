#include "ledger_lock.h"

#include "ledger_name.h"

std::optional<LedgerLock> LedgerLock::Take(const QDir& folder, const std::string& name)
{
    auto file = std::make_unique<QLockFile>(folder.filePath(QString::fromStdString(LockFileName(name))));
    // The lock lasts as long as the ledger is open: only a dead owner, never
    // the lock's age, makes it stale.
    file->setStaleLockTime(0);
    if (!file->tryLock() && file->error() == QLockFile::LockFailedError) {
        return std::nullopt;
    }
    LedgerLock lock;
    lock.file_ = std::move(file);
    lock.name_ = name;
    lock.held_ = true;
    return lock;
}

bool LedgerLock::Holds(const std::string& name) const
{
    return held_ && name_ == name;
}
