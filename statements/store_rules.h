// Rules that give a statement row its item by the name of the store. The
// first rule that matches wins. Names are compared folded, so that a card
// that writes ﾓｸﾚﾝ and a bank that writes モクレン, or ＭＯＫＵＲＥＮ and
// mokuren, reach the same rule, and the prefix a card puts before a store
// (ＶＩＳＡ国内利用　VS ) does not count.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RuleMatch {
    Contains, // the folded store name holds the folded text
    Pattern, // a regular expression, matched against the folded store name
};

struct StoreRule {
    RuleMatch match = RuleMatch::Contains;
    std::string text;
    std::string item; // the item's name
};

// Full-width letters and digits as half-width, half-width katakana as
// full-width, capitals as small letters, a card's use prefix dropped and
// runs of spaces as one.
std::string FoldStoreName(std::string_view store);

// Why a rule cannot be kept: an empty text, or a pattern that does not
// compile. Nothing for a sound rule.
std::optional<std::string> RuleFault(const StoreRule& rule);

// The rule the user makes by choosing an item for a store: it goes first,
// so that it wins over the rules that gave the row another item, and takes
// the place of an earlier rule for the same store.
void LearnRule(std::vector<StoreRule>& rules, std::string_view store, std::string_view item);

// The rules ready to match. A pattern runs with a bound on its work; one that
// reaches the bound counts as no match and is remembered, so that the user
// can be told which rule to mend.
class StoreRules {
public:
    explicit StoreRules(std::vector<StoreRule> rules);
    ~StoreRules();
    StoreRules(const StoreRules&) = delete;
    StoreRules& operator=(const StoreRules&) = delete;

    // The index of the first rule matching the store name as the file gives it.
    std::optional<std::size_t> FirstMatch(std::string_view store);
    // The same for a name FoldStoreName has folded already.
    std::optional<std::size_t> FirstMatchFolded(const std::string& folded);
    const std::vector<StoreRule>& Rules() const;
    // The rules that reached the bound, each once, in rule order.
    std::vector<std::size_t> OverLimit() const;

private:
    struct Compiled;
    std::vector<StoreRule> rules_;
    std::vector<std::unique_ptr<Compiled>> compiled_; // null for a Contains rule
    std::vector<std::string> folded_; // the folded text of a Contains rule
};
