#include "import_plan.h"

#include "entry_row.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

using namespace std::chrono;

namespace {

constexpr std::size_t IsoDateLength = 10;

// Writes YYYY-MM-DD at out and gives where it ends.
char* WriteIsoDate(year_month_day date, char* out)
{
    const auto y = static_cast<unsigned>(static_cast<int>(date.year()));
    const unsigned m { date.month() };
    const unsigned d { date.day() };
    const auto digit = [](unsigned n) { return static_cast<char>('0' + n % 10); };
    out[0] = digit(y / 1000);
    out[1] = digit(y / 100);
    out[2] = digit(y / 10);
    out[3] = digit(y);
    out[4] = '-';
    out[5] = digit(m / 10);
    out[6] = digit(m);
    out[7] = '-';
    out[8] = digit(d / 10);
    out[9] = digit(d);
    return out + IsoDateLength;
}

std::string IsoDate(year_month_day date)
{
    std::string text(IsoDateLength, '\0');
    WriteIsoDate(date, text.data());
    return text;
}

int Month(year_month_day date)
{
    return static_cast<int>(unsigned { date.month() });
}

int Day(year_month_day date)
{
    return static_cast<int>(unsigned { date.day() });
}

// The import record looked up by key and by the entry each row wrote, so that
// planning a year of rows against a year's record stays linear.
class RecordIndex {
public:
    // The record outlives the index; its keys are looked up where they stand.
    explicit RecordIndex(const std::vector<ImportedRow>& record)
        : record_(record)
    {
        keys_.reserve(record.size());
        for (const ImportedRow& r : record)
            keys_.insert(r.key);
    }

    bool Holds(const std::string& key) const
    {
        return !keys_.empty() && keys_.contains(key);
    }

    // Made on the first question: most imports meet no entry like a row.
    int EntriesLike(year_month_day date, const std::string& item, long long amount) const
    {
        if (!entries_) {
            entries_.emplace();
            for (const ImportedRow& r : record_)
                ++(*entries_)[Entry(r.date, r.item, r.amount)];
        }
        const auto found = entries_->find(Entry(date, item, amount));
        return found == entries_->end() ? 0 : found->second;
    }

private:
    static std::string Entry(year_month_day date, const std::string& item, long long amount)
    {
        return IsoDate(date) + "\t" + item + "\t" + std::to_string(amount);
    }

    const std::vector<ImportedRow>& record_;
    std::unordered_set<std::string_view> keys_;
    mutable std::optional<std::unordered_map<std::string, int>> entries_;
};

// The first row of the day with this item and amount, when there are more of
// them than the import record put there.
int UnrecordedLikeEntry(
    const Ledger& ledger, const StatementRow& row, Byte item, const std::string& itemName, const RecordIndex& record)
{
    const auto& items = ledger.EntryItem[Month(row.date)][Day(row.date)];
    const auto& amounts = ledger.EntryAmount[Month(row.date)][Day(row.date)];
    const Single amount = static_cast<Single>(row.amount);
    int first = 0;
    int like = 0;
    for (int r = 1; r < RowSlots; ++r) {
        if (items[r] == item && amounts[r] == amount) {
            first = first == 0 ? r : first;
            ++like;
        }
    }
    return like > 0 && like > record.EntriesLike(row.date, itemName, row.amount) ? first : 0;
}

RowPlan PlanIndexed(const StatementRow& row, std::string key, std::string item, std::optional<Byte> code,
    const Ledger& ledger, int year, const RecordIndex& record)
{
    RowPlan plan { RowState::Add, std::move(key), std::move(item), 0 };
    if (static_cast<int>(row.date.year()) != year)
        plan.state = RowState::OtherYear;
    else if (record.Holds(plan.key))
        plan.state = RowState::Imported;
    else if (row.income)
        plan.state = RowState::Income;
    else if (!code)
        plan.state = RowState::NoItem;
    else if ((plan.duplicateRow = UnrecordedLikeEntry(ledger, row, *code, plan.item, record)) != 0)
        plan.state = RowState::SuspectedDuplicate;
    return plan;
}

// A store's folded name and, once looked for, the first rule matching it.
// Stores whose names fold alike share one folded name, so that two rows name
// one store exactly when they point to one string.
struct StoreFacts {
    const std::string* folded = nullptr;
    bool ruled = false;
    std::optional<std::size_t> rule;
};

// Each store's facts, made once: a statement names the same few hundred
// stores again and again. The statement outlives the table, whose keys are
// its store names where they stand.
class StoreTable {
public:
    StoreFacts& Of(std::string_view store)
    {
        auto [at, added] = stores_.try_emplace(store);
        if (added)
            at->second.folded = &*folded_.insert(FoldStoreName(store)).first;
        return at->second;
    }

private:
    std::unordered_map<std::string_view, StoreFacts> stores_;
    std::unordered_set<std::string> folded_;
};

// Each row's store, looked up once per row.
std::vector<StoreFacts*> StoresOf(const Statement& statement, StoreTable& table)
{
    std::vector<StoreFacts*> stores;
    stores.reserve(statement.rows.size());
    for (const StatementRow& row : statement.rows)
        stores.push_back(&table.Of(row.store));
    return stores;
}

// What makes two rows without an id equal: their date, folded store, side
// and amount.
struct LikeRow {
    int date;
    const std::string* store;
    bool income;
    long long amount;
    bool operator==(const LikeRow&) const = default;
};

// The parts mixed so that the low bits, which pick a slot, depend on all.
std::size_t HashOf(const LikeRow& like)
{
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(like.store);
    for (const long long part : { static_cast<long long>(like.date), like.amount, like.income ? 1LL : 0LL }) {
        hash = (hash ^ static_cast<std::uint64_t>(part)) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 29;
    }
    return static_cast<std::size_t>(hash);
}

int DateNumber(year_month_day date)
{
    return static_cast<int>(date.year()) * 10000 + Month(date) * 100 + Day(date);
}

// How many equal rows came so far, counted in one small block of slots found
// by open addressing, so that a year of rows costs no node and no pointer
// chase of its own. A slot holds the first of the equal rows by its index.
class LikeRowCounts {
public:
    // The statement and its rows' stores outlive the counts.
    LikeRowCounts(const Statement& statement, const std::vector<StoreFacts*>& stores)
        : statement_(statement)
        , stores_(stores)
        , slots_(std::bit_ceil(statement.rows.size() * 2 + 1))
    {
    }

    // Counts row i and gives its count among the rows equal to it.
    int Next(std::size_t i)
    {
        const LikeRow like = Like(i);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = HashOf(like) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.count == 0)
                slot.first = static_cast<std::uint32_t>(i);
            else if (!(Like(slot.first) == like))
                continue;
            return ++slot.count;
        }
    }

private:
    struct Slot {
        std::uint32_t first = 0;
        int count = 0;
    };

    LikeRow Like(std::size_t i) const
    {
        const StatementRow& row = statement_.rows[i];
        return { DateNumber(row.date), stores_[i]->folded, row.income, row.amount };
    }

    const Statement& statement_;
    const std::vector<StoreFacts*>& stores_;
    std::vector<Slot> slots_;
};

// The key of a row without an id, written into its string in one go.
std::string CountedKey(std::string_view layout, const StatementRow& row, std::string_view folded, int count)
{
    // The date, the amount, the count and the tabs between them.
    constexpr std::size_t MostOfTheRest = 64;
    std::string key;
    key.resize_and_overwrite(layout.size() + folded.size() + MostOfTheRest, [&](char* out, std::size_t size) {
        char* at = out + layout.copy(out, layout.size());
        *at++ = '\t';
        at = WriteIsoDate(row.date, at);
        *at++ = '\t';
        at += folded.copy(at, folded.size());
        *at++ = '\t';
        if (row.income)
            *at++ = '+';
        at = std::to_chars(at, out + size, row.amount).ptr;
        *at++ = '\t';
        at = std::to_chars(at, out + size, count).ptr;
        return static_cast<std::size_t>(at - out);
    });
    return key;
}

// Each row's key, asked for in file order, so that no list of a year's keys
// is made beside the plans that take them.
class RowKeys {
public:
    // The statement and its rows' stores outlive the keys.
    RowKeys(const Statement& statement, const std::vector<StoreFacts*>& stores)
        : statement_(statement)
        , stores_(stores)
        , layout_(LayoutKeyName(statement.layout))
        , seen_(statement, stores)
    {
    }

    std::string Of(std::size_t i)
    {
        const StatementRow& row = statement_.rows[i];
        if (!row.rowId.empty())
            return std::string { layout_ } + "\tid\t" + row.rowId;
        return CountedKey(layout_, row, *stores_[i]->folded, seen_.Next(i));
    }

private:
    const Statement& statement_;
    const std::vector<StoreFacts*>& stores_;
    std::string_view layout_;
    LikeRowCounts seen_;
};

bool OnAShownDay(const Ledger& ledger, int year, year_month_day date)
{
    return static_cast<int>(date.year()) == year && Day(date) <= MonthLength(ledger, Month(date));
}

} // namespace

std::string_view StateWord(RowState state)
{
    switch (state) {
    case RowState::Add:
        return "追加";
    case RowState::Imported:
        return "取り込み済み";
    case RowState::SuspectedDuplicate:
        return "重複の疑い";
    case RowState::Income:
        return "入金";
    case RowState::OtherYear:
        return "別の年";
    case RowState::NoItem:
        return "項目なし";
    }
    return "";
}

std::string_view LayoutKeyName(Layout layout)
{
    switch (layout) {
    case Layout::RakutenCard:
        return "rakuten";
    case Layout::SmbcCard:
        return "smbc";
    case Layout::ViewCard:
        return "view";
    case Layout::PayPayCard:
        return "paypay";
    case Layout::MufgBank:
        return "mufg";
    case Layout::SbiNetBank:
        return "sbi";
    case Layout::JapanPostBank:
        return "yucho";
    case Layout::Mapped:
        return "mapped";
    }
    return "";
}

std::vector<std::string> ImportKeys(const Statement& statement)
{
    StoreTable table;
    const std::vector<StoreFacts*> stores = StoresOf(statement, table);
    RowKeys keys { statement, stores };
    std::vector<std::string> all;
    all.reserve(statement.rows.size());
    for (std::size_t i = 0; i < statement.rows.size(); ++i)
        all.push_back(keys.Of(i));
    return all;
}

RowPlan PlanRow(const StatementRow& row, std::string key, std::string item, const Ledger& ledger, int year,
    const std::vector<ImportedRow>& record)
{
    const auto code = ItemCode(ledger, item);
    return PlanIndexed(row, std::move(key), std::move(item), code, ledger, year, RecordIndex { record });
}

// Each store is matched against the rules once, and each rule's item is
// looked up in the ledger's list once.
std::vector<RowPlan> PlanImport(const Statement& statement, const Ledger& ledger, int year, StoreRules& rules,
    const std::vector<ImportedRow>& record)
{
    StoreTable table;
    const std::vector<StoreFacts*> stores = StoresOf(statement, table);
    RowKeys keys { statement, stores };
    const RecordIndex index { record };
    std::vector<std::optional<Byte>> codes;
    codes.reserve(rules.Rules().size());
    for (const StoreRule& rule : rules.Rules())
        codes.push_back(ItemCode(ledger, rule.item));
    const std::optional<Byte> noItemCode = ItemCode(ledger, "");
    std::vector<RowPlan> plans;
    plans.reserve(statement.rows.size());
    for (std::size_t i = 0; i < statement.rows.size(); ++i) {
        const StatementRow& row = statement.rows[i];
        StoreFacts& store = *stores[i];
        if (!row.income && !store.ruled) {
            store.rule = rules.FirstMatchFolded(*store.folded);
            store.ruled = true;
        }
        const std::optional<std::size_t> rule = row.income ? std::nullopt : store.rule;
        std::string item = rule ? rules.Rules()[*rule].item : std::string {};
        plans.push_back(
            PlanIndexed(row, keys.Of(i), std::move(item), rule ? codes[*rule] : noItemCode, ledger, year, index));
    }
    return plans;
}

bool CheckedAtFirst(RowState state)
{
    return state == RowState::Add || state == RowState::Income;
}

ImportOutcome ImportRows(Ledger& ledger, int year, const Statement& statement, const std::vector<RowPlan>& plans,
    const std::vector<bool>& checked)
{
    ImportOutcome outcome;
    for (std::size_t i = 0; i < statement.rows.size() && i < plans.size() && i < checked.size(); ++i) {
        const StatementRow& row = statement.rows[i];
        const RowPlan& plan = plans[i];
        const auto code = ItemCode(ledger, plan.item);
        if (!checked[i] || !code || row.income || !OnAShownDay(ledger, year, row.date))
            continue;
        if (WriteEntry(ledger, Month(row.date), Day(row.date), *code, static_cast<Single>(row.amount))) {
            outcome.imported.push_back({ plan.key, row.date, plan.item, row.amount });
            outcome.rows.push_back(i);
        } else {
            outcome.refusedLines.push_back(row.line);
        }
    }
    return outcome;
}
