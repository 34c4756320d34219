// The startup file "M_sys" in the working folder: whether a ledger is opened
// at start, which one, and where the main window stood, in twips.
#pragma once

#include "file_error.h"
#include "file_ops.h"
#include "ledger.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

inline constexpr const char* StartupFileName = "M_sys";

struct StartupRecord {
    Byte AutoLoad = 0;
    std::string LoadName;
    bool HasPosition = false; // false when either edge does not fit 16 bits
    Integer SavedLeft = 0;
    Integer SavedTop = 0;
};

// A missing or unreadable file is an error; the caller starts as if the
// file held flag 0 and no name, with the window at its designed place.
std::expected<StartupRecord, FileError> ReadStartupFile(const std::filesystem::path& folder);

// The name is written as it is, an empty one included: it is data here, and
// it is checked where a ledger is read under it.
std::expected<void, FileError> WriteStartupFile(
    const std::filesystem::path& folder, Byte flag, const std::string& name, double left, double top);
std::expected<void, FileError> WriteStartupFile(
    const std::filesystem::path& folder, Byte flag, const std::string& name, double left, double top, FileOps& ops);

std::expected<std::string, FileError> EncodeStartupRecord(Byte flag, const std::string& name, double left, double top);
std::expected<StartupRecord, FileError> DecodeStartupRecord(std::string_view bytes);
