// Measures the clearing run against the two references that bound it, on this machine, in one run:
//   the tick ceiling: how many events per second an empty 1 ms Qt timer delivers;
//   the re-read floor: reading and sorting the folder and deleting its first file, without any
//   window, per file.
// For each folder size it drives the real main window on the offscreen platform: loads a folder of
// n plain files, presses "Clear Folder" and lets the timer run to the end. It also times the
// program's start-up to its first shown window against a minimal Qt Widgets program.
//
//     bench [--sizes 100,1000,10000,50000] [--startup-runs 41]
#include "filesystem.h"
#include "mainwindow.h"
#include "routing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

void makeFiles(const QByteArray &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        const QByteArray path = folder + "/file" + QByteArray::number(i).rightJustified(6, '0');
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

// The peak resident set, in kB, since the last reset.
long peakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

void resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double tickCeiling()
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    long ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] { ++ticks; });
    QElapsedTimer clock;
    timer.start();
    clock.start();
    while (clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer.stop();
    return double(ticks) * 1000.0 / double(clock.elapsed());
}

// Seconds per file of reading, sorting and deleting the first file until the folder is empty.
double rereadFloor(int count)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    makeFiles(folder, count);
    QElapsedTimer clock;
    clock.start();
    int deleted = 0;
    const auto open = runtime::fs::OpenFolder::open(folder);
    for (;;) {
        const auto entries = open.value().listFiles(false);
        if (!entries || entries.value().empty())
            break;
        if (!open.value().deleteFile(entries.value().front().name).ok())
            break;
        ++deleted;
    }
    return double(clock.nsecsElapsed()) / 1e9 / std::max(1, deleted);
}

struct Run
{
    int deleted = 0;
    double seconds = 0;
    long peak = 0;
};

Run clearingRun(int count)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    makeFiles(folder, count);
    resetPeak();
    Run run;
    {
        forms::Windows windows(app::routing());
        windows.setProgramEnd([] {});
        (void)windows.main.show();
        forms::MainWindow &window = windows.main.touch();
        (void)window.folderBox->setText(dir.path());
        window.loadButton->click();
        QElapsedTimer clock;
        clock.start();
        if (qEnvironmentVariableIsSet("BENCH_HIDDEN"))
            (void)windows.main.hide();
        window.clearButton->click();
        while (window.clearingTimer->enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        run.seconds = double(clock.nsecsElapsed()) / 1e9;
        run.deleted = count - window.fileList->count();
        run.peak = peakKilobytes();
        windows.discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return run;
}

double runOnce(const QString &mode)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationFilePath(), {mode});
    process.waitForFinished(30000);
    return double(clock.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Wall times from starting a copy of this program to its exit at its first drawn window, ours and
// the minimal program's, taken in turns so that both see the same load on the machine.
std::pair<double, double> startupSeconds(int runs)
{
    std::vector<double> ours, minimal;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(runOnce(QStringLiteral("--startup-ours")));
        minimal.push_back(runOnce(QStringLiteral("--startup-minimal")));
    }
    return {median(ours), median(minimal)};
}

// Ends the program once the window it watches has been drawn for the first time: a window is
// shown to the user when it is painted, not when show() returns.
class FirstPaint : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

// The two programs whose start-up is compared: each exits once its first window has been drawn.
int startupChild(int argc, char **argv, bool ours)
{
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    if (ours) {
        forms::Windows windows(app::routing());
        windows.setProgramEnd([] {});
        windows.main.touch().installEventFilter(&firstPaint);
        (void)windows.main.show();
        return QApplication::exec();
    }
    // The minimal program of Qt's own first examples: one window showing one line of text.
    QLabel window(QStringLiteral("Hello"));
    window.resize(409, 401);
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::string(argv[1]) == "--startup-ours")
        return startupChild(argc, argv, true);
    if (argc == 2 && std::string(argv[1]) == "--startup-minimal")
        return startupChild(argc, argv, false);

    std::vector<int> sizes = {100, 1000, 10000, 50000};
    int startupRuns = 41;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--sizes") {
            sizes.clear();
            for (const QByteArray &size : QByteArray(argv[i + 1]).split(','))
                sizes.push_back(size.toInt());
        } else if (flag == "--startup-runs") {
            startupRuns = std::max(1, std::atoi(argv[i + 1]));
        }
    }

    QApplication application(argc, argv);
    const double ceiling = tickCeiling();
    std::printf("tick ceiling: %.0f ticks/s (empty 1 ms timer)\n\n", ceiling);
    std::printf("| files | deleted/s | mean tick (ms) | re-read floor (ms) | tick / floor | rate / ceiling | peak "
                "memory (MB) |\n");
    std::printf("| ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    for (int n : sizes) {
        const Run run = clearingRun(n);
        const double floor = rereadFloor(n);
        const double tick = run.seconds / (run.deleted + 1); // the last tick finds the list empty
        const double rate = run.deleted / run.seconds;
        std::printf("| %d | %.0f | %.3f | %.3f | %.2f | %.2f | %.1f |\n", n, rate, tick * 1e3, floor * 1e3,
                    tick / floor, rate / ceiling, double(run.peak) / 1024.0);
        std::fflush(stdout);
        if (run.deleted != n)
            std::printf("(only %d of %d files were deleted)\n", run.deleted, n);
    }
    const auto [ours, minimal] = startupSeconds(startupRuns);
    std::printf("\nstart-up to the first shown window (median of %d): %.1f ms; minimal Qt Widgets program: %.1f ms; "
                "ratio %.2f\n",
                startupRuns, ours * 1e3, minimal * 1e3, ours / minimal);
    return 0;
}
