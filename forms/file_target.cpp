/*
 * Writing a file takes two steps here: the first turns a name into a checked target or nullopt,
 * the second takes that target with the bytes, and both report a failure through one error box.
 */
#include "file_target.h"

#include "file_ops.h"

namespace {

void ShowRefusal(MessageBoxes& boxes, QWidget* owner, const FileError& error)
{
    boxes.Show(owner, QString::fromStdString(error.message), QStringLiteral("エラー"), Buttons::Ok, Icon::Exclamation);
}

} // namespace

std::optional<WriteTarget> ChooseWriteTarget(
    MessageBoxes& boxes, QWidget* owner, const QDir& workFolder, const QString& file, Overwrite overwrite)
{
    const std::filesystem::path folder(workFolder.absolutePath().toStdString());
    auto target = CheckWriteTarget(folder, std::filesystem::path(file.toStdString()));
    if (!target) {
        ShowRefusal(boxes, owner, target.error());
        return std::nullopt;
    }
    // AskedAlready skips only this question; the check above can still refuse the target.
    if (target->exists && overwrite == Overwrite::Ask) {
        const Answer answer = boxes.Show(owner,
            QStringLiteral("ファイル「") + QString::fromStdString(target->fileName)
                + QStringLiteral("」はもうあります。上書きしますか？"),
            QStringLiteral("確認"), Buttons::YesNo, Icon::Question);
        // Escape counts as "いいえ" in a YesNo box, so a dismissed question keeps the old file.
        if (answer != Answer::Yes) {
            return std::nullopt;
        }
    }
    return *target;
}

bool WriteChosenTarget(MessageBoxes& boxes, QWidget* owner, const WriteTarget& target, std::string_view bytes)
{
    if (auto written = WriteTargetFile(SystemFileOps(), target, bytes); !written) {
        ShowRefusal(boxes, owner, written.error());
        return false;
    }
    return true;
}
