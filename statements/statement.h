// A card or bank statement as read from the CSV file its company lets the
// user download: the rows that are entries, in file order, with the lines
// that only continue or total the rows above left out.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// The layouts the program recognises by their header or first lines.
enum class Layout {
    RakutenCard,
    SmbcCard,
    ViewCard,
    PayPayCard,
    MufgBank,
    SbiNetBank,
    JapanPostBank,
    Mapped, // another layout, read by the columns the user chose
};

struct StatementRow {
    int line = 0; // the file's line the row starts on, counting from 1
    std::chrono::year_month_day date;
    std::string store; // as the file gives it
    std::string kind; // a bank's kind of transaction (口座振替, 振込, カード); empty for a card
    long long amount = 0; // yen; a card refund is negative
    bool income = false; // from a bank's income column
    std::string rowId; // the bank's own id of the row, where the layout has one
};

struct Statement {
    Layout layout = Layout::Mapped;
    std::vector<StatementRow> rows;
};

// Why a statement file was not read. line is 0 where no line is to blame.
struct StatementError {
    enum class Kind { Encoding, UnknownLayout, Malformed };
    Kind kind = Kind::Malformed;
    int line = 0;
    std::string reason;
};
