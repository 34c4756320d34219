// The day book with its settings window: opening it, typing into its boxes
// the way a user does, and reading the files the apply writes.
#pragma once

#include "form2.h"
#include "program_fixture.h"

#include <QByteArray>
#include <string>

class SettingsTest : public ProgramTest {
protected:
    // The settings window now open, or null.
    Form2* Settings() const;
    // New, answered Yes: the settings window of a first set-up.
    Form2* NewLedger();
    Form2* Activated(Form2* window);
    // An open ledger as a load leaves it: these items, the ledger open.
    void OpenLedger(const std::string& name, const std::vector<std::string>& items);
    void Pick(QComboBox* box, int index);
    // Fills what an apply needs: a name and a goal period.
    void DoubleClickEntry(QListWidget* list, int row);
    void FillRequired(Form2* window, const QString& name);
    QByteArray FileBytes(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;
};
