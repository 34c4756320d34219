// Placeholder for the settings window; replaced by its real files.
#include "form1.h"

void Form1::menu6_Click() { }
void Form1::OpenSettingsWindow() { }
