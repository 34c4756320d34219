/*
 * Folds store names to one comparable form and finds the first rule whose text or pattern fits.
 * The constructor prepares the rules once, in vectors that run parallel to rules_, so that an
 * index means the same rule in all of them. FirstMatch folds the name and leaves the search to
 * FirstMatchFolded. A pattern stopped by a limit leaves a mark in its compiled form, and OverLimit
 * gathers those marks, so it is asked after the matching.
 */
#include "store_rules.h"

#include "memo_search.h"

// Has to stand before the include: it makes the plain pcre2_ names mean the 8-bit library, which
// fits UTF-8 in a std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>

namespace {

// Enough for any pattern a household writes over a store's name; a pattern
// that needs more backtracks without end.
constexpr std::uint32_t MatchLimit = 100000;
constexpr std::uint32_t HeapLimitKiB = 4096;

constexpr std::array<std::string_view, 2> UseWords { "国内利用", "海外利用" };

bool IsSmallLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

std::size_t LettersAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && IsSmallLetter(text[end]))
        ++end;
    return end - at;
}

// "visa国内利用 vs ": a brand, where it was used, and the brand's short form.
std::string_view WithoutUsePrefix(std::string_view folded)
{
    std::size_t at = LettersAt(folded, 0);
    if (at == 0)
        return folded;
    const auto word
        = std::ranges::find_if(UseWords, [&](std::string_view w) { return folded.substr(at).starts_with(w); });
    if (word == UseWords.end())
        return folded;
    at += word->size();
    if (at >= folded.size() || folded[at] != ' ')
        return folded;
    const std::size_t brand = LettersAt(folded, at + 1);
    if (brand == 0 || at + 1 + brand >= folded.size() || folded[at + 1 + brand] != ' ')
        return folded;
    // In "visa国内利用 vs モクレン" the brand takes 4 bytes and the word 12, so at is 16, the first space.
    // The short form is 2 letters, and the store starts at 16 + 2 + 2 = 20. The checks above
    // return the name whole as soon as one part is missing.
    return folded.substr(at + 2 + brand);
}

// Runs of spaces and tabs as one space, none at either end, in place: a
// character is only ever moved towards the front.
void MakeOneSpaced(std::string& text)
{
    std::size_t kept = 0;
    for (const char c : text) {
        const char d = c == '\t' ? ' ' : c;
        if (d == ' ' && (kept == 0 || text[kept - 1] == ' '))
            continue;
        text[kept++] = d;
    }
    // The loop never keeps two spaces in a row, so at most one can be left at the end: " a \t b "
    // has become "a b " here.
    if (kept > 0 && text[kept - 1] == ' ')
        --kept;
    text.resize(kept);
}

// The engine tells where a pattern went wrong in bytes; the user counts
// characters, and a Japanese character is three bytes.
std::size_t CharactersBefore(std::string_view text, std::size_t offset)
{
    std::size_t characters = 0;
    // Only bytes that begin a character are counted. An offset of 6, after two Japanese
    // characters, gives 2, and RuleFault names character 3.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return characters;
}

std::string CompileError(int code)
{
    std::array<PCRE2_UCHAR, 256> message {};
    pcre2_get_error_message(code, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

} // namespace

// Owns the PCRE2 objects of one pattern. When the pattern does not compile, all three pointers
// stay null: Matches then answers false, and the free functions accept null.
struct StoreRules::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    // Set when a match reaches a bound and never cleared, so it covers all names tried since
    // construction.
    bool overLimit = false;

    explicit Compiled(const std::string& pattern)
    {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
            PCRE2_UTF | PCRE2_CASELESS | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
        if (code == nullptr)
            return;
        data = pcre2_match_data_create_from_pattern(code, nullptr);
        context = pcre2_match_context_create(nullptr);
        pcre2_set_match_limit(context, MatchLimit);
        pcre2_set_heap_limit(context, HeapLimitKiB);
    }

    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
        pcre2_code_free(code);
    }

    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;

    bool Matches(const std::string& folded)
    {
        if (code == nullptr)
            return false;
        const int result
            = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(folded.data()), folded.size(), 0, 0, data, context);
        if (result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_HEAPLIMIT || result == PCRE2_ERROR_DEPTHLIMIT)
            overLimit = true;
        // No match and all errors are negative, so a pattern that was cut off simply lets the next
        // rule have its turn.
        return result >= 0;
    }
};

std::string FoldStoreName(std::string_view store)
{
    std::string folded = FoldForSearch(store);
    MakeOneSpaced(folded);
    // WithoutUsePrefix returns a tail of the string, so the difference in size is the number of
    // bytes to cut. It knows only small letters and single spaces, which is why folding and
    // spacing come first.
    folded.erase(0, folded.size() - WithoutUsePrefix(folded).size());
    return folded;
}

std::optional<std::string> RuleFault(const StoreRule& rule)
{
    if (rule.text.empty())
        return "店名の条件が空です。";
    if (rule.match == RuleMatch::Contains)
        return std::nullopt;
    int error = 0;
    PCRE2_SIZE offset = 0;
    // The options have to stay the same as in Compiled, or a pattern accepted here could fail to
    // compile there.
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(rule.text.data()), rule.text.size(),
        PCRE2_UTF | PCRE2_CASELESS | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
    if (code != nullptr) {
        pcre2_code_free(code);
        return std::nullopt;
    }
    return "正規表現の " + std::to_string(CharactersBefore(rule.text, offset) + 1) + " 文字目が正しくありません（"
        + CompileError(error) + "）。";
}

void LearnRule(std::vector<StoreRule>& rules, std::string_view store, std::string_view item)
{
    const std::string folded = FoldStoreName(store);
    // Pattern rules stay even when they fit the store; the new rule wins by standing in front of
    // them.
    std::erase_if(rules, [&](const StoreRule& r) { return r.match == RuleMatch::Contains && r.text == folded; });
    rules.insert(rules.begin(), StoreRule { RuleMatch::Contains, folded, std::string { item } });
}

StoreRules::StoreRules(std::vector<StoreRule> rules)
    : rules_(std::move(rules))
{
    for (const StoreRule& rule : rules_) {
        const bool pattern = rule.match == RuleMatch::Pattern;
        compiled_.push_back(pattern ? std::make_unique<Compiled>(rule.text) : nullptr);
        folded_.push_back(pattern ? std::string {} : FoldStoreName(rule.text));
    }
}

// Defined here because destroying the unique_ptrs needs the complete type Compiled, which the
// header only declares.
StoreRules::~StoreRules() = default;

std::optional<std::size_t> StoreRules::FirstMatch(std::string_view store)
{
    return FirstMatchFolded(FoldStoreName(store));
}

std::optional<std::size_t> StoreRules::FirstMatchFolded(const std::string& folded)
{
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        // An empty text would be found in every name, so a Contains rule that folds to nothing is
        // made to match none.
        const bool matches = compiled_[i] ? compiled_[i]->Matches(folded)
                                          : !folded_[i].empty() && folded.find(folded_[i]) != std::string::npos;
        if (matches)
            return i;
    }
    return std::nullopt;
}

const std::vector<StoreRule>& StoreRules::Rules() const
{
    return rules_;
}

std::vector<std::size_t> StoreRules::OverLimit() const
{
    std::vector<std::size_t> over;
    for (std::size_t i = 0; i < compiled_.size(); ++i) {
        if (compiled_[i] && compiled_[i]->overLimit)
            over.push_back(i);
    }
    return over;
}
