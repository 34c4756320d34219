/*
 * Matches the names the program shows with the bytes a folder holds. A lookup tries the exact
 * name, then its code page 932 bytes, and only then scans the folder, comparing decoded and
 * lowered names. Listing decodes what it finds the same way. File system errors arrive as error
 * codes, so an unreadable folder counts as one without matches.
 */
#include "disk_name.h"

#include "cp932.h"
#include "file_text.h"
#include "ledger_name.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <system_error>

namespace {

// A file's name as the program shows it: UTF-8 as it stands, else decoded
// from code page 932; nothing for a name that is neither.
std::optional<std::string> ShownName(const std::string& onDisk)
{
    if (IsUtf8(onDisk)) {
        return onDisk;
    }
    std::string decoded;
    Cp932Decoder decoder;
    if (!decoder.Append(onDisk, decoded)) {
        return std::nullopt;
    }
    return decoded;
}

std::optional<std::string> NameInOtherCase(const std::filesystem::path& folder, const std::string& fileName)
{
    const std::string wanted = AsciiLowered(fileName);
    std::optional<std::string> best;
    std::ptrdiff_t bestDifferences = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string onDisk = it->path().filename().string();
        const std::optional<std::string> shown = ShownName(onDisk);
        if (!shown || AsciiLowered(*shown) != wanted) {
            continue;
        }
        // Lowering keeps every byte in its place, so the names line up.
        const auto differences = std::inner_product(
            shown->begin(), shown->end(), fileName.begin(), std::ptrdiff_t { 0 }, std::plus<>(), std::not_equal_to<>());
        // For kakei.ekb, Kakei.ekb (1 difference) beats KAKEI.ekb (5). Directory order is
        // unspecified, so equal counts go to the smaller bytes, which keeps the choice stable.
        if (!best || differences < bestDifferences || (differences == bestDifferences && onDisk < *best)) {
            // The raw bytes are kept, not the decoded name, since only they open the file.
            best = onDisk;
            bestDifferences = differences;
        }
    }
    return best;
}

} // namespace

std::string AsciiLowered(std::string_view text)
{
    std::string lowered(text);
    // Bytes beyond ASCII pass unchanged, so UTF-8 stays intact and the length is kept.
    std::ranges::transform(lowered, lowered.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lowered;
}

bool AnythingAt(const std::filesystem::path& path)
{
    std::error_code error;
    // A status that cannot be read also gives false.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string DiskFileName(const std::filesystem::path& folder, const std::string& fileName)
{
    return FoundDiskFileName(folder, fileName).value_or(fileName);
}

std::optional<std::string> FoundDiskFileName(const std::filesystem::path& folder, const std::string& fileName)
{
    if (AnythingAt(folder / fileName)) {
        return fileName;
    }
    if (!IsAscii(fileName)) {
        std::string bytes;
        Cp932Encoder encoder;
        // A name that code page 932 cannot hold falls through to the scan.
        if (encoder.Append(fileName, bytes) && AnythingAt(folder / bytes)) {
            return bytes;
        }
    }
    return NameInOtherCase(folder, fileName);
}

std::vector<std::string> LedgerFileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // An error from this entry does not end the loop: increment overwrites it before the
        // condition looks.
        if (name.starts_with('.') || !AsciiLowered(name).ends_with(DataFileExtension) || !it->is_regular_file(error)) {
            continue;
        }
        if (std::optional<std::string> shown = ShownName(name)) {
            names.push_back(std::move(*shown));
        }
    }
    std::sort(names.begin(), names.end());
    // A UTF-8 name and a code page 932 name can decode alike; sorting has made them neighbours, as
    // unique needs.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
