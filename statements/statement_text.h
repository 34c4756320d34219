// The text of a statement file. Card companies and banks give UTF-8, with or
// without a byte-order mark, or the Japanese code page 932; which one is
// found from the bytes, never asked. Some files write a no-break space for a
// space; it is read as a plain space in either encoding.
#pragma once

#include "statement.h"

#include <expected>
#include <string>
#include <string_view>

enum class StatementEncoding { Utf8, Cp932 };

struct StatementText {
    StatementEncoding encoding = StatementEncoding::Utf8;
    std::string utf8;
};

// A file with a byte-order mark must be UTF-8 throughout; one without is
// UTF-8 when all of it is, else code page 932. A byte that is neither is
// refused, naming its line.
std::expected<StatementText, StatementError> DecodeStatement(std::string_view bytes);

// The same for an encoding the user chose.
std::expected<StatementText, StatementError> DecodeStatementAs(std::string_view bytes, StatementEncoding encoding);
