// The ledger's side data as the ledger holds it. A load keeps the side
// file's bytes as they were read and reads them as JSON only when its data,
// or how the file was found, is first asked for: opening a ledger does not
// wait for the JSON reader. Every way to the data goes through that read, so
// that nothing saves, carries or compares bytes that were never read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The format this program writes; a file of a higher one is read-only.
inline constexpr int SideFormat = 1;
// The members the program reads itself; every other one is kept as text.
inline constexpr std::string_view SideFormatMember = "format";
inline constexpr std::string_view SideYearMember = "year";

// How the side file was found when the ledger was read.
enum class SideCondition : std::uint8_t {
    Usable, // read, or not there: a ledger without one is normal
    NewerFormat, // written by a newer version: used for nothing and never written
    Damaged, // not used; kept as it is until a save, which first keeps a copy
};

// What the ledger's side file holds beside its format number: what the two
// files of the Windows program cannot (budgets, income, fixed costs,
// imported statements), each feature's object under its own name.
struct SideData {
    std::optional<int> Year; // the ledger's year, once a feature recorded it
    // Every other member, known or not, as its JSON text, so that what a
    // newer version stored survives a load and a save by this one.
    std::map<std::string, std::string> Members;

    bool HoldsData() const
    {
        return Year.has_value() || !Members.empty();
    }
    bool operator==(const SideData&) const = default;
};

// The read is done at most once and changes nothing a caller can see but
// the time it takes, so the const accessors may do it; the model is used
// from one thread only.
class SideState {
public:
    SideState() = default;
    // Data that is usable as it stands (a feature's, next year's ledger's).
    explicit SideState(SideData data);
    // A side file's bytes as a load found them, read on first use; fileName
    // names the file in what is said of a damaged one.
    static SideState Kept(std::string bytes, std::string fileName);
    // A side file that could not be read from the disk at all.
    static SideState Unreadable(std::string fault);

    const SideData& Data() const;
    // The data to change; a feature asks SideFileWritable first.
    SideData& Edit();
    SideCondition Condition() const;
    // What is wrong with a damaged file, naming it; empty otherwise.
    const std::string& Fault() const;
    bool HoldsData() const
    {
        return Data().HoldsData();
    }
    // Whether the bytes of the load are still waiting to be read.
    bool Pending() const
    {
        return pending_.has_value();
    }
    // Reads the bytes kept by the load now, if they are still unread.
    void Read() const;
    // A save wrote or removed the file: what is on disk is this program's.
    void Written();

private:
    struct KeptBytes {
        std::string bytes;
        std::string fileName;
    };
    mutable std::optional<KeptBytes> pending_;
    mutable SideData data_;
    mutable SideCondition condition_ = SideCondition::Usable;
    mutable std::string fault_;
};
