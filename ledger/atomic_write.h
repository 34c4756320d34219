// Replacing a file so that a crash, a full disk or a failed step at any point
// leaves either the old file or the new one, each whole: the bytes go into a
// new file in the same folder, are flushed and synced, and only then is that
// file renamed over the old one. A save of two files prepares both before
// renaming either.
#pragma once

#include "file_ops.h"

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The file that file finally stands for: a link is followed to the file it
// points at (which may not exist yet), so that a save replaces that file and
// the link stays a link. ELOOP for a circle of links.
std::expected<std::filesystem::path, int> FinalTarget(const std::filesystem::path& file);

// A file the user made read-only (no write bit at all, or one this user may
// not write) is not replaced, as writing into it would fail.
bool WriteProtected(const std::filesystem::path& target);

struct Replacement {
    std::filesystem::path temporary;
    std::filesystem::path target;
};

// A replacement whose bytes are written and on their way to the disk, its
// stream still open for SyncReplacement to wait for them. A save of several
// files writes them all before it waits for any, so that the disk takes
// them in one go rather than one commit a file.
struct UnsyncedReplacement {
    std::FILE* stream = nullptr;
    Replacement replacement;
};

// Writes bytes into a new hidden file beside target, with target's
// permission bits when it exists. On failure nothing is left.
std::expected<UnsyncedReplacement, int> WriteReplacement(
    FileOps& ops, const std::filesystem::path& target, std::string_view bytes);
std::expected<UnsyncedReplacement, int> WriteReplacement(FileOps& ops, const std::filesystem::path& target,
    std::string_view bytes, const std::filesystem::path& permissionsOf);
// Waits until the bytes are on the disk and closes the file; on failure the
// file is removed.
SystemResult SyncReplacement(FileOps& ops, const UnsyncedReplacement& written);
// Closes and removes a replacement that is not to be synced after all.
void AbandonReplacement(FileOps& ops, const UnsyncedReplacement& written);

// Writes bytes into a new hidden file beside target, with target's
// permission bits when it exists, and syncs it. On failure nothing is left.
std::expected<Replacement, int> PrepareReplacement(
    FileOps& ops, const std::filesystem::path& target, std::string_view bytes);
// The same with the permission bits of another file, as a copy of a file
// keeps the bits of what it copies.
std::expected<Replacement, int> PrepareReplacement(FileOps& ops, const std::filesystem::path& target,
    std::string_view bytes, const std::filesystem::path& permissionsOf);

// A new hidden file beside target, empty and open for writing, with the
// permission bits of permissionsOf when it is a regular file. The caller
// fills it, closes it and commits or abandons it.
std::expected<std::pair<std::FILE*, Replacement>, int> CreateReplacement(
    FileOps& ops, const std::filesystem::path& target, const std::filesystem::path& permissionsOf);

// Renames the prepared file over its target; on failure it is removed and
// the target is as it was. The rename is durable only once the target's
// folder is synced, or, in a save of several files, while the save's
// intent file is there to do it again; so no slow step stands between the
// renames of one save.
SystemResult CommitReplacement(FileOps& ops, const Replacement& replacement);
void AbandonReplacement(FileOps& ops, const Replacement& replacement);

// The name of the file a hidden temporary of a save was to replace, when
// name is such a temporary.
std::optional<std::string> TemporaryTarget(const std::string& name);

// Removes the hidden files that a save of fileName killed half-way left in
// folder, and nothing else. For several files of one folder, one listing
// serves them all.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& fileName);
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& fileNames);
