/*
 * Reads the side file's JSON on demand and sorts the outcome into data, a condition and a fault
 * text. A state built from bytes holds them in pending_ until an accessor calls Read, which passes
 * them through ReadDocument and, for a supported format, ReadMembers. Both answer with one
 * Reading, so a refused file yields no partial data. Read then moves that Reading into the mutable
 * fields and drops the bytes, so later calls return at once.
 */
#include "side_state.h"

#include "file_error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

using nlohmann::json;

namespace {

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
// Deeper than any feature's data; a file nested further is damaged rather
// than a reason to run out of stack.
constexpr int DeepestNesting = 64;

// Each feature's member is an object.
constexpr std::array<std::string_view, 4> FeatureMembers { "budgets", "income", "fixed_costs", "statements" };

struct Reading {
    SideData data;
    SideCondition condition = SideCondition::Usable;
    std::string fault;
};

Reading Damaged(std::string fault)
{
    return { {}, SideCondition::Damaged, std::move(fault) };
}

std::string Quoted(std::string_view member)
{
    return "「" + std::string(member) + "」";
}

// The nesting of objects and arrays, outside strings, never deeper than
// DeepestNesting.
bool NestedTooDeep(std::string_view bytes)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            // The character after a backslash is skipped, so in "a\"[" the inner quote does not
            // end the string and the bracket is not counted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // 64 open levels pass; the 65th opener ends the scan.
            if (++depth > DeepestNesting) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            // Unmatched closers can take depth below zero; the parser rejects such text at the
            // first of them.
            --depth;
        }
    }
    return false;
}

std::optional<std::int64_t> IntegerOf(const json& value)
{
    // is_number_integer is true for unsigned values as well, so these are tested first:
    // 9223372036854775808 gives nullopt instead of wrapping to a negative number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    // Numbers written with a fraction end here too, even 1.0.
    return std::nullopt;
}

Reading ReadMembers(const json& document)
{
    Reading reading;
    for (const auto& [name, value] : document.items()) {
        if (name == SideFormatMember) {
            continue;
        }
        if (name == SideYearMember) {
            const auto year = IntegerOf(value);
            if (!year || *year < FirstYear || *year > LastYear) {
                return Damaged(Quoted(SideYearMember) + "は 1 から 9999 までの整数でなければなりません。");
            }
            reading.data.Year = static_cast<int>(*year);
            continue;
        }
        // Only the known names must hold objects; an unknown member may hold a value of any kind.
        if (std::ranges::find(FeatureMembers, name) != FeatureMembers.end() && !value.is_object()) {
            return Damaged(Quoted(name) + "がオブジェクトではありません。");
        }
        reading.data.Members.emplace(name, value.dump());
    }
    return reading;
}

Reading ReadDocument(std::string_view bytes)
{
    // Must come before the parse, so that no deeply nested document is ever built.
    if (NestedTooDeep(bytes)) {
        return Damaged("入れ子が深すぎます。");
    }
    json document;
    try {
        document = json::parse(bytes);
    } catch (const json::parse_error& error) {
        return Damaged("JSON として読めません（" + std::to_string(error.byte) + "バイト目）。");
    } catch (const json::out_of_range&) {
        // A number such as 1e999, too large for a double, raises this instead of parse_error.
        return Damaged("数の値が大きすぎます。");
    }
    if (!document.is_object()) {
        return Damaged("いちばん外側がオブジェクトではありません。");
    }
    const auto format = document.find(SideFormatMember);
    const auto number = format == document.end() ? std::nullopt : IntegerOf(*format);
    if (!number) {
        return Damaged(Quoted(SideFormatMember) + "がないか、整数ではありません。");
    }
    if (*number < 1) {
        return Damaged(Quoted(SideFormatMember) + "の値 " + std::to_string(*number) + " は使えません。");
    }
    // Decided before the members are looked at: format 2 with a year of 0 counts as newer, not as
    // damaged.
    if (*number > SideFormat) {
        return { {}, SideCondition::NewerFormat, {} };
    }
    return ReadMembers(document);
}

} // namespace

SideState::SideState(SideData data)
    : data_(std::move(data))
{
}

SideState SideState::Kept(std::string bytes, std::string fileName)
{
    SideState kept;
    kept.pending_ = KeptBytes { std::move(bytes), std::move(fileName) };
    return kept;
}

// The fault is kept as given, without ReadFailure around it; with no bytes pending, Read leaves it
// alone.
SideState SideState::Unreadable(std::string fault)
{
    SideState unreadable;
    unreadable.condition_ = SideCondition::Damaged;
    unreadable.fault_ = std::move(fault);
    return unreadable;
}

void SideState::Read() const
{
    if (!pending_) {
        return;
    }
    Reading reading = ReadDocument(pending_->bytes);
    data_ = std::move(reading.data);
    condition_ = reading.condition;
    // The file name comes from pending_, so the reset has to stay last.
    fault_ = reading.fault.empty() ? std::string() : ReadFailure(pending_->fileName, reading.fault).message;
    pending_.reset();
}

const SideData& SideState::Data() const
{
    Read();
    return data_;
}

// Reads first, or a later Read would replace the caller's changes with the file's data.
SideData& SideState::Edit()
{
    Read();
    return data_;
}

SideCondition SideState::Condition() const
{
    Read();
    return condition_;
}

const std::string& SideState::Fault() const
{
    Read();
    return fault_;
}

// Reads first for the same reason as Edit: bytes still pending would later overwrite the condition
// set here. The data itself stays.
void SideState::Written()
{
    Read();
    condition_ = SideCondition::Usable;
    fault_.clear();
}
