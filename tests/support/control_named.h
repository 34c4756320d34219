// A day book control found as a user of the legend finds it: by its
// historical name, as its object name. A name the legend does not know, or a
// control not found, fails the test; FindControl only looks, for checks that
// a control is not there.
#pragma once

#include "caption_label.h"
#include "control_legend.h"
#include "form1.h"
#include "form3.h"
#include "text_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

inline bool InLegend(const QString& name)
{
    const auto legend = ControlLegend();
    return std::any_of(legend.begin(), legend.end(),
        [&name](const ControlEntry& entry) { return QString::fromUtf8(entry.name) == name; });
}

template <typename T> T* FindControl(const Form1& window, const QString& name)
{
    return window.findChild<T*>(name);
}

template <typename T> T* ControlNamed(const Form1& window, const QString& name)
{
    EXPECT_TRUE(InLegend(name)) << "the legend names no " << name.toStdString();
    T* control = FindControl<T>(window, name);
    EXPECT_NE(control, nullptr) << "no control named " << name.toStdString();
    return control;
}

inline CaptionLabel* LabelNamed(const Form1& window, const QString& name)
{
    return ControlNamed<CaptionLabel>(window, name);
}

inline TextBox* BoxNamed(const Form1& window, const QString& name)
{
    return ControlNamed<TextBox>(window, name);
}

inline QPushButton* ButtonNamed(const Form1& window, const QString& name)
{
    return ControlNamed<QPushButton>(window, name);
}

inline QGroupBox* PanelNamed(const Form1& window, const QString& name)
{
    return ControlNamed<QGroupBox>(window, name);
}

inline QComboBox* ComboNamed(const Form1& window, const QString& name)
{
    return ControlNamed<QComboBox>(window, name);
}

inline QListWidget* ListNamed(const Form1& window, const QString& name)
{
    return ControlNamed<QListWidget>(window, name);
}

inline QMenu* MenuNamed(const Form1& window, const QString& name)
{
    return ControlNamed<QMenu>(window, name);
}

// A menu command or separator, "menu3", "haihun2", "end".
inline QAction* MenuAction(const Form1& window, const QString& name)
{
    return ControlNamed<QAction>(window, name);
}

inline QString RowLabelNamed(int r)
{
    return QString::fromUtf8(RowLabelName).arg(r);
}

inline QString RowAmountNamed(int r)
{
    return QString::fromUtf8(RowAmountName).arg(r);
}

// Row r's item label and amount box, r from 1.
inline CaptionLabel* RowLabel(const Form1& window, int r)
{
    return LabelNamed(window, RowLabelNamed(r));
}

inline TextBox* RowAmount(const Form1& window, int r)
{
    return BoxNamed(window, RowAmountNamed(r));
}

// The default item panel's check box k, k from 0 for row 1.
inline QCheckBox* DefaultItemCheck(const Form1& window, int k)
{
    return ControlNamed<QCheckBox>(window, QStringLiteral("Check(%1)").arg(k));
}

// One of the four date arrows, by its DateArrow index.
inline QPushButton* Arrow(const Form1& window, int index)
{
    return ButtonNamed(window, QStringLiteral("Command(%1)").arg(index));
}

// The memo window, once it was opened.
inline Form3* MemoWindow(const Form1& window)
{
    return window.findChild<Form3*>();
}
