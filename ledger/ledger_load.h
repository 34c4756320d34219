// Reading a ledger's files from the disk: the name check, the file's stamp
// and the bytes are done here for every row of the table of the ledger's
// files; the rows' decoders only read bytes into a scratch model.
#pragma once

#include "file_error.h"
#include "file_stamp.h"
#include "file_text.h"
#include "ledger.h"
#include "ledger_files.h"

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

// Reads row's file of the ledger loadName from folder into scratch; its
// stamp in states is taken only when the file was taken. A name that would
// reach outside the folder is refused unread. A file that not every ledger
// has is never a failure: the row records that it is missing or unreadable.
std::expected<void, FileError> ReadLedgerFile(const LedgerFileRow& row, Ledger& scratch, LedgerFileStates& states,
    const std::filesystem::path& folder, const std::string& loadName, FileCoding* coding = nullptr);

// Reads every file of the ledger loadName into scratch, and their stamps
// into states. On failure scratch is left half read: the callers read into
// a copy and drop it. utf8Files, when given, learns the files that were
// written in UTF-8, in the table's order.
std::expected<void, FileError> ReadLedger(Ledger& scratch, LedgerFileStates& states,
    const std::filesystem::path& folder, const std::string& loadName, std::vector<std::string>* utf8Files = nullptr);
std::expected<void, FileError> ReadLedger(Ledger& scratch, const std::filesystem::path& folder,
    const std::string& loadName, std::vector<std::string>* utf8Files = nullptr);

// One file alone. The day cells, or the settings fields (LedgerName
// included) and ItemList, change only when the whole file was read, and
// DataStamp or SettingsStamp with them; the changed flags never change.
// The settings give the number of item names.
std::expected<void, FileError> ReadLedgerData(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& loadName, FileCoding* coding = nullptr);
std::expected<int, FileError> ReadLedgerSettings(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& loadName, FileCoding* coding = nullptr);

// Makes the last save of ledgerName last and puts its record away: a save
// of several files leaves its intent file for a power cut to finish its
// renames with; this syncs the folders it renamed in, then removes it. A
// window does it when it gives the ledger up; a load does it first.
void PutAwaySaveRecord(const std::filesystem::path& folder, const std::string& ledgerName);
