// The record a save of several files keeps beside the ledger while it puts
// them in place, so that a kill between two renames is finished at the next
// load instead of leaving a new file beside an old one. Before the first
// rename the intent file ".名前.saving" names each temporary with its size
// and CRC-32, and each file the save removes, and is synced; once every step
// is in place it goes. A load that finds it completes the renames whose
// temporaries are whole, then removes it.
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

// Writes the intent file of ledgerName in folder and starts its bytes on
// their way to the disk, giving its open stream; the errno value of a
// failure, which leaves nothing. SyncIntent waits for the bytes and closes
// the file (removing it on failure); the folder must then be synced before
// the first rename, so that a power cut cannot keep a rename but lose the
// record that finishes it.
std::expected<std::FILE*, int> WriteIntent(FileOps& ops, const std::filesystem::path& folder,
    const std::string& ledgerName, const std::vector<IntentStep>& steps);
SystemResult SyncIntent(
    FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName, std::FILE* intent);
void RemoveIntent(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName);

// Finishes a save of ledgerName that was killed while it put its files in
// place. Only the files named in fileNames, the ledger's own, are renamed
// over or removed, and only by temporaries of their own: an intent file
// that names anything else changes nothing.
void FinishInterruptedSave(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName,
    const std::vector<std::string>& fileNames);
