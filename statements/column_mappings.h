// The column mappings the user chose for files of no known layout, kept in
// the side file under the line each file's header reads, so that the next
// download from the same bank is read without asking, this year and, since
// the mappings are carried over, the next.
#pragma once

#include "ledger.h"
#include "statement.h"
#include "statement_layouts.h"

#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The ledger's mappings by their header line; one stored unreadably is left
// out.
std::map<std::string, ColumnMapping> ColumnMappingsOf(const Ledger& ledger);

// Keeps the mapping under header, replacing one kept there before, and marks
// the side data changed. A mapping without a header line (nothing skipped)
// could never be found again and is refused, as is a faulty one.
std::expected<void, std::string> RememberColumnMapping(
    Ledger& ledger, const std::string& header, const ColumnMapping& mapping);

// The kept mapping whose header line the file has where that mapping expects
// it; nothing when none fits.
std::optional<ColumnMapping> ColumnMappingFor(const Ledger& ledger, std::string_view bytes);

// The statement in a file: by its known layout, else by the kept mapping its
// header fits; a file that neither reads says it has no known layout.
std::expected<Statement, StatementError> ReadStatementOf(const Ledger& ledger, std::string_view bytes);
