/*
 * Settles an occurrence by rebuilding the stored record with one line added and putting it back
 * into the side file; a confirmation also writes the entry. Both paths start in RecordedWith,
 * which changes only a decoded copy, so a refusal there leaves the ledger as it was. Each call
 * decodes the record afresh, so several confirmations in a row build on one another.
 */
#include "settle.h"

#include "entry_row.h"
#include "side_file.h"
#include "side_members.h"

namespace {

SettleRefusal SideFault(std::string reason)
{
    return { SettleRefusal::Kind::SideFile, std::move(reason) };
}

// The record with this occurrence added, ready to be stored.
std::expected<FixedCostData, SettleRefusal> RecordedWith(
    const Ledger& ledger, const FixedCost& cost, const Occurrence& when, SettledAs state)
{
    if (auto writable = SideFileWritable(ledger); !writable) {
        return std::unexpected(SideFault(writable.error()));
    }
    auto data = StoredFixedCosts(ledger);
    if (!data) {
        return std::unexpected(SideFault(data.error()));
    }
    data->settled.push_back({ cost.name, when.scheduled, state });
    return std::move(*data);
}

std::expected<void, SettleRefusal> Store(Ledger& ledger, const FixedCostData& data)
{
    if (auto stored = StoreSideMember(ledger, FixedCostsMember, EncodeFixedCosts(data)); !stored) {
        return std::unexpected(SideFault(stored.error()));
    }
    return {};
}

} // namespace

std::expected<FixedCostData, std::string> StoredFixedCosts(const Ledger& ledger)
{
    return DecodeFixedCosts(SideMember(ledger.Side, FixedCostsMember));
}

std::expected<int, SettleRefusal> ConfirmOccurrence(
    Ledger& ledger, const FixedCost& cost, const Occurrence& when, double amount)
{
    auto data = RecordedWith(ledger, cost, when, SettledAs::Confirmed);
    if (!data) {
        return std::unexpected(data.error());
    }
    const std::optional<Byte> item = ItemCode(ledger, cost.item);
    if (!item) {
        return std::unexpected(SettleRefusal { SettleRefusal::Kind::NoItem, {} });
    }
    const int month = static_cast<int>(static_cast<unsigned>(when.due.month()));
    const int day = static_cast<int>(static_cast<unsigned>(when.due.day()));
    // Checked before anything changes, so that a refused day stays whole.
    if (!PlaceForEntry(ledger, month, day, *item)) {
        return std::unexpected(SettleRefusal { SettleRefusal::Kind::DayFull, {} });
    }
    // The record is stored before the entry is written because storing can still fail, while the
    // place for the entry is already known; the other way round, a failed store would leave an
    // entry that is offered again.
    if (auto stored = Store(ledger, *data); !stored) {
        return std::unexpected(stored.error());
    }
    // The dereference relies on PlaceForEntry having found a row for this same month, day and
    // item.
    return *WriteEntry(ledger, month, day, *item, static_cast<Single>(amount));
}

std::expected<void, SettleRefusal> SkipOccurrence(Ledger& ledger, const FixedCost& cost, const Occurrence& when)
{
    auto data = RecordedWith(ledger, cost, when, SettledAs::Skipped);
    if (!data) {
        return std::unexpected(data.error());
    }
    return Store(ledger, *data);
}
