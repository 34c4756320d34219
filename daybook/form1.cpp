// The day book's designed layout: every control at its designed place, in
// twips converted to logical pixels. No Qt layouts: the rows' positions and
// the window's growth by RowPitch are behaviour.
#include "form1.h"

#include "accessible_role.h"
#include "choice_box.h"
#include "design.h"
#include "form3.h"
#include "numbers.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

namespace {

constexpr int ClientWidth = 4335;
constexpr int ClientHeight = 5430;
constexpr int FirstRowTop = 2400;
constexpr int RowGap = 105;
// What the installed fonts need beyond the designed sizes: the total's
// italic overhang, and two digits of the chosen-period boxes with the room
// a box keeps for its cursor.
constexpr int TotalSlant = 30;
constexpr int PeriodBoxWidth = 375 + 30;

template <typename T> T* Place(T* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

CaptionLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* label = Place(new CaptionLabel(parent), left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(caption);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* button = Place(new QPushButton(caption, parent), left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* frame = Place(new QGroupBox(caption, parent), left, top, width, height);
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

} // namespace

Form1::Form1(Ledger& ledger, MessageBoxes& boxes, const Clock& clock, const QDir& workFolder, QWidget* parent)
    : QMainWindow(parent)
    , ledger(ledger)
    , boxes(boxes)
    , clock(clock)
    , workFolder(workFolder)
{
    openDocument = [this](const QUrl& url) { OpenWithDesktop(url); };
    setWindowTitle(QStringLiteral("もくれん帳"));
    SetAccessibleRole(this, QAccessible::Window);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DesignFont(Face::Gothic, 9));

    client_ = new QWidget(this);
    setCentralWidget(client_);
    createMenus();
    createTopStrip(client_);
    createRows(client_);
    createFilePanel(client_);
    createDefaultItemPanel(client_);
    createPeriodPanel(client_);
    setTabOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setClientHeight(ClientHeight);
    PlaceFrameAt(QPoint(Px(5520), Px(3270)));
    money[1]->setFocus();

    Form_Load();
}

Form1::~Form1() = default;

void Form1::createTopStrip(QWidget* client)
{
    const QFont dateFont = DesignFont(Face::PGothic, 15.75, true);
    const QFont unitFont = DesignFont(Face::Gothic, 12, true);
    Command[1] = MakeButton(client, QStringLiteral("←"), 120, 120, 375, 375);
    // The date boxes are filled by the program only.
    auto makeDateBox = [&](int left) {
        auto* box = Place(new TextBox(client), left, 120, 495, 405);
        box->setReadOnly(true);
        box->setInputMethodOn(false);
        box->setFont(dateFont);
        return box;
    };
    Text1 = makeDateBox(600);
    Text1->setAccessibleName(QStringLiteral("表示している月"));
    Label1 = MakeLabel(client, QStringLiteral("月"), 1200, 240, 255, 255);
    Label1->setFont(unitFont);
    Command[2] = MakeButton(client, QStringLiteral("→"), 1560, 120, 375, 375);
    Command[3] = MakeButton(client, QStringLiteral("←"), 2160, 120, 375, 375);
    Text2 = makeDateBox(2640);
    Text2->setAccessibleName(QStringLiteral("表示している日"));
    Label2 = MakeLabel(client, QStringLiteral("日"), 3240, 240, 255, 255);
    Label2->setFont(unitFont);
    Command[4] = MakeButton(client, QStringLiteral("→"), 3600, 120, 375, 375);
    for (int index = 1; index <= 4; ++index) {
        connect(Command[index], &QPushButton::clicked, this, [this, index] { Command_Click(index); });
    }
    Command[1]->setAccessibleName(QStringLiteral("前の月"));
    Command[2]->setAccessibleName(QStringLiteral("次の月"));
    Command[3]->setAccessibleName(QStringLiteral("前の日"));
    Command[4]->setAccessibleName(QStringLiteral("次の日"));

    Label7 = MakeLabel(client, QString(), 120, 600, 4095, 255);
    Label7->setAccessibleName(QStringLiteral("目標"));
    Label7->setBackColor(LightGrey);
    Label7->setForeColor(Black);
    Command4 = MakeButton(client, QStringLiteral("一口メモ"), 2400, 960, 1335, 375);
    Command4->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192); color: rgb(0, 0, 0);"));
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    Label8 = MakeLabel(client, QStringLiteral("●"), 3840, 960, 255, 255);
    Label8->setAccessibleName(QStringLiteral("メモあり"));
    Label8->setFont(DesignFont(Face::PGothic, 12));
    Label8->setBackColor(Grey);
    Label8->setForeColor(Red);
    Label8->hide();
    Label5 = MakeLabel(client, QStringLiteral("↓項目内容を選択します"), 120, 1080, 2055, 255);
    Label5->setBackColor(LightGrey);

    Combo1 = Place(new QComboBox(client), 120, 1440, 2055, 300);
    Combo1->setAccessibleName(QStringLiteral("支出項目"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    ActOnChosenEntriesOnly(*Combo1);
    Combo1->setEditText(QStringLiteral("支出項目"));
    Combo1->setEnabled(false);
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    Command5 = MakeButton(client, QStringLiteral("保存"), 2400, 1440, 1335, 375);
    Command5->setFont(DesignFont(Face::PGothic, 9));
    Command5->setEnabled(false);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);

    // The spaces push the second phrase onto the label's second line.
    Label6 = MakeLabel(client,
        QStringLiteral("↓クリックで選択") + QStringLiteral("  ") + QStringLiteral("\u3000\u3000") + QStringLiteral(" ")
            + QStringLiteral("\u3000") + QStringLiteral("ダブルクリックで削除"),
        120, 1920, 2055, 375);
    Label6->setBackColor(LightGrey);
    Label6->setWordWrap(true);
    Command1 = MakeButton(client, QStringLiteral("▼"), 2400, 1920, 495, 375);
    Command1->setAccessibleName(QStringLiteral("行を増やす"));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    Command2 = MakeButton(client, QStringLiteral("▲"), 3600, 1920, 495, 375);
    Command2->setAccessibleName(QStringLiteral("最後の行を消す"));
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::createRows(QWidget* client)
{
    for (int r = 1; r <= 5; ++r) {
        createRow(r);
    }
    Label3 = MakeLabel(client, QStringLiteral("合計 ￥"), 120, 4920, 1335, 375);
    Label3->setFont(DesignFont(Face::Gothic, 15.75, true));
    Label3->setBackColor(TotalBack);
    // The last italic digit leans past its advance; the label grows by that
    // much and keeps it as a margin, so the digits stand where designed.
    Label4 = MakeLabel(client, QStringLiteral("0"), 1440, 4920, 2775 + TotalSlant, 375);
    Label4->setAccessibleName(QStringLiteral("合計金額"));
    Label4->setFont(DesignFont(Face::PGothic, 14.25, true, true));
    Label4->setBackColor(TotalBack);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4->setContentsMargins(0, 0, Px(TotalSlant), 0);
    connect(Label4, &CaptionLabel::captionChanged, this, &Form1::Label4_Change);
}

// Row r takes the look and handlers of row 1; rows 6..10 are made at run time.
void Form1::createRow(int r)
{
    const int top = r == 1 ? FirstRowTop : Twips(Label[r - 1]->geometry().bottom() + 1) + RowGap;
    auto* label = MakeLabel(client_, QString(), 120, top, 2055, 375);
    label->setFont(DesignFont(Face::Gothic, 12, true));
    label->setBackColor(White);
    label->setAccessibleName(QStringLiteral("%1行目の項目").arg(r));
    connect(label, &CaptionLabel::clicked, this, [this, r] { Label_Click(r); });
    connect(label, &CaptionLabel::doubleClicked, this, [this, r] { Label_DblClick(r); });
    Label[r] = label;

    const int boxTop = r == 1 ? FirstRowTop : Twips(money[r - 1]->geometry().bottom() + 1) + RowGap;
    auto* box = Place(new TextBox(client_), 2280, boxTop, 1935, 375);
    box->setFont(DesignFont(Face::PGothic, 12, true));
    box->setAlignment(Qt::AlignRight);
    box->setTypingLimit(7);
    box->setAccessibleName(QStringLiteral("%1行目の金額").arg(r));
    box->setInputMethodOn(false);
    box->onKeyDown = [this, r](int keyCode, int shift) { money_KeyDown(r, keyCode, shift); };
    box->onKeyPress = [this, r](int& keyAscii) { money_KeyPress(r, keyAscii); };
    connect(box, &QLineEdit::textChanged, this, [this, r] { money_Change(r); });
    money[r] = box;
    label->show();
    box->show();
}

void Form1::destroyRow(int r)
{
    delete Label[r];
    delete money[r];
    Label[r] = nullptr;
    money[r] = nullptr;
}

void Form1::createFilePanel(QWidget* client)
{
    Frame1 = MakeFrame(client, QStringLiteral("ファイルから読み出す"), 150, 3825, 4095, 4335);
    File1 = Place(new QListWidget(Frame1), 240, 360, 3615, 2115);
    File1->setAccessibleName(QStringLiteral("帳簿ファイルの一覧"));
    File1->setFont(DesignFont(Face::PGothic, 11.25));
    // A file chosen with the arrow keys counts as one clicked.
    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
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
        auto* box = Place(new QCheckBox(Frame2), 360, 480 + 360 * i, 1935, 255);
        PaintDesigned(*box, LightGrey);
        box->setEnabled(false);
        Check[i] = box;
    }
    Command7 = MakeButton(Frame2, QStringLiteral("ＯＫ"), 2640, 2520, 1335, 495);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    Command8 = MakeButton(Frame2, QStringLiteral("キャンセル"), 2640, 3240, 1335, 495);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
}

void Form1::createPeriodPanel(QWidget* client)
{
    Frame3 = MakeFrame(client, QStringLiteral("指定日集計"), 75, 450, 4095, 1695);
    const QFont boxFont = DesignFont(Face::PGothic, 12, true);
    const QFont labelFont = DesignFont(Face::Gothic, 9.75, true);
    auto makeBox = [&](int left, int top) {
        auto* box = Place(new TextBox(Frame3), left, top, PeriodBoxWidth, 375);
        box->setFont(boxFont);
        box->setInputMethodOn(false);
        return box;
    };
    Text3 = makeBox(360, 240);
    Text3->setAccessibleName(QStringLiteral("集計を始める月"));
    Text4 = makeBox(1200, 225);
    Text4->setAccessibleName(QStringLiteral("集計を始める日"));
    Text5 = makeBox(720, 840);
    Text5->setAccessibleName(QStringLiteral("集計を終える月"));
    Text6 = makeBox(1560, 840);
    Text6->setAccessibleName(QStringLiteral("集計を終える日"));
    Text3->onKeyPress = [this](int& keyAscii) { Text3_KeyPress(keyAscii); };
    Text4->onKeyPress = [this](int& keyAscii) { Text4_KeyPress(keyAscii); };
    Text5->onKeyPress = [this](int& keyAscii) { Text5_KeyPress(keyAscii); };
    Text6->onKeyPress = [this](int& keyAscii) { Text6_KeyPress(keyAscii); };
    Label9 = MakeLabel(Frame3, QStringLiteral("月"), 840, 360, 255, 255);
    Label11 = MakeLabel(Frame3, QStringLiteral("日から"), 1680, 360, 690, 255);
    Label10 = MakeLabel(Frame3, QStringLiteral("月"), 1200, 960, 255, 255);
    Label12 = MakeLabel(Frame3, QStringLiteral("日まで"), 2040, 960, 735, 255);
    for (CaptionLabel* label : { Label9, Label10, Label11, Label12 }) {
        label->setFont(labelFont);
    }
    Command9 = MakeButton(Frame3, QStringLiteral("集計"), 3000, 750, 975, 375);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    Command10 = MakeButton(Frame3, QStringLiteral("終了"), 3000, 1200, 975, 375);
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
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
    haihun2 = menu00->addSeparator();
    end = menu00->addAction(QStringLiteral("終了"), this, &Form1::end_Click);

    menu01 = bar->addMenu(QStringLiteral("設定"));
    menu6 = menu01->addAction(QStringLiteral("一般の設定"), this, &Form1::menu6_Click);
    menu7 = menu01->addAction(QStringLiteral("いつも使う項目"), this, &Form1::menu7_Click);

    menu02 = bar->addMenu(QStringLiteral("集計"));
    connect(menu02, &QMenu::aboutToShow, this, &Form1::menu02_Click);
    menu2 = menu02->addAction(QStringLiteral("月の集計"), this, &Form1::menu2_Click);
    menu5 = menu02->addAction(QStringLiteral("一年の集計"), this, &Form1::menu5_Click);
    menu8 = menu02->addAction(QStringLiteral("〆日で集計"), this, &Form1::menu8_Click);
    menu9 = menu02->addAction(QStringLiteral("指定日集計"), this, &Form1::menu9_Click);

    menu03 = bar->addMenu(QStringLiteral("ヘルプ"));
    menu10 = menu03->addAction(QStringLiteral("ヘルプファイル"), this, &Form1::menu10_Click);
    haihun3 = menu03->addSeparator();
    menu11 = menu03->addAction(QStringLiteral("バージョン情報"), this, &Form1::menu11_Click);

    for (QAction* action : { menu6, menu7, menu2, menu5, menu8, menu9 }) {
        action->setEnabled(false);
    }
}

void Form1::setTabOrder()
{
    std::vector<QWidget*> order { money[1], Combo1, Text1, Text2, Command[1], Command[2], Command[3], Command[4],
        money[2], money[3], money[4], money[5], Command1, Command2, Command4, File1, Command3, Command5, Command6,
        Check[0], Command7, Command8 };
    for (int i = 1; i < MaxItems; ++i) {
        order.push_back(Check[i]);
    }
    for (QWidget* widget : { static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4), static_cast<QWidget*>(Text5),
             static_cast<QWidget*>(Text6), static_cast<QWidget*>(Command9), static_cast<QWidget*>(Command10) }) {
        order.push_back(widget);
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void Form1::setClientHeight(int twips)
{
    clientHeight_ = twips;
    client_->setFixedSize(Px(ClientWidth), Px(twips));
}

void Form1::moveTotalLine(int byTwips)
{
    for (CaptionLabel* label : { Label3, Label4 }) {
        label->move(label->x(), label->y() + Px(byTwips));
    }
}

int Form1::ShownMonth() const
{
    return WholeNumberOf(S(Text1->text()));
}

int Form1::ShownDay() const
{
    return WholeNumberOf(S(Text2->text()));
}

void Form1::SetItemList(const std::vector<std::string>& names)
{
    ledger.ItemList = names;
    const QString text = Combo1->currentText();
    Combo1->clear();
    for (const std::string& name : names) {
        Combo1->addItem(Q(name));
    }
    // The box shows a prompt, not an entry: no entry is chosen, so the down
    // key starts at the first item.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(text);
    emit ledgerChanged();
}

QString Form1::ItemName(int code) const
{
    if (code < 1 || code > static_cast<int>(ledger.ItemList.size())) {
        return QString();
    }
    return Q(ledger.ItemList[static_cast<std::size_t>(code - 1)]);
}

void Form1::ShowError(const QString& text)
{
    boxes.Show(this, text, QStringLiteral("エラー"), Buttons::Ok, Icon::Exclamation);
}

std::filesystem::path Form1::FolderPath() const
{
    return std::filesystem::path(workFolder.absolutePath().toStdString());
}

void Form1::closeEvent(QCloseEvent* event)
{
    Integer cancel = 0;
    Form_QueryUnload(cancel, 0);
    if (cancel != 0) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}
