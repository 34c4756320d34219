// Placeholders for the ledger commands, the default item panel and the
// ledger's files; each is replaced by its real handler file.
#include "form1.h"

void Form1::menu1_Click() { }
void Form1::menu4_Click() { }
void Form1::File1_Click() { }
void Form1::Command3_Click() { }
void Form1::Command6_Click() { }
void Form1::menu3_Click() { }
void Form1::Command5_Click() { }
bool Form1::LoadLedger()
{
    return false;
}
bool Form1::SaveLedgerData()
{
    return false;
}
bool Form1::SaveLedgerSettings()
{
    return false;
}
void Form1::menu7_Click() { }
void Form1::Command7_Click() { }
void Form1::Command8_Click() { }
