// The library's entry: keeps the one chart window and hands it the ledger.
#include "chart_window.h"
#include "charts_plugin.h"
#include "print_preview.h"
#include "window_place.h"

#include <QObject>
#include <QPointer>

// The window deletes itself on closing, which sets the QPointer to null. That is how the next call
// knows to build a new window, and how a ledger change finds nothing to redraw.
class ChartsLibrary : public QObject, public ChartsPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ChartsPlugin_iid)
    Q_INTERFACES(ChartsPlugin)
public:
    // A window already open is only brought to the front: the month passed in is then ignored and
    // the window keeps the period it shows.
    QWidget* ShowChartWindow(QWidget* main, const Ledger& ledger, const ShownDayModel& shown, MessageBoxes& boxes,
        const QDir& workFolder, int month) override
    {
        if (window_ == nullptr) {
            window_ = new ChartWindow(ledger, shown, boxes, workFolder, month, main);
            window_->setAttribute(Qt::WA_DeleteOnClose);
            PlaceBeside(*window_, *main);
        }
        window_->show();
        window_->raise();
        window_->activateWindow();
        return window_;
    }

    void LedgerChanged() override
    {
        if (window_ != nullptr) {
            window_->RedrawSoon();
        }
    }

    // Does not touch window_, so it works with or without an open chart window.
    void ShowPrintPreview(QWidget* main, const Ledger& ledger, MessageBoxes& boxes, const QDir& workFolder,
        const PrintChoice& choice) override
    {
        OpenPrintPreview(main, ledger, choice, { boxes, workFolder });
    }

private:
    QPointer<ChartWindow> window_;
};

#include "chart_plugin.moc"
