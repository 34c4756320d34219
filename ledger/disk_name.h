// A ledger's files under the names the program knows them by. A ledger
// unpacked from a Windows archive keeps its file names in code page 932
// bytes, and one copied from a Windows machine or a memory stick may carry
// its names in other letter cases (KAKEI.EKB, KAKEI_L), as Windows does not
// tell names apart by case; the program shows and opens it under the decoded
// name, and saves back into those same files rather than beside them under
// a new pair.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Whether anything is at path, a dangling link included: the name is taken.
bool AnythingAt(const std::filesystem::path& path);

// The text with the letters A to Z made small, as Windows compares names.
std::string AsciiLowered(std::string_view text);

// The name folder/fileName has on disk: fileName itself when such a file
// exists; else its code page 932 bytes when a file has them; else the name
// of a file whose name (decoded) differs from fileName only in the case of
// letters A to Z, the one with the fewest such letters where there are
// several (KAKEI.ekb is KAKEI.EKB beside kakei.ekb); else fileName itself.
std::string DiskFileName(const std::filesystem::path& folder, const std::string& fileName);
// The same name when something is there under it; else nothing.
std::optional<std::string> FoundDiskFileName(const std::filesystem::path& folder, const std::string& fileName);

// The ledgers of folder: the names of its regular files ending in ".ekb" in
// any letter case (hidden ones left out), extension included, decoded from code page 932
// where a name is no UTF-8, sorted, each once. A name that is neither is
// left out: it could not be opened by its shown name.
std::vector<std::string> LedgerFileNames(const std::filesystem::path& folder);
