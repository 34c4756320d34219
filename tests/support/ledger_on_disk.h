// Putting a ledger on disk for a test, as the program's own save writes it:
// the files of the table of the ledger's files, under a chosen name, with
// nothing in the ledger's flags or stamps changed, so that the window or
// the command under test meets the files as it would after another run.
#pragma once

#include "ledger.h"
#include "ledger_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// Writes the files of ledger in folder under fileName (the ledger's own
// name unless given: a copy of a ledger keeps the name it was saved under).
[[nodiscard]] inline testing::AssertionResult WriteLedgerFiles(
    const std::filesystem::path& folder, const Ledger& ledger, const std::string& fileName = {})
{
    const std::string name = fileName.empty() ? ledger.LedgerName : fileName;
    const LedgerFileStates fresh;
    for (const LedgerFileRow& row : LedgerFileTable()) {
        // A file not every ledger has is written as a first save would.
        if (row.onSave != nullptr
            && row.onSave(ledger, fresh, SaveContext { folder, SystemFileOps(), LocalTime {} }) != SaveAction::Write) {
            continue;
        }
        const std::string file = row.fileName(name);
        auto bytes = row.encode(ledger, file);
        if (!bytes) {
            return testing::AssertionFailure() << bytes.error().message;
        }
        std::ofstream out(folder / file, std::ios::binary);
        out << *bytes;
        if (!out.flush()) {
            return testing::AssertionFailure() << "could not write " << file;
        }
    }
    return testing::AssertionSuccess();
}
