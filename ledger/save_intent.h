// The record a save of several files keeps beside the ledger while it puts
// them in place, so that a kill between two renames is finished at the next
// load instead of leaving a new file beside an old one. Before the first
// rename the intent file ".名前.saving" names each temporary with its size
// and CRC-32, and each file the save removes, and is synced. It stays once
// every step is in place, so that the save need not wait for its renames to
// reach the disk: until the next save has synced the folders, the record
// still finishes them. A load that finds it completes the renames whose
// temporaries are whole, syncs the folders, then removes it.
#pragma once

#include "file_ops.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string IntentFileName(const std::string& ledgerName);

struct IntentStep {
    enum class Kind { Rename, Remove };
    Kind kind = Kind::Rename;
    std::string fileName; // the ledger's file, as named in the working folder
    std::string temporary; // a rename's temporary, beside the file it replaces
    std::uint64_t size = 0;
    std::uint32_t crc = 0;

    bool operator==(const IntentStep&) const = default;
};

std::uint32_t Crc32(std::string_view bytes);

// The intent file's bytes, and the reverse; a record that was not written
// to its end, or that is garbled, gives nothing.
std::string EncodeIntent(const std::vector<IntentStep>& steps);
std::optional<std::vector<IntentStep>> DecodeIntent(std::string_view bytes);

// Writes the intent file of ledgerName in folder and waits until it is on
// the disk; the errno value of a failure, which leaves none. It is written
// only once every file it names is on the disk under its name, so that a
// load never finds it naming a temporary a power cut could still take. The
// file an earlier save left is written over in place: its name has lasted
// since then. A new one is made, and its folder synced, so that a power cut
// cannot keep a rename but lose the record that finishes it.
SystemResult WriteIntent(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName,
    const std::vector<IntentStep>& steps);
void RemoveIntent(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName);

// Finishes a save of ledgerName that was killed while it put its files in
// place. Only the files named in fileNames, the ledger's own, are renamed
// over or removed, and only by temporaries of their own: an intent file
// that names anything else changes nothing.
void FinishInterruptedSave(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName,
    const std::vector<std::string>& fileNames);
