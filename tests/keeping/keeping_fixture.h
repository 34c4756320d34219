// A day book with the keeping commands, a fixed time of day, and helpers to
// put a ledger on disk and read files back.
#pragma once

#include "backup_rule.h"
#include "day_book_fixture.h"
#include "keeping_commands.h"

#include <string>

class KeepingTest : public DayBookTest {
protected:
    void SetUp() override;

    // Builds the window and its keeping commands anew.
    void OpenWithCommands();
    // Saves the ledger name on disk as another run of the program left it,
    // amount on 12 May under item 1.
    void StoreLedger(const std::string& name, float amount);
    // StoreLedger, then loads it into the window showing 12 May.
    void LoadStoredLedger(const std::string& name, float amount);
    // Replaces the amount in row as the user types over it.
    void Retype(int row, const QString& text);
    // Opens the menu "メニュー" and chooses action, as the user does.
    void FromMenu(QAction* action);
    // The texts of the error boxes shown so far.
    std::vector<QString> Errors() const;
    // The number of questions asked so far.
    int Asked() const;
    std::string Bytes(const QString& fileName) const;
    std::string BackupBytes(const std::string& fileName) const;
    // The version base names in the backup folder, sorted.
    std::vector<std::string> BackupFiles() const;

    KeepingCommands* commands = nullptr; // owned by the window
    LocalTime& time = clock.time; // 12 May 2025, 09:30:05 unless a test moves it
    std::vector<QString> offeredNames;
    std::optional<QString> nameAnswer;
};
