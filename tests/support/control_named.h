// A day book control found as a user of the legend finds it: by its
// historical name, as its object name. Fails the test when none is found.
#pragma once

#include "control_legend.h"
#include "form1.h"

#include <gtest/gtest.h>

template <typename T> T* ControlNamed(const Form1& window, const QString& name)
{
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << "no control named " << name.toStdString();
    return control;
}
