// A file a window is about to write, checked by the writer guard: a refused
// target is told in an error box, and an ordinary file that is there already
// is replaced only when the user says so. The file dialogs leave this
// question to it, so that the user is asked once.
#pragma once

#include "message_boxes.h"
#include "write_guard.h"

#include <QDir>
#include <QFileDialog>
#include <QString>
#include <optional>
#include <string_view>

// Whether the user is asked before an ordinary file is replaced: not where
// the dialog that named the file has asked already, as the print dialog does.
enum class Overwrite { Ask, AskedAlready };

// Where the window may write file (relative names are in workFolder);
// nullopt when it was refused or the user kept the old file.
std::optional<WriteTarget> ChooseWriteTarget(MessageBoxes& boxes, QWidget* owner, const QDir& workFolder,
    const QString& file, Overwrite overwrite = Overwrite::Ask);

// Writes a chosen target; false after telling the user why it failed.
bool WriteChosenTarget(MessageBoxes& boxes, QWidget* owner, const WriteTarget& target, std::string_view bytes);

// The options of every save dialog whose answer goes through
// ChooseWriteTarget.
inline constexpr QFileDialog::Options SaveDialogOptions = QFileDialog::DontConfirmOverwrite;
