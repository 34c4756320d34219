// The chart window "グラフ": the year by period as stacked bars and one
// period by item as a donut, over the ledger it was opened on. It only reads
// the ledger; it draws again when told that the ledger changed.
#pragma once

#include "chart_builders.h"
#include "message_boxes.h"

#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    ChartWindow(const Ledger& ledger, const ShownDayModel& shown, MessageBoxes& boxes, const QDir& workFolder,
        int period, QWidget* parent = nullptr);

    // Shows period p (1..12) in the donut.
    void ShowPeriod(int period);
    int Period() const
    {
        return period_;
    }
    PeriodKind Kind() const;

    // Draws both charts from the ledger now.
    void Redraw();
    // Draws them once the handler that changed the ledger is done, however
    // many changes it made.
    void RedrawSoon();

    // "画像を保存…": writes both charts as one PNG.
    void SaveImage_Click();
    // The picture it writes stands alone: a heading with the ledger's name,
    // the period shown and "〆日で集計" when on, the two charts below it, and
    // none of the window's buttons.
    QString PictureHeading() const;
    QImage Picture() const;
    // Asks where to write the image, starting from the given path; an empty
    // answer cancels. Tests replace it.
    std::function<QString(QWidget* parent, const QString& suggested)> askImagePath;

    QCheckBox* closingDayBox = nullptr; // "〆日で集計"
    QPushButton* saveImageButton = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QLabel* periodLabel = nullptr;
    QChartView* yearView = nullptr;
    QChartView* monthView = nullptr;
    QLabel* refundsLabel = nullptr;
    QLabel* goalLabel = nullptr;
    QWidget* chartArea = nullptr;

private:
    void createControls();
    void redrawYear();
    void redrawMonth();
    void showTip(const QString& text, bool shown);
    // Qt Charts' dark theme under a dark palette, else its light one.
    QChart::ChartTheme Theme() const;
    // The legend and the axes in the window's own body text.
    void UseBodyFont(QChart& chart) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    const Ledger& ledger_;
    const ShownDayModel& shown_; // the rows shown and the goal list the sums count from
    MessageBoxes& boxes_;
    QDir workFolder_;
    int period_;
    bool redrawPending_ = false;
};
