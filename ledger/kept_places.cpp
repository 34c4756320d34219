#include "kept_places.h"

#include "atomic_write.h"

#include <algorithm>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Only a regular file that no other name stands for may become the kept
// file itself: through another name it could still be written to.
bool OfOneName(const fs::path& file)
{
    struct stat status { };
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

void KeepCopy(KeptPlaces& keep, KeptPlace& place, const fs::path& from)
{
    auto copied = keep.copy(from, place.keptAs);
    place.state = copied ? KeptPlace::State::Kept : KeptPlace::State::Lost;
    if (!copied && !keep.failure) {
        keep.failure = std::move(copied.error());
    }
}

} // namespace

KeptPlace* KeptPlaces::PlaceOf(const std::string& fileName)
{
    const auto found = std::ranges::find(places, fileName, &KeptPlace::fileName);
    return found == places.end() ? nullptr : &*found;
}

SystemResult ReplaceKeeping(FileOps& ops, const Replacement& replacement, KeptPlaces& keep, KeptPlace& place)
{
    if (OfOneName(replacement.target) && keep.ops.Swap(replacement.temporary, replacement.target)) {
        // The temporary's name stands for the old file now.
        if (!keep.ops.Rename(replacement.temporary, place.keptAs)) {
            KeepCopy(keep, place, replacement.temporary);
            keep.ops.Remove(replacement.temporary);
        } else {
            place.state = KeptPlace::State::Kept;
        }
        return {};
    }
    KeepCopy(keep, place, replacement.target);
    return CommitReplacement(ops, replacement);
}

void RemoveKeeping(FileOps& ops, const fs::path& file, KeptPlaces& keep, KeptPlace& place)
{
    if (OfOneName(file) && keep.ops.Rename(file, place.keptAs)) {
        place.state = KeptPlace::State::Kept;
        return;
    }
    KeepCopy(keep, place, file);
    ops.Remove(file);
}
