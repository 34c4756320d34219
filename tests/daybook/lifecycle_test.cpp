#include "day_book_fixture.h"

#include <QFile>
#include <QUrl>

namespace {

using LifecycleTest = DayBookTest;

TEST_F(LifecycleTest, ClosingWithoutChangesAsksNothing)
{
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LifecycleTest, ClosingCancelledKeepsTheWindowAndAsksAgain)
{
    ledger.DataChanged = True;
    boxes.Reply(Answer::Cancel);
    EXPECT_FALSE(form->close());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("内容が変更されています\r\n保存しますか？"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("保存確認"));
    EXPECT_EQ(boxes.shown[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(boxes.shown[0].icon, Icon::Question);
    EXPECT_TRUE(form->isVisible());
    boxes.Reply(Answer::No);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(ledger.DataChanged, True);
}

TEST_F(LifecycleTest, VersionBoxHasTwoLinesAndOnlyOk)
{
    form->menu11->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const ShownBox& box = boxes.shown[0];
    EXPECT_EQ(box.title, QStringLiteral("バージョン情報"));
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.icon, Icon::None);
    EXPECT_TRUE(box.systemModal);
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("「もくれん帳」 Ver 4.04"));
    EXPECT_FALSE(box.text.contains(QLatin1Char('\n')));
}

TEST_F(LifecycleTest, HelpOpensTheWorkingFoldersHelpText)
{
    QFile help(FilePath(QStringLiteral("help.txt")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("ヘルプ");
    help.close();
    form->menu10->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(FilePath(QStringLiteral("help.txt"))));
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
