// Where a save puts the old files it replaces, so that a kept version of the
// ledger is made of the old files themselves and keeping it writes nothing:
// each new file is swapped with the old one in one step, so that the
// ledger's name never stands for no file, and the old one then goes on to
// its place in the backup folder. Where the file system cannot swap, or the
// old file has other names as well, copy keeps it before it is replaced.
#pragma once

#include "atomic_write.h"
#include "file_error.h"
#include "file_ops.h"

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct KeptPlace {
    enum class State {
        Untouched, // the save left the file where it was
        Kept, // the old file is at keptAs
        Lost, // the save replaced or removed the file without keeping it
    };
    std::string fileName; // the ledger's file, as named in the working folder
    std::filesystem::path keptAs;
    State state = State::Untouched;
};

struct KeptPlaces {
    std::vector<KeptPlace> places;
    // For the swaps and moves of the old files, apart from the save's own.
    FileOps& ops;
    // Keeps a copy of the file from as keptAs; the copy is whole at keptAs,
    // or nothing is there.
    std::function<std::expected<void, FileError>(
        const std::filesystem::path& from, const std::filesystem::path& keptAs)>
        copy;
    // The first reason an old file could not be kept.
    std::optional<FileError> failure;

    KeptPlace* PlaceOf(const std::string& fileName);
};

// Puts the synced replacement in place, keeping the old file at its place:
// the swap puts the new file in place, and the old one, now under the
// temporary's name, goes on to the place. Where the file system cannot
// swap, the old file is copied and the replacement renamed over it as
// CommitReplacement does; the result is that rename's. A file that cannot
// be kept is told in keep and never stops the save.
SystemResult ReplaceKeeping(FileOps& ops, const Replacement& replacement, KeptPlaces& keep, KeptPlace& place);

// Removes file, the name itself, keeping what it stands for at its place:
// a regular file of one name is moved there, anything else is copied first.
void RemoveKeeping(FileOps& ops, const std::filesystem::path& file, KeptPlaces& keep, KeptPlace& place);
