// The one way the bytes of a ledger's file become the model: the text the
// reader takes and the messages naming the file are done here, and each file
// module only says which items, in which order. Reading the bytes from the
// disk is the ledger's files' own step (ledger_load.h).
#pragma once

#include "file_error.h"
#include "file_text.h"

#include <expected>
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
