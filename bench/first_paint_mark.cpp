// Preloaded into a program under test (LD_PRELOAD) to mark its first painted
// window the same way in every program: the first expose of a window is
// handled here, which paints the window and hands its pixels to the display,
// and the moment after that is written to the file named by
// FIRST_PAINT_MARK. A little later the peak resident size (VmHWM) follows and
// the program ends, so that nothing of the mark is built into a program.
// With FIRST_PAINT_EXIT set the program ends at the mark itself, so that an
// instruction count (valgrind --tool=callgrind) covers start-up alone.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

long long NowNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string PeakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::to_string(std::strtol(line.c_str() + 6, nullptr, 10));
        }
    }
    return "0";
}

// What the program does right after its first paint (work deferred to then)
// counts towards the peak, so the peak is read a little later.
constexpr int PeakDelayMs = 300;

class FirstPaintMark : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (marked_ || window == nullptr || event->type() != QEvent::Expose) {
            return false;
        }
        static_cast<QObject*>(window)->event(event);
        if (window->isExposed()) {
            marked_ = true;
            paintedAt_ = NowNs();
            if (std::getenv("FIRST_PAINT_EXIT") != nullptr) {
                report();
            }
            QTimer::singleShot(PeakDelayMs, [this] { report(); });
        }
        return true;
    }

private:
    void report() const
    {
        const char* path = std::getenv("FIRST_PAINT_MARK");
        if (std::FILE* out = path != nullptr ? std::fopen(path, "w") : nullptr) {
            std::fprintf(out, "%lld %s\n", paintedAt_, PeakResidentKb().c_str());
            std::fclose(out);
        }
        _exit(0);
    }

    bool marked_ = false;
    long long paintedAt_ = 0;
};

void InstallMark()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintMark);
}

struct AtLoad {
    AtLoad()
    {
        qAddPreRoutine(InstallMark);
    }
} atLoad;

} // namespace
