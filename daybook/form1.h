// Form1, the day book: the one window that lives for the whole run. It shows
// one day of the ledger year (or per-item totals) in its entry rows and
// carries the menus every command starts from.
//
// The window shows the shared year model through its open ledger, which owns
// the name, the lock and the question about unsaved work. Its controls and
// handlers carry the names the program was designed with; the handlers of one
// behaviour live in one file: layout.cpp (the layout), form1.cpp (what the
// handlers share), lifecycle.cpp, navigation.cpp, rows.cpp, item_choice.cpp,
// amount_keys.cpp, memo.cpp, new_ledger.cpp, file_panel.cpp (Open),
// save_ledger.cpp, load_ledger.cpp, ledger_files.cpp, default_items.cpp,
// period_panel.cpp, goal_colours.cpp.
//
// The window does not own the totals and settings commands: they are objects
// built beside it that connect themselves to its menus, buttons and the
// requests below. Whoever builds the window connects them, then calls
// Form_Load.
#pragma once

#include "caption_label.h"
#include "clock.h"
#include "goal_marks.h"
#include "ledger.h"
#include "ledger_save.h"
#include "message_boxes.h"
#include "open_ledger.h"
#include "palette.h"
#include "shown_day.h"
#include "text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

class Form3;
class QUrl;
class QWindow;
struct ControlEntry;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(Ledger& ledger, MessageBoxes& boxes, const Clock& clock, const QDir& workFolder, QWidget* parent = nullptr);
    ~Form1() override;

    // The font the window and its controls are drawn in unless they say
    // otherwise.
    static QFont WindowFont();

    // The designed client area and rows, in twips.
    static constexpr int ClientWidth = 4335;
    static constexpr int ClientHeight = 5430;
    static constexpr int FirstRowTop = 2400;
    static constexpr int RowGap = 105; // from one row's bottom to the next row's top

    // What the window shows: its boxes and labels report every edit here.
    ShownDayModel shown;

    // Lifecycle (lifecycle.cpp).
    void Form_Load();
    // The top left corner of the window's frame, where the user sees the
    // window, in the startup file's twips of the screen's pixels; "M_sys"
    // remembers this corner.
    QPoint StoredFrameCorner() const;

    // Day navigation (navigation.cpp). Shows month, day as a day arrow
    // reaches a day: the shown amounts and the open memo are stored first,
    // and a totals view gives way to the day view.
    void ShowChosenDay(int month, int day);

    // Fills the rows from the shown day (rows.cpp).
    void ShowDayRows();
    // A command wrote into month, day: the rows show it again when the day
    // view shows that day. A totals view keeps its figures until it is asked
    // again, as after a typed amount.
    void ShowWrittenDay(int month, int day);

    // Memo window (memo.cpp).
    bool MemoWindowShown() const;
    // The memo in the open memo window goes into the shown day's slot (the
    // month's slot in the month view); without an open window, nothing.
    void StoreOpenMemo();
    std::string MemoBoxText() const;
    void SetMemoBoxText(const std::string& memo);
    // Runs edit on the day memos with the open memo window's text stored
    // first and shown again after, so that neither overwrites the other.
    void EditDayMemos(const std::function<void()>& edit);

    // Ledger commands (new_ledger.cpp, open_ledger.cpp, save_ledger.cpp,
    // load_ledger.cpp).
    // Reads the ledger named LoadName; a failed read is shown and changes
    // neither the model nor the window.
    bool LoadLedger();
    // Shows a ledger that was read whole as the window's ledger under
    // LoadName, as a load does once both files are read.
    void ShowReadLedger(Ledger&& read, int itemCount);
    // Reads the shown ledger's side file once the window has painted, and
    // tells sideFileRead, as a load does; for a ledger shown without a load
    // (a kept version gone back to).
    void ReadSideFileOncePainted();
    // Writes the day data file, with the open memo window's text stored into
    // the shown day first; a failure is shown and leaves DataChanged set.
    bool SaveLedgerData();
    // Writes the settings file; a failure is shown and leaves SettingsChanged set.
    bool SaveLedgerSettings();
    // Writes the chosen files as one save. A file that something else changed
    // since this program read or wrote it is replaced only if the user says
    // so; otherwise, as after a failure, the changed flags stay set.
    bool SaveLedgerFiles(LedgerFiles files);

    // The goal's red marks on the item labels and the total line
    // (goal_colours.cpp): the window paints the marks the totals rule or the
    // day-view check gave it last and keeps them in the shown day, where the
    // printed page reads them.
    void ShowGoalMarks(const GoalMarks& marks);

    // Shared helpers.
    int ShownMonth() const;
    int ShownDay() const;
    // The item list: the model's list and Combo1's entries, kept equal.
    void SetItemList(const std::vector<std::string>& names);
    void ShowError(const QString& text);
    std::filesystem::path FolderPath() const;

    // Where the commands of the other folders put their menu items: each new
    // item or separator goes after the ones attached there before it.
    enum class AttachPoint {
        AfterSave, // in "メニュー", after "ファイルに保存", before the separator above "終了"
        // In "メニュー", the commands that carry the ledger's data out to a
        // file and in from one, "CSVに書き出す…" first: each directly after
        // the one attached here before it, with no separator between them.
        Exchange,
        TotalsEnd, // the end of "集計"
        SettingsEnd, // the end of "設定", after "いつも使う項目"
    };
    void Attach(AttachPoint where, QAction* action);
    QAction* AttachSeparator(AttachPoint where);
    // Attaches, behind a separator of its own (none at Exchange, whose
    // commands stand together), a command that writes the
    // ledger's side file: enabled while a ledger is loaded or set up (with
    // "ファイルに保存" after the save, else with "指定日集計") and the side
    // file can be written, saying in its tips why not. A load's side file is
    // read once the window has painted; until then the command stays off
    // rather than have the file read before the paint. With a Shared
    // separator the command joins the ones attached there before it, below
    // their separator.
    enum class Separator { Own, Shared };
    QAction* AttachSideFileCommand(AttachPoint where, const QString& caption, Separator separator = Separator::Own);

    // What the commands of the other folders ask of the window
    // (command_face.cpp) instead of touching its controls. The total line's
    // and the goal line's texts as shown:
    QString TotalLine() const;
    QString GoalLine() const;
    void ShowGoalLine(const QString& sentence);
    // The caption before the total, which carries the currency word.
    void ShowTotalCaption(const QString& caption);
    // The chosen-period panel is up.
    bool PeriodPanelShown() const;
    // Keeps a command enabled exactly while "ファイルに保存" (Save) or
    // "指定日集計" (ChosenPeriod) is: while a ledger is loaded or set up.
    enum class EnabledWith { Save, ChosenPeriod };
    void EnableWith(EnabledWith which, QAction* command);
    // What a first set-up enables: the ledger's menu commands and the save
    // button, and the item box.
    void EnableLedgerCommands();
    void EnableItemBox();
    // The item box's prompt "項目内容".
    void ShowItemPrompt();
    void FocusFirstAmount();
    // What the totals commands show in the window: the "集計" menu's month
    // commands, the date boxes, the chosen period's four boxes as typed, the
    // entry rows and the total line. A row's amount goes in before its item,
    // as the goal check expects.
    void SetMonthTotalsEnabled(bool enabled);
    void SetMonthTotalsCaption(const QString& caption);
    QString MonthBoxText() const;
    void SetMonthBox(const QString& text);
    void SetDayBox(const QString& text);
    std::array<QString, 4> PeriodBoxTexts() const;
    void SetRowAmount(int row, const QString& text);
    void SetRowItem(int row, const QString& caption);
    // Adds a row as the add-row button does.
    void AddRow();
    void ShowTotalLine(const QString& text);

    // Runs a save of the ledger's files, once the user agreed to it, with
    // what goes with every save (the kept version); what that does cannot
    // stop the save. Without it the save runs alone.
    std::function<std::expected<void, FileError>(const SaveKeepingIn& save)> aroundSave;

    // Opens a document with the desktop's open action; tests replace it.
    std::function<void(const QUrl&)> openDocument;
    void OpenWithDesktop(const QUrl& url);
    // Shows a text file read-only in a plain window of the program's own.
    void ShowHelpWindow(const QString& path);

    Ledger& ledger;
    MessageBoxes& boxes;
    const Clock& clock;
    QDir workFolder;
    // The ledger shown, its files, its lock and its question about unsaved work.
    OpenLedger openLedger;

signals:
    // The menu "メニュー" or "集計" is about to open.
    void mainMenuOpening();
    void totalsMenuOpening();
    // New asks for the settings window of a first set-up.
    void settingsWindowAsked();
    // "一般の設定" asks for the settings window of the ledger shown.
    void settingsWindowChosen();
    // The ledger is about to be replaced (New, or a load): a settings window
    // opened for the old one must not reach the next.
    void ledgerReplacing();
    // The side file of a loaded ledger was read, once the window painted it.
    void sideFileRead();
    // A month arrow in the month view asks for the neighbouring month's totals.
    void monthTotalsAsked();
    // A load asks for the goal line of the ledger just read.
    void goalLineAsked();
    // The "集計" menu's commands and the chosen-period panel's "集計" button
    // ask for their totals; the total line's text changed.
    void monthTotalsChosen();
    void yearTotalsChosen();
    void closingDayTotalsChosen();
    void periodTotalsChosen();
    void totalLineChanged();
    // The ledger under the windows changed: it was cleared for a new one, its
    // item list was set (by every load and every applying of the settings),
    // or the shown amounts were stored (every day step, save and totals
    // command stores them first).
    void ledgerChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The handlers, named as the window was designed. Their controls call
    // them; everything outside the day book uses the methods above.
    // Lifecycle (lifecycle.cpp).
    void Form_QueryUnload(Integer& cancel, int unloadMode);
    void Form_Unload();
    void end_Click();
    void menu10_Click();
    void menu11_Click();
    // Day navigation (navigation.cpp).
    void Command_Click(int index);
    // Adding and removing rows (rows.cpp).
    void Command1_Click();
    void Command2_Click();
    // Item choice (item_choice.cpp).
    void Combo1_Click();
    void Label_Click(int index);
    void Label_DblClick(int index);
    void SelectRow(int r);
    // Selects the row and opens the item list for it, from the keyboard.
    void ChooseItemFor(int row);
    // Amount keys and the day total (amount_keys.cpp).
    void money_KeyDown(int index, int keyCode, int shift);
    void money_KeyPress(int index, int& keyAscii);
    void money_Change(int index);
    void money_ChordEdit(int index);
    // Memo window (memo.cpp).
    void Command4_Click();
    // Ledger commands (new_ledger.cpp, file_panel.cpp, save_ledger.cpp).
    void menu1_Click();
    void menu4_Click();
    void File1_Click();
    void File1_DblClick();
    void Command3_Click();
    void Command6_Click();
    void menu3_Click();
    void Command5_Click();
    // Default item panel (default_items.cpp).
    void menu7_Click();
    void Command7_Click();
    void Command8_Click();
    // The chosen-period panel (period_panel.cpp): opening it, moving through
    // its four boxes and closing it. Its "集計" button is the totals' own.
    void menu9_Click();
    void Text3_KeyPress(int& keyAscii);
    void Text4_KeyPress(int& keyAscii);
    void Text5_KeyPress(int& keyAscii);
    void Text6_KeyPress(int& keyAscii);
    void Command10_Click();

    // Window-owned state.
    Integer RowPitch = 0;
    Integer SavedLeft = 0;
    Integer SavedTop = 0;
    Form3* memoWindow = nullptr; // created on first use

    friend std::span<const ControlEntry> ControlLegend();

    // Top strip: the four arrows, Command[DateArrow::MonthBack] ..
    // Command[DateArrow::DayForward].
    std::array<QPushButton*, 5> Command {};
    TextBox* Text1 = nullptr; // shown month
    CaptionLabel* Label1 = nullptr;
    TextBox* Text2 = nullptr; // shown day
    CaptionLabel* Label2 = nullptr;
    CaptionLabel* Label7 = nullptr; // goal line
    QPushButton* Command4 = nullptr; // memo window
    CaptionLabel* Label8 = nullptr; // memo mark
    CaptionLabel* Label5 = nullptr;
    QComboBox* Combo1 = nullptr; // item list
    QPushButton* Command5 = nullptr; // save
    CaptionLabel* Label6 = nullptr;
    QPushButton* Command1 = nullptr; // add a row
    QPushButton* Command2 = nullptr; // remove the last row

    // Entry rows 1..RowCount; slots past RowCount (and 0) are null.
    std::array<CaptionLabel*, RowSlots> Label {};
    std::array<TextBox*, RowSlots> money {};
    CaptionLabel* Label3 = nullptr; // total caption
    CaptionLabel* Label4 = nullptr; // day total

    // The file panel.
    QGroupBox* Frame1 = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command6 = nullptr;
    // The default item panel.
    QGroupBox* Frame2 = nullptr;
    std::array<QCheckBox*, MaxItems> Check {};
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    // The chosen-period panel.
    QGroupBox* Frame3 = nullptr;
    TextBox* Text3 = nullptr;
    TextBox* Text4 = nullptr;
    TextBox* Text5 = nullptr;
    TextBox* Text6 = nullptr;
    CaptionLabel* Label9 = nullptr;
    CaptionLabel* Label10 = nullptr;
    CaptionLabel* Label11 = nullptr;
    CaptionLabel* Label12 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;

    // Menus.
    QMenu* menu00 = nullptr;
    QMenu* menu01 = nullptr;
    QMenu* menu02 = nullptr;
    QMenu* menu03 = nullptr;
    QAction* menu1 = nullptr;
    QAction* menu4 = nullptr;
    QAction* haihun1 = nullptr;
    QAction* menu3 = nullptr;
    QAction* haihun2 = nullptr;
    QAction* end = nullptr;
    QAction* menu6 = nullptr;
    QAction* menu7 = nullptr;
    QAction* menu2 = nullptr;
    QAction* menu5 = nullptr;
    QAction* menu8 = nullptr;
    QAction* menu9 = nullptr;
    QAction* menu10 = nullptr;
    QAction* haihun3 = nullptr;
    QAction* menu11 = nullptr;

    // The shown amounts into the shown day; everything outside the day book
    // asks the open ledger for the ledger as it stands instead.
    void CommitShownAmounts();
    // A key that types into an amount box marks the entries changed.
    void MarkTyped();
    void createTopStrip(QWidget* client);
    void createRows(QWidget* client);
    void createFilePanel(QWidget* client);
    void createDefaultItemPanel(QWidget* client);
    void createPeriodPanel(QWidget* client);
    void createMenus();
    void ConnectCommandRequests();
    void createDayKeys();
    void setTabOrder();
    void NameControls();
    void createRow(int r);
    void destroyRow(int r);
    void setClientHeight(int twips);
    void moveTotalLine(int byTwips);
    void FitTotalCaption();
    void ReturnToDayView();
    void ShowMovedDay();
    enum class RowBlanks { Empty, Kept };
    void FillRow(int r, RowBlanks blanks);
    void ListLedgerFiles();
    void ClearShownLedger();
    void CloseDefaultItemPanel();
    std::optional<QPoint> OnSomeScreen(const QPoint& twips) const;
    QPoint FrameCorner() const;
    void AutoLoadLedger();
    void ReadSideFile();
    void ReadSideFileAfterExpose(const QWindow& window);
    void PlaceFrameAt(const QPoint& corner);

    void SetMemoOpen(bool open);

    QWidget* client_ = nullptr;
    bool memoOpen_ = false; // the memo window's state; the memo button's caption follows it
    int clientHeight_ = 0; // twips
    std::optional<QPoint> pendingFrameCorner_; // until the window manager frames the window
    bool sideFileAfterPaint_ = false; // a load's side file waits for the window's first paint
    QAction* exchangeEnd_ = nullptr; // the command attached at Exchange last
};
