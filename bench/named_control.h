// A day book control by its historical name, as its object name (the legend
// in the day book lists them), for the programs that drive the window as a
// user does. A name the window does not carry stops the program.
#pragma once

#include "form1.h"

#include <QtGlobal>

template <typename T> T* Named(const Form1& window, const QString& name)
{
    T* control = window.findChild<T*>(name);
    if (control == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return control;
}
