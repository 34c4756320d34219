/*
 * Maps between the names the program shows and the bytes on disk. A lookup tries the shown name
 * first and its code page 932 bytes second; the listing goes the other way and decodes names that
 * are not UTF-8.
 */
#include "disk_name.h"

#include "cp932.h"
#include "file_text.h"
#include "ledger_name.h"

#include <algorithm>
#include <system_error>

bool AnythingAt(const std::filesystem::path& path)
{
    std::error_code error;
    // symlink_status looks at the link itself, not at its target.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string DiskFileName(const std::filesystem::path& folder, const std::string& fileName)
{
    if (IsAscii(fileName) || AnythingAt(folder / fileName)) {
        return fileName;
    }
    std::string bytes;
    Cp932Encoder encoder;
    if (!encoder.Append(fileName, bytes) || !AnythingAt(folder / bytes)) {
        return fileName;
    }
    return bytes;
}

std::vector<std::string> LedgerFileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    Cp932Decoder decoder;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with('.') || !name.ends_with(DataFileExtension) || !it->is_regular_file(error)) {
            continue;
        }
        if (IsUtf8(name)) {
            names.push_back(name);
            continue;
        }
        std::string decoded;
        if (decoder.Append(name, decoded)) {
            names.push_back(std::move(decoded));
        }
    }
    std::sort(names.begin(), names.end());
    // A UTF-8 name and a code page 932 name can end up as the same text; unique drops only
    // neighbours, so it needs the sort before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
