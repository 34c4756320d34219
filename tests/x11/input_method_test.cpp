// The amount boxes under a real input method: with the Japanese input
// method switched on, digits typed into an amount box arrive as half-width
// digits at once, while a plain text box beside it goes through the input
// method (full-width digits, held until Enter). Run by input-method-test,
// which starts the display, the window manager and the input method.
#include "day_book_fixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>

namespace {

// Runs one of the desktop's tools and waits for it.
void RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
}

// Lets the X server, the input method and the program talk until the box
// holds the expected text, or a few seconds have passed.
QString TextOnceSettled(const QLineEdit& box, const QString& expected)
{
    QElapsedTimer clock;
    clock.start();
    while (box.text() != expected && clock.elapsed() < 5000) {
        QTest::qWait(50);
    }
    return box.text();
}

class InputMethodTest : public DayBookTest {
protected:
    // Gives the box the keyboard and switches the input method on for it.
    void FocusWithInputMethodOn(QWidget& window, QWidget& box)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box.setFocus();
        QTest::qWait(300);
        RunTool(QStringLiteral("fcitx5-remote"), { QStringLiteral("-o") });
        QTest::qWait(300);
    }

    void TypeOnTheKeyboard(const QString& keys)
    {
        RunTool(QStringLiteral("xdotool"),
            { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), keys });
    }
};

TEST_F(InputMethodTest, APlainTextBoxGoesThroughTheInputMethod)
{
    QLineEdit plain;
    FocusWithInputMethodOn(plain, plain);
    TypeOnTheKeyboard(QStringLiteral("12"));
    RunTool(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Return") });
    EXPECT_EQ(TextOnceSettled(plain, QStringLiteral("１２")), QStringLiteral("１２"));
}

TEST_F(InputMethodTest, AnAmountBoxTakesHalfWidthDigitsAsTheyAreTyped)
{
    FocusWithInputMethodOn(*form, *RowAmount(*form, 1));
    TypeOnTheKeyboard(QStringLiteral("12"));
    EXPECT_EQ(TextOnceSettled(*RowAmount(*form, 1), QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(Total(), QStringLiteral("12"));
}

} // namespace
