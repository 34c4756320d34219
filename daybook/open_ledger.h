// The ledger the window has open: the name its files were read under, the
// lock that keeps other windows off it, and whether the year and the settings
// differ from those files. Whatever replaces the ledger (closing, Open, going
// back to a kept version, opening next year's ledger) first passes its one
// question about unsaved work; whatever reads the ledger asks it for the
// ledger as it stands, with what the rows show stored first. The files'
// stamps and the changed flags are kept in the Ledger beside the cells, where
// the file code clears and takes them as it saves.
#pragma once

#include "ledger.h"
#include "ledger_lock.h"
#include "ledger_save.h"
#include "message_boxes.h"

#include <functional>
#include <string>

class QWidget;

class OpenLedger {
public:
    OpenLedger(Ledger& ledger, MessageBoxes& boxes, QWidget* window);

    // Who is asked, and with which answers.
    enum class Asking {
        Closing, // はい / いいえ / キャンセル; changed settings are saved whatever the answer
        Open, // はい / いいえ; changed settings are saved
        Replacing, // はい / いいえ / キャンセル; キャンセル saves nothing
    };

    // Asks whether to save the changed entries and saves what the user wants,
    // with the changed settings. False when the caller must not go on: the
    // user chose キャンセル or a wanted save failed.
    bool OfferToSave(Asking asking);

    // The ledger with the amounts the rows show stored into the shown day.
    Ledger& AsItStands();

    // The side data is saved with the day file, and asked about with it.
    bool DataChanged() const
    {
        return ledger_.DataChanged || ledger_.SideChanged;
    }
    bool SettingsChanged() const
    {
        return ledger_.SettingsChanged;
    }
    void MarkDataChanged()
    {
        ledger_.DataChanged = true;
    }
    void MarkSettingsChanged()
    {
        ledger_.SettingsChanged = true;
    }

    // The window's part: storing what the rows show, and saving files with
    // its questions and messages (false when the files were not saved).
    std::function<void()> storeShownAmounts;
    std::function<bool(LedgerFiles)> saveFiles;

    // A ledger is loaded, or set up and applied, in this window.
    bool LedgerOpen = false;
    // The ledger last opened from a file, or named by "M_sys" at start.
    std::string LoadName;
    // The ledger loaded or set up in this window.
    LedgerLock lock;

private:
    Ledger& ledger_;
    MessageBoxes& boxes_;
    QWidget* window_;
};
