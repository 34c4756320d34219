// The window "未確定の固定費": every occurrence of the ledger's fixed costs
// due today or earlier in the ledger's year that is neither confirmed nor
// skipped, one a line with 確定, スキップ and 金額を変えて確定. A "変動" cost
// and 金額を変えて確定 ask the amount in the window itself, the template's
// amount given; "すべて確定" confirms the "固定" ones at once. What is
// confirmed goes into the day through the open ledger and its record into
// the side file, both saved with the ledger; the window never opens a box
// of its own before the user acts.
#pragma once

#include "fixed_cost_json.h"
#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <optional>
#include <vector>

class OfferWindow : public QWidget {
    Q_OBJECT
public:
    explicit OfferWindow(Form1& form);

    // Reads the ledger's open occurrences due today again and lists them;
    // false when none is open.
    bool Reload();

    enum Column { DateColumn, NameColumn, ItemColumn, AmountColumn, ActionColumn };

    QLabel* problem = nullptr; // why the stored costs cannot be used
    QTableWidget* table = nullptr;
    QPushButton* confirmAllButton = nullptr; // "すべて確定"
    // Asking one occurrence's amount.
    QWidget* askPanel = nullptr;
    QLabel* askLabel = nullptr;
    QLineEdit* askAmount = nullptr;
    QPushButton* askConfirmButton = nullptr; // "確定"
    QPushButton* askCancelButton = nullptr; // "やめる"

    // The buttons of a line, by the names "confirm", "skip", "changeAmount".
    QPushButton* LineButton(int row, const char* name) const;

    void Confirm_Click(int row);
    void Skip_Click(int row);
    void ChangeAmount_Click(int row);
    void ConfirmAll_Click();
    void AskConfirm_Click();
    void AskCancel_Click();

private:
    QWidget* createAskPanel();
    QWidget* createLineButtons(int row);
    void ShowOffers();
    void AskAmount(int row);
    // Confirms one occurrence; a refusal is added to refusedDays (a full
    // day) or shown (anything else). True when it was written.
    bool ConfirmOne(const Offer& offer, double amount, QStringList& refusedDays);
    void ShowRefused(const QStringList& refusedDays);
    void ShowProblem(const QString& text);
    // The day book shows an entry written into the day it shows; a totals
    // view stays as it is.
    void ShowWrittenDay(const Offer& offer);
    // The list follows the record, and closes once nothing is left.
    void Settled();

    Form1& form_;
    FixedCostData data_;
    std::vector<Offer> offers_;
    std::optional<Offer> asking_;
};
