// A ledger's files under the names the program knows them by. A ledger
// unpacked from a Windows archive keeps its file names in code page 932
// bytes; the program shows and opens it under the decoded name, and saves
// back into those same files rather than beside them under a new pair.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Whether anything is at path, a dangling link included: the name is taken.
bool AnythingAt(const std::filesystem::path& path);

// The name folder/fileName has on disk: fileName itself when such a file
// exists or when no file by its code page 932 bytes does, else those bytes.
std::string DiskFileName(const std::filesystem::path& folder, const std::string& fileName);

// The ledgers of folder: the names of its regular files ending in ".ekb"
// (hidden ones left out), extension included, decoded from code page 932
// where a name is no UTF-8, sorted, each once. A name that is neither is
// left out: it could not be opened by its shown name.
std::vector<std::string> LedgerFileNames(const std::filesystem::path& folder);
