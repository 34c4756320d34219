// The one way both files of a ledger, the day data file and the settings
// file, come from the disk into the model: the name check, the file's stamp,
// the text the reader takes and the messages naming the file are done here,
// and each file module only says which items, in which order. Both are saved
// by SaveLedgerFiles (ledger_save.h).
#pragma once

#include "file_error.h"
#include "file_stamp.h"
#include "file_text.h"
#include "ledger_name.h"
#include "stored_file.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Reads the text of a file's bytes with read, which stores what it read
// into the model only once the whole file was read, and otherwise gives the
// reason. coding, when given, learns what a read file was written in.
template <typename T, typename Read>
std::expected<T, FileError> DecodeLedgerFile(
    std::string_view bytes, std::string_view fileName, FileCoding* coding, Read read)
{
    auto text = FileText::Of(bytes);
    if (!text) {
        return std::unexpected(ReadFailure(fileName, text.error()));
    }
    std::expected<T, std::string> result = read(*text);
    if (!result) {
        return std::unexpected(ReadFailure(fileName, result.error()));
    }
    if (coding != nullptr) {
        *coding = text->Coding();
    }
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return std::move(*result);
    }
}

// Reads fileName, the file of the ledger loadName, from folder and hands its
// bytes to decode; stamp takes the file's stamp only when decode took the
// file. A name that would reach outside the folder is refused unread.
template <typename T, typename Decode>
std::expected<T, FileError> ReadLedgerFile(const std::filesystem::path& folder, const std::string& loadName,
    const std::string& fileName, FileStamp& stamp, Decode decode)
{
    if (auto name = CheckLedgerName(loadName); !name) {
        return std::unexpected(ReadFailure(fileName, name.error().message));
    }
    FileStamp read;
    auto bytes = LoadFile(folder, fileName, read);
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    std::expected<T, FileError> decoded = decode(std::string_view(*bytes));
    if (decoded) {
        stamp = std::move(read);
    }
    return decoded;
}
