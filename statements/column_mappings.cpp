/*
 * Turns column mappings into JSON and back, and uses the kept ones to read statement files. Encode
 * and Decode are a pair sharing the same key names, so a key changed in one must change in the
 * other. RememberColumnMapping writes through Encode. ReadStatementOf goes through
 * ColumnMappingFor and ColumnMappingsOf to Decode when the known layouts fail. MappingFault is
 * asked both before storing and after decoding, so a faulty mapping neither gets in nor comes out.
 */
#include "column_mappings.h"

#include "side_members.h"

#include <array>

using nlohmann::json;

namespace {

// The side data nests as "statements", then "layouts", then one object per header line.
const std::string Member = "statements";
const std::string Part = "layouts";

// Read in both directions, so each form and each name may stand here once. The first entry is also
// the name given to a form missing from the table.
constexpr std::array<std::pair<DateForm, const char*>, 4> DateForms { {
    { DateForm::Slashed, "slashed" },
    { DateForm::Compact, "compact" },
    { DateForm::Dashed, "dashed" },
    { DateForm::Japanese, "japanese" },
} };

const char* DateFormName(DateForm form)
{
    for (const auto& [value, name] : DateForms) {
        if (value == form) {
            return name;
        }
    }
    return DateForms[0].second;
}

std::optional<DateForm> DateFormNamed(const std::string& text)
{
    for (const auto& [value, name] : DateForms) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Writes either "amount" or the pair "spending" and "income": an amountColumn of 0 or more picks
// the single column, a negative one the pair. An unset encoding gets no key, and Decode leaves it
// unset again.
json Encode(const ColumnMapping& mapping)
{
    json value { { "separator", std::string(1, mapping.separator) }, { "skip", mapping.skipLines },
        { "date", mapping.dateColumn }, { "date_form", DateFormName(mapping.dateForm) },
        { "store", mapping.storeColumn } };
    if (mapping.encoding) {
        value["encoding"] = *mapping.encoding == StatementEncoding::Cp932 ? "cp932" : "utf8";
    }
    if (mapping.amountColumn >= 0) {
        value["amount"] = mapping.amountColumn;
    } else {
        value["spending"] = mapping.spendingColumn;
        value["income"] = mapping.incomeColumn;
    }
    return value;
}

// An absent key or a value that is no integer gives -1, which Encode takes for "no amount column".
int Column(const json& value, const char* name)
{
    const auto found = value.find(name);
    return found != value.end() && found->is_number_integer() ? found->get<int>() : -1;
}

std::optional<ColumnMapping> Decode(const json& value)
{
    if (!value.is_object()) {
        return std::nullopt;
    }
    ColumnMapping mapping;
    const std::string encoding = value.value("encoding", std::string());
    if (!encoding.empty()) {
        mapping.encoding = encoding == "cp932" ? StatementEncoding::Cp932 : StatementEncoding::Utf8;
    }
    const std::string separator = value.value("separator", std::string(","));
    // A missing "date_form" reads as empty text, which names no form, so the mapping is dropped. A
    // missing separator, by contrast, means a comma.
    const auto form = DateFormNamed(value.value("date_form", std::string()));
    if (separator.size() != 1 || !form) {
        return std::nullopt;
    }
    mapping.separator = separator[0];
    mapping.skipLines = Column(value, "skip");
    mapping.dateColumn = Column(value, "date");
    mapping.dateForm = *form;
    mapping.storeColumn = Column(value, "store");
    mapping.amountColumn = Column(value, "amount");
    mapping.spendingColumn = Column(value, "spending");
    mapping.incomeColumn = Column(value, "income");
    if (MappingFault(mapping)) {
        return std::nullopt;
    }
    return mapping;
}

} // namespace

std::map<std::string, ColumnMapping> ColumnMappingsOf(const Ledger& ledger)
{
    const json member = SideMember(ledger.Side, Member);
    std::map<std::string, ColumnMapping> mappings;
    // The member is const here, and operator[] on a const json must not be given a missing key, so
    // contains comes first.
    if (!member.is_object() || !member.contains(Part) || !member[Part].is_object()) {
        return mappings;
    }
    for (const auto& [header, value] : member[Part].items()) {
        if (auto mapping = Decode(value); mapping && !header.empty()) {
            mappings.emplace(header, *mapping);
        }
    }
    return mappings;
}

std::expected<void, std::string> RememberColumnMapping(
    Ledger& ledger, const std::string& header, const ColumnMapping& mapping)
{
    if (const auto fault = MappingFault(mapping)) {
        return std::unexpected(*fault);
    }
    if (header.empty()) {
        return std::unexpected(std::string("見出しの行がないため、列の選び方を覚えられません。"));
    }
    // The whole member is read, changed and stored back, which keeps the mappings of other
    // headers.
    json member = SideMember(ledger.Side, Member);
    if (!member.is_object()) {
        member = json::object();
    }
    if (!member.contains(Part) || !member[Part].is_object()) {
        member[Part] = json::object();
    }
    member[Part][header] = Encode(mapping);
    return StoreSideMember(ledger, Member, member);
}

std::optional<ColumnMapping> ColumnMappingFor(const Ledger& ledger, std::string_view bytes)
{
    // The map is sorted by header, so when several mappings fit, the first in that order wins.
    for (const auto& [header, mapping] : ColumnMappingsOf(ledger)) {
        if (const auto line = MappingHeader(bytes, mapping); line && *line == header) {
            return mapping;
        }
    }
    return std::nullopt;
}

std::expected<Statement, StatementError> ReadStatementOf(const Ledger& ledger, std::string_view bytes)
{
    auto statement = ReadStatement(bytes);
    // Only an unknown layout goes on to the kept mappings; any other error is returned as it is.
    if (statement || statement.error().kind != StatementError::Kind::UnknownLayout) {
        return statement;
    }
    if (const auto mapping = ColumnMappingFor(ledger, bytes)) {
        return ReadMappedStatement(bytes, *mapping);
    }
    return statement;
}
