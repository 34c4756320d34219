// One ledger, one window: while a ledger is loaded or set up, a hidden lock
// file beside its files in the working folder (".名前.lock") names this
// process and host, and no other window, of this program or another one,
// loads the ledger. The file is made in the working folder itself even when
// the ledger's files are links elsewhere, so every window that opens the
// ledger by this name meets it. A lock left by a program that has died on
// this host is taken over; one of another host is never thought stale.
#pragma once

#include <QDir>
#include <QLockFile>
#include <memory>
#include <optional>
#include <string>

class LedgerLock {
public:
    // Nullopt when another window holds the ledger. Where no lock file can
    // be made at all (a folder the user may only read) the ledger is taken
    // without one: nothing can be saved there to be lost.
    static std::optional<LedgerLock> Take(const QDir& folder, const std::string& name);

    bool Holds(const std::string& name) const;

private:
    std::unique_ptr<QLockFile> file_;
    std::string name_;
    bool held_ = false;
};
