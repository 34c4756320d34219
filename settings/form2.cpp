// The settings window's designed layout: every control at its designed place
// in twips, no Qt layouts, as the day book does it.
#include "form2.h"

#include "accessible_role.h"
#include "controls.h"
#include "design.h"
#include "form1.h"
#include "look_alike_input.h"
#include "palette.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Grown from the designed 675 and 1695 to what the installed fonts need:
// the currency box shows "ドル" beside its arrow, and the goal's tail holds
// "ドル以内におさえるぞ！" on one line; the window widens to keep its margin.
constexpr int Combo3Width = 780;
constexpr int Label8Width = 1995;
constexpr int ClientWidth = 6150 + (Label8Width - 1695);
constexpr int ClientHeight = 5385;
// The designed 735 holds four lines of the designed face; the Linux face has
// a little more leading, and the last line would be cut off.
constexpr int Label2Height = 810;

} // namespace

Form2::Form2(Ledger& ledger, MessageBoxes& boxes, Form1& owner)
    : QWidget(&owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ledger(ledger)
    , boxes(boxes)
    , main(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("設定"));
    SetAccessibleRole(this, QAccessible::Dialog);
    setFont(DesignFont(Face::Gothic, 9));
    setFixedSize(Px(ClientWidth), Px(ClientHeight));
    createControls();
    createGoalControls();
    setTabOrder();
    connectHandlers();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
}

void Form2::createControls()
{
    const QFont nameFont = DesignFont(Face::Gothic, 12);
    const QFont smallFont = DesignFont(Face::PGothic, 9);
    Label1 = MakeWrappedLabel(this, QStringLiteral("ファイル名"), 120, 120, 1095, 255, LightGrey);
    Text3 = MakeTextBox(this, 1560, 120, 2055, 375, nameFont);
    Text3->setAccessibleName(QStringLiteral("ファイル名"));
    // A check box caption does not wrap in Qt; this one needs two lines, so a
    // label beside the box carries it and ticks the box when clicked.
    Check2 = MakeCheckBox(this, QString(), 3840, 120, 2175, 495);
    Check2->setAccessibleName(QStringLiteral("起動時にこのファイルを読み込む"));
    Check2Caption
        = MakeWrappedLabel(this, QStringLiteral("起動時にこのファイルを読み込む"), 4140, 150, 1875, 435, LightGrey);
    Line1 = MakeLine(this, 120, 720, 6000);

    Label3 = MakeWrappedLabel(this, QStringLiteral("項目ボックスの中身"), 120, 840, 1215, 375, LightGrey);
    Text4 = MakeTextBox(this, 1560, 840, 1455, 375, nameFont);
    Text4->setAccessibleName(QStringLiteral("項目ボックスの中身"));
    Command3 = MakeButton(this, QStringLiteral("書き込む"), 3120, 840, 975, 375);
    List1 = Place(new QListWidget(this), 4320, 840, 1695, 1860);
    List1->setAccessibleName(QStringLiteral("項目の一覧"));
    // Seven ideographic spaces fill the second line, so that the second
    // sentence starts on the third.
    Label2 = MakeWrappedLabel(this,
        QStringLiteral("項目内容を書き込んでください（１０個まで）") + QString(7, QChar(0x3000))
            + QStringLiteral("また、リスト項目をダブルクリックすると削除します"),
        1560, 1440, 2535, Label2Height, White);
    Command4 = MakeButton(this, QStringLiteral("全削除"), 3120, 2280, 975, 375);
    Line2 = MakeLine(this, 120, 2760, 6000);

    Label4 = MakeWrappedLabel(this, QStringLiteral("スタート時の項目ボックスの数"), 120, 2880, 1455, 375, LightGrey);
    Text1 = MakeTextBox(this, 1800, 3000, 375, 270, smallFont);
    Text1->setAccessibleName(QStringLiteral("スタート時の項目ボックスの数"));
    Text1->setText(QStringLiteral("5"));
    Check1 = MakeCheckBox(this, QStringLiteral("今年はうるう年"), 3960, 3000, 2055, 255);
    Line3 = MakeLine(this, 120, 3360, 6000);

    Line4 = MakeLine(this, 120, 4320, 6000);
    Label9 = MakeWrappedLabel(this, QStringLiteral("〆日"), 120, 4560, 375, 255, LightGrey);
    Text5 = MakeTextBox(this, 720, 4560, 375, 270, smallFont);
    Text5->setAccessibleName(QStringLiteral("〆日"));
    Text5->setTypingLimit(2);
    Text5->setText(QStringLiteral("20"));
    Label10 = MakeWrappedLabel(this, QStringLiteral("日"), 1200, 4680, 255, 255);
    Label11 = MakeWrappedLabel(this, QStringLiteral("通貨"), 1650, 4560, 375, 255, LightGrey);
    Combo3 = MakeComboBox(this, 2220, 4560, Combo3Width, 300, { QStringLiteral("＄"), QStringLiteral("￥") });
    Combo3->setAccessibleName(QStringLiteral("通貨"));
    Combo3->setEditText(QStringLiteral("円"));
    Command1 = MakeButton(this, QStringLiteral("更新＆ＯＫ"), 3240, 4800, 1335, 495);
    Command2 = MakeButton(this, QStringLiteral("キャンセル"), 4800, 4800, 1215, 495);
}

void Form2::createGoalControls()
{
    Label5 = MakeWrappedLabel(this, QStringLiteral("目標"), 120, 3480, 495, 255, LightGrey);
    Label5->setFont(DesignFont(Face::Gothic, 9.75));
    Combo1 = MakeComboBox(
        this, 180, 3900, 1095, 300, { QStringLiteral("１日"), QStringLiteral("月"), QStringLiteral("１年") });
    Combo1->setAccessibleName(QStringLiteral("目標の期間"));
    Label6 = MakeWrappedLabel(this, QStringLiteral("の"), 1320, 3960, 255, 255);
    Combo2 = MakeComboBox(this, 1560, 3900, 1335, 300, {});
    Combo2->setAccessibleName(QStringLiteral("目標の項目"));
    Label7 = MakeWrappedLabel(this, QStringLiteral("は"), 2940, 3960, 255, 255);
    Text2 = MakeTextBox(this, 3180, 3840, 1215, 375, DesignFont(Face::PGothic, 12, true));
    Text2->setAccessibleName(QStringLiteral("目標の金額"));
    Text2->setAlignment(Qt::AlignRight);
    Text2->setTypingLimit(6);
    Label8 = MakeWrappedLabel(this, QStringLiteral("円以内におさえる！"), 4440, 3960, Label8Width, 255);
}

void Form2::setTabOrder()
{
    const std::vector<QWidget*> order { Text3, Text4, Text1, Combo1, Combo2, Text2, Command1, Command2, Check1, Check2,
        List1, Command3, Command4, Text5, Combo3 };
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

Form2::~Form2()
{
    Text2->onLostFocus = nullptr;
}

// Connected only once the designed texts stand, so that building the window
// runs no rule.
void Form2::connectHandlers()
{
    connect(Text1, &QLineEdit::textChanged, this, &Form2::Text1_Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form2::Text5_Change);
    Text3->onKeyPress = [this](int& keyAscii) { Text3_KeyPress(keyAscii); };
    Text4->onKeyPress = [this](int& keyAscii) { Text4_KeyPress(keyAscii); };
    Text2->onLostFocus = [this] { Text2_LostFocus(); };
    // The names and the currency word are stored as text: they show the
    // input methods' look-alike signs as the characters the files hold.
    for (QLineEdit* box : { static_cast<QLineEdit*>(Text3), static_cast<QLineEdit*>(Text4), Combo3->lineEdit() }) {
        MapLookAlikesIn(box);
    }
    connect(Combo1, &QComboBox::activated, this, &Form2::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Form2::Combo2_Click);
    connect(Combo3, &QComboBox::editTextChanged, this, &Form2::Combo3_Change);
    connect(Combo3, &QComboBox::activated, this, &Form2::Combo3_Change);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(List1, &QListWidget::itemClicked, this, &Form2::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &Form2::List1_DblClick);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(Check2Caption, &CaptionLabel::clicked, Check2, &QCheckBox::toggle);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
}

void Form2::ShowError(const QString& text)
{
    boxes.Show(this, text, QStringLiteral("エラー"), Buttons::Ok, Icon::Exclamation);
}
