// The day book's designed layout and its wiring: every control at its
// designed place, in twips converted to logical pixels, connected to its
// handler. No Qt layouts: the rows' positions and the window's growth by
// RowPitch are behaviour.
#include "form1.h"

#include "control_legend.h"

#include "accessible_role.h"
#include "controls.h"
#include "design.h"
#include "form3.h"
#include "numbers.h"
#include "palette.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace {

// What the installed fonts need beyond the designed size: the total's
// italic overhang.
constexpr int TotalSlant = 30;

// The total line as designed, in twips: the caption and the total beside it.
constexpr int TotalCaptionLeft = 120;
// The caption reaches 120 + 1335 = 1455, 15 twips past the total's left edge at 1440, so as
// designed the two labels overlap slightly.
constexpr int TotalCaptionWidth = 1335;
constexpr int TotalLeft = 1440;
constexpr int TotalWidth = 2775 + TotalSlant;
// The longest total the line keeps room for.
constexpr int TotalDigitsKept = 12;

} // namespace

Form1::Form1(Ledger& ledger, MessageBoxes& boxes, const Clock& clock, const QDir& workFolder, QWidget* parent)
    : QMainWindow(parent)
    , ledger(ledger)
    , boxes(boxes)
    , clock(clock)
    , workFolder(workFolder)
    , openLedger(ledger, boxes, this)
{
    // The ledger object reaches the window's amounts and its save path through these callbacks.
    // The result of SaveLedgerFiles is handed back, so a save that failed or that the user
    // declined arrives as false.
    openLedger.storeShownAmounts = [this] { CommitShownAmounts(); };
    openLedger.saveFiles = [this](LedgerFiles files) { return SaveLedgerFiles(files); };
    openDocument = [this](const QUrl& url) { OpenWithDesktop(url); };
    setWindowTitle(QStringLiteral("もくれん帳"));
    SetAccessibleRole(this, QAccessible::Window);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    // The order matters from here on: setTabOrder and NameControls read the member pointers that
    // the create functions fill, and Attach needs the separators made by createMenus. A new
    // control has to be made before those two calls.
    client_ = new QWidget(this);
    setCentralWidget(client_);
    createMenus();
    createDayKeys();
    createTopStrip(client_);
    createRows(client_);
    createFilePanel(client_);
    createDefaultItemPanel(client_);
    createPeriodPanel(client_);
    setTabOrder();
    NameControls();
    ConnectCommandRequests();
    // With this constraint the window keeps to its layout's size hint and the user cannot drag it
    // larger or smaller; its height changes only when the program changes what the hint is made
    // of.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setClientHeight(ClientHeight);
    PlaceFrameAt(FromScreenTwips(QPoint(5520, 3270), screen()->devicePixelRatio()));
    money[1]->setFocus();
}

// Every control made with the window carries its historical name; the rows
// made later are named as they are made.
void Form1::NameControls()
{
    for (const ControlEntry& entry : ControlLegend()) {
        // An entry whose control does not exist gives null and is passed over, so the legend may
        // list more than has been made so far.
        if (QObject* control = entry.of(*this)) {
            control->setObjectName(QString::fromUtf8(entry.name));
        }
    }
}

void Form1::createTopStrip(QWidget* client)
{
    const QFont dateFont = DesignFont(Face::PGothic, 15.75, true);
    const QFont unitFont = DesignFont(Face::Gothic, 12, true);
    Command[1] = MakeButton(client, QStringLiteral("←"), 120, 120, 375, 375);
    // The date boxes are filled by the program only.
    auto makeDateBox = [&](int left) {
        auto* box = MakeTextBox(client, left, 120, 495, 405, dateFont);
        box->setReadOnly(true);
        box->setInputMethodOn(false);
        return box;
    };
    Text1 = makeDateBox(600);
    Text1->setAccessibleName(QStringLiteral("表示している月"));
    // textChanged also reports text set by the program, which textEdited would not. As the box is
    // read-only, that is how its text changes, and shown.monthText follows each new value without
    // further calls.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) { shown.monthText = S(text); });
    Label1 = MakeLabel(client, QStringLiteral("月"), 1200, 240, 255, 255);
    Label1->setFont(unitFont);
    Command[2] = MakeButton(client, QStringLiteral("→"), 1560, 120, 375, 375);
    Command[3] = MakeButton(client, QStringLiteral("←"), 2160, 120, 375, 375);
    Text2 = makeDateBox(2640);
    Text2->setAccessibleName(QStringLiteral("表示している日"));
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) { shown.dayText = S(text); });
    Label2 = MakeLabel(client, QStringLiteral("日"), 3240, 240, 255, 255);
    Label2->setFont(unitFont);
    Command[4] = MakeButton(client, QStringLiteral("→"), 3600, 120, 375, 375);
    // One handler serves the four arrows and tells them apart by number: 1 and 2 belong to the
    // month, 3 and 4 to the day. The index is captured by value because the loop variable is gone
    // by the time of a click.
    for (int index = 1; index <= 4; ++index) {
        connect(Command[index], &QPushButton::clicked, this, [this, index] { Command_Click(index); });
    }
    Command[1]->setAccessibleName(QStringLiteral("前の月"));
    Command[2]->setAccessibleName(QStringLiteral("次の月"));
    Command[3]->setAccessibleName(QStringLiteral("前の日"));
    Command[4]->setAccessibleName(QStringLiteral("次の日"));

    Label7 = MakeLabel(client, QString(), 120, 600, 4095, 255, LightGrey);
    // Labels that show data keep it as their name; the description tells a
    // screen reader what it is.
    Label7->setAccessibleDescription(QStringLiteral("目標"));
    Label7->setForeColor(Black);
    Command4 = MakeButton(client, QStringLiteral("一口メモ"), 2400, 960, 1335, 375);
    PaintButton(*Command4, Grey);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    Label8 = MakeLabel(client, QStringLiteral("●"), 3840, 960, 255, 255, Grey);
    Label8->setAccessibleName(QStringLiteral("メモあり"));
    Label8->setFont(DesignFont(Face::PGothic, 12));
    Label8->setForeColor(Red);
    Label8->hide();
    Label5 = MakeLabel(client, QStringLiteral("↓項目内容を選択します"), 120, 1080, 2055, 255, LightGrey);

    Combo1 = MakeComboBox(client, 120, 1440, 2055, 300, {});
    Combo1->setAccessibleName(QStringLiteral("支出項目"));
    Combo1->setEditText(QStringLiteral("支出項目"));
    // While the list is disabled, ChooseItemFor still selects the row but opens no popup.
    Combo1->setEnabled(false);
    // activated comes only from a choice by the user, so filling the list or setting its index in
    // code enters nothing in the ledger. It also comes when the current item is chosen again,
    // which lets the same item be put back on a row after it was taken off.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    Command5 = MakeButton(client, QStringLiteral("保存"), 2400, 1440, 1335, 375);
    Command5->setFont(DesignFont(Face::PGothic, 9));
    Command5->setEnabled(false);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);

    // The spaces push the second phrase onto the label's second line.
    Label6 = MakeWrappedLabel(client,
        QStringLiteral("↓クリックで選択") + QStringLiteral("  ") + QStringLiteral("\u3000\u3000") + QStringLiteral(" ")
            + QStringLiteral("\u3000") + QStringLiteral("ダブルクリックで削除"),
        120, 1920, 2055, 375, LightGrey);
    Command1 = MakeButton(client, QStringLiteral("▼"), 2400, 1920, 495, 375);
    Command1->setAccessibleName(QStringLiteral("行を増やす"));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    Command2 = MakeButton(client, QStringLiteral("▲"), 3600, 1920, 495, 375);
    Command2->setAccessibleName(QStringLiteral("最後の行を消す"));
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::createRows(QWidget* client)
{
    // Rows count from 1. The tab order names money[1] to money[5] directly, so these five must
    // exist before setTabOrder runs.
    for (int r = 1; r <= 5; ++r) {
        createRow(r);
    }
    Label3 = MakeLabel(client, QStringLiteral("合計 ￥"), TotalCaptionLeft, 4920, TotalCaptionWidth, 375, TotalBack);
    Label3->setFont(DesignFont(Face::Gothic, 15.75, true));
    // The ellipsis matters once FitTotalCaption has given the caption all the room it may have and
    // the word still does not fit.
    Label3->setCutWithEllipsis(true);
    // The last italic digit leans past its advance; the label grows by that
    // much and keeps it as a margin, so the digits stand where designed.
    Label4 = MakeLabel(client, QStringLiteral("0"), TotalLeft, 4920, TotalWidth, 375, TotalBack);
    Label4->setAccessibleDescription(QStringLiteral("合計金額"));
    Label4->setFont(DesignFont(Face::PGothic, 14.25, true, true));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4->setContentsMargins(0, 0, Px(TotalSlant), 0);
    // Connected last because the handler measures and moves both labels. The first caption was set
    // before this, so it keeps the designed geometry until the caption changes.
    connect(Label3, &CaptionLabel::captionChanged, this, &Form1::FitTotalCaption);
}

// A currency word longer than "￥" widens the caption to the right by what it
// needs, and the total gives up as much on its left, keeping its right edge
// and room for a twelve-digit total; a word too long even then is cut.
void Form1::FitTotalCaption()
{
    const QMargins margins = Label3->contentsMargins();
    const int needed = Label3->fontMetrics().horizontalAdvance(Label3->caption()) + margins.left() + margins.right();
    int widestDigit = 0;
    // The digits of a proportional font may differ in width. Taking the widest makes the reserve
    // hold for any twelve digits, not just for narrow ones.
    for (char digit = '0'; digit <= '9'; ++digit) {
        widestDigit = std::max(widestDigit, Label4->fontMetrics().horizontalAdvance(QLatin1Char(digit)));
    }
    const int kept = TotalDigitsKept * widestDigit + Px(TotalSlant);
    // The growth is what the word lacks, limited to what the total can spare. Say the designed
    // caption is 90 pixels wide and the total can spare 40: a need of 110 gives 20, a need of 150
    // gives 40 and a need of 80 gives 0. The inner max keeps the upper bound from falling below 0,
    // which std::clamp does not allow.
    const int growth = std::clamp(needed - Px(TotalCaptionWidth), 0, std::max(0, Px(TotalWidth) - kept));
    // Both sizes start from the designed constants, not from the current geometry, so repeated
    // calls do not add up and a shorter word brings the labels back. Adding the growth to the
    // total's left and taking it from its width leaves the right edge in place.
    Label3->resize(Px(TotalCaptionWidth) + growth, Label3->height());
    Label4->setGeometry(Px(TotalLeft) + growth, Label4->y(), Px(TotalWidth) - growth, Label4->height());
}

void Form1::createFilePanel(QWidget* client)
{
    // The panel is made after the rows and so stacks above the total line: it spans 3825 to 8160
    // twips, and the line stands at 4920. The controls inside are children of the frame, so their
    // positions count from the frame's corner.
    Frame1 = MakeFrame(client, QStringLiteral("ファイルから読み出す"), 150, 3825, 4095, 4335);
    File1 = Place(new QListWidget(Frame1), 240, 360, 3615, 2115);
    File1->setAccessibleName(QStringLiteral("帳簿ファイルの一覧"));
    File1->setFont(DesignFont(Face::PGothic, 11.25));
    // A file chosen with the arrow keys counts as one clicked.
    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    // A mouse click on a file not yet selected raises both this signal and itemClicked, so
    // File1_Click runs twice and has to bear that. itemClicked is still needed for a click on the
    // file already selected, which changes no selection.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when the selection is cleared, and then there is no file to act
        // on.
        if (!File1->selectedItems().isEmpty()) {
            File1_Click();
        }
    });
    // A double-click or Enter on a file (the desktop's activation) opens it.
    connect(File1, &QListWidget::itemActivated, this, &Form1::File1_DblClick);
    Command3 = MakeButton(Frame1, QStringLiteral("読み出す"), 480, 2760, 1335, 495);
    Command3->setEnabled(false);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    Command6 = MakeButton(Frame1, QStringLiteral("キャンセル"), 2160, 2760, 1335, 495);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
}

void Form1::createDefaultItemPanel(QWidget* client)
{
    Frame2 = MakeFrame(client, QStringLiteral("いつも使う項目"), 225, 3975, 4095, 4335);
    for (int i = 0; i < MaxItems; ++i) {
        // The boxes count from 0, unlike the rows. Each stands 360 twips below the one before, so
        // Check[3] is at 480 + 1080 = 1560, with 105 twips free between one box and the next.
        auto* box = MakeCheckBox(Frame2, QString(), 360, 480 + 360 * i, 1935, 255);
        box->setEnabled(false);
        Check[i] = box;
    }
    Command7 = MakeButton(Frame2, QStringLiteral("ＯＫ"), 2640, 2520, 1335, 495);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    Command8 = MakeButton(Frame2, QStringLiteral("キャンセル"), 2640, 3240, 1335, 495);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
}

void Form1::createMenus()
{
    QMenuBar* bar = menuBar();
    menu00 = bar->addMenu(QStringLiteral("メニュー"));
    menu1 = menu00->addAction(QStringLiteral("新規"), this, &Form1::menu1_Click);
    menu4 = menu00->addAction(QStringLiteral("ファイルから読み出し"), this, &Form1::menu4_Click);
    haihun1 = menu00->addSeparator();
    menu3 = menu00->addAction(QStringLiteral("ファイルに保存"), this, &Form1::menu3_Click);
    menu3->setEnabled(false);
    // Kept as a member because Attach inserts before it; it marks the end of the save group.
    haihun2 = menu00->addSeparator();
    end = menu00->addAction(QStringLiteral("終了"), this, &Form1::end_Click);
    // A shortcut works without the menu being opened, so mainMenuOpening does not run first.
    // Ctrl+S therefore does nothing unless menu3 has already been enabled by then.
    menu1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menu4->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    end->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    menu01 = bar->addMenu(QStringLiteral("設定"));
    menu6 = menu01->addAction(QStringLiteral("一般の設定"));
    menu7 = menu01->addAction(QStringLiteral("いつも使う項目"), this, &Form1::menu7_Click);

    menu02 = bar->addMenu(QStringLiteral("集計"));
    menu2 = menu02->addAction(QStringLiteral("月の集計"));
    menu5 = menu02->addAction(QStringLiteral("一年の集計"));
    menu8 = menu02->addAction(QStringLiteral("〆日で集計"));
    menu9 = menu02->addAction(QStringLiteral("指定日集計"), this, &Form1::menu9_Click);

    menu03 = bar->addMenu(QStringLiteral("ヘルプ"));
    menu10 = menu03->addAction(QStringLiteral("ヘルプファイル"), this, &Form1::menu10_Click);
    haihun3 = menu03->addSeparator();
    menu11 = menu03->addAction(QStringLiteral("バージョン情報"), this, &Form1::menu11_Click);

    // menu3 was disabled where it was made; together with these it has to be enabled by later code
    // before it can be chosen.
    for (QAction* action : { menu6, menu7, menu2, menu5, menu8, menu9 }) {
        action->setEnabled(false);
    }
    connect(menu00, &QMenu::aboutToShow, this, &Form1::mainMenuOpening);
    connect(menu02, &QMenu::aboutToShow, this, &Form1::totalsMenuOpening);
}

// AfterSave puts each action just before haihun2, so actions stand in the order of the calls.
// Exchange actions stay together even when others are attached in between: after X1 and then an
// AfterSave action A, the menu reads X1, A, haihun2, and X2 goes in right after X1, before A.
// There is always an action at that next position, because haihun2 stands below the group. Any
// value not tested for lands at the end of menu02.
void Form1::Attach(AttachPoint where, QAction* action)
{
    if (where == AttachPoint::AfterSave) {
        menu00->insertAction(haihun2, action);
    } else if (where == AttachPoint::Exchange) {
        const QList<QAction*> actions = menu00->actions();
        menu00->insertAction(exchangeEnd_ ? actions.at(actions.indexOf(exchangeEnd_) + 1) : haihun2, action);
        exchangeEnd_ = action;
    } else if (where == AttachPoint::SettingsEnd) {
        menu01->addAction(action);
    } else {
        menu02->addAction(action);
    }
}

QAction* Form1::AttachSeparator(AttachPoint where)
{
    // A menu does not take ownership of an action inserted into it, so the window is made the
    // parent. Going through Attach also moves exchangeEnd_ to a separator put in the exchange
    // group, and the next action there lands below it.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    Attach(where, separator);
    return separator;
}

void Form1::setTabOrder()
{
    // The order differs from the order of creation: the first amount leads straight to the item
    // list, and Check[0] comes before the panel's two buttons while the other boxes follow them.
    // The loop below therefore starts at 1, or Check[0] would be entered twice.
    std::vector<QWidget*> order { money[1], Combo1, Text1, Text2, Command[1], Command[2], Command[3], Command[4],
        money[2], money[3], money[4], money[5], Command1, Command2, Command4, File1, Command3, Command5, Command6,
        Check[0], Command7, Command8 };
    for (int i = 1; i < MaxItems; ++i) {
        order.push_back(Check[i]);
    }
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* widget : { static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4), static_cast<QWidget*>(Text5),
             static_cast<QWidget*>(Text6), static_cast<QWidget*>(Command9), static_cast<QWidget*>(Command10) }) {
        order.push_back(widget);
    }
    // Each call links one neighbour to the next, and the chain has to be built from front to back,
    // since a later call moves its second widget. The qualified name is needed because the member
    // function hides the one in QWidget.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Form_QueryUnload answers through this argument: anything but 0 keeps the window open.
    // Form_Unload runs only after the close has been accepted, so a refused close leaves the
    // window as it was.
    Integer cancel = 0;
    Form_QueryUnload(cancel, 0);
    if (cancel != 0) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}

QFont Form1::WindowFont()
{
    // Child widgets inherit this font from the window unless they are given their own, as the date
    // boxes and the total line are.
    return DesignFont(Face::Gothic, 9);
}
