// The side file, the ledger name followed by "_M.json": what the ledger's
// two files cannot hold, as UTF-8 JSON (no byte-order mark, LF line ends,
// pretty-printed with sorted keys) with the members "format", "year" and one
// object per feature. A ledger without one is normal: no side file is
// written until a feature stores something. Only its bytes are made and read
// here; the disk is the ledger's files' own business (ledger_files.h).
#pragma once

#include "clock.h"
#include "file_error.h"
#include "ledger.h"

#include <expected>
#include <string>
#include <string_view>

// The file's name for a ledger name.
std::string SideFileName(const std::string& name);
// The name a damaged side file is kept under in the backup folder before a
// save replaces it.
std::string DamagedSideFileName(const std::string& name, const LocalTime& at);

// The file's bytes for the ledger's side data.
std::expected<std::string, FileError> EncodeSideFile(const Ledger& ledger, std::string_view fileName);

// Keeps the bytes in scratch.Side, to be read as JSON on first use. A
// damaged file or one of a newer format is no failure: the ledger opens
// without its side data, and the side's condition and fault say why.
void KeepSideFile(Ledger& scratch, std::string_view bytes, std::string_view fileName);

// The side file as a load finds it not there (why is null: normal) or not
// readable at all (why says what the reader said).
void SideFileUnread(Ledger& scratch, const FileError* why);

// Whether the features may store into the side file now; when not, the note
// that the commands which would write it show, naming the file.
std::expected<void, std::string> SideFileWritable(const Ledger& ledger);

// What the window says once when it opens a ledger whose side file is not
// used, naming the file and what is wrong; nothing for a usable one.
std::string SideFileNotice(const Ledger& ledger);
