// One ledger, one window: while a ledger is loaded or set up, a hidden lock
// file beside its files in the working folder (".名前.lock") names this
// process and host, and no other window, of this program or another one,
// loads the ledger. The file is made in the working folder itself even when
// the ledger's files are links elsewhere, so every window that opens the
// ledger by this name meets it. A lock nobody holds is taken over: one left
// by a program that has died on this host, and one left empty or garbled by
// a power cut while the ledger was open. One of another host is never
// thought stale.
#pragma once

#include <QDir>
#include <QLockFile>
#include <QString>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>

// Why the lock was not taken: another window holds it, or its file could not
// be read to tell (then unreadable is the message naming the file).
struct LockRefusal {
    QString unreadable;

    // The message for the user: held when another window holds the lock.
    QString Text(const QString& held) const
    {
        return unreadable.isEmpty() ? held : unreadable;
    }
};

class LedgerLock {
public:
    // Refused when another window holds the ledger or the lock file cannot
    // be read. Where no lock file can be made at all (a folder the user may
    // only read) the ledger is taken without one: nothing can be saved there
    // to be lost.
    static std::expected<LedgerLock, LockRefusal> Take(const QDir& folder, const std::string& name);

    LedgerLock() = default;
    LedgerLock(LedgerLock&& other) noexcept;
    LedgerLock& operator=(LedgerLock&& other) noexcept;
    // Giving the ledger up puts away the record its last save left beside
    // its files, before the lock goes.
    ~LedgerLock();

    bool Holds(const std::string& name) const;

private:
    void GiveUp();

    std::unique_ptr<QLockFile> file_;
    std::filesystem::path folder_;
    std::string name_;
    bool held_ = false;
};
