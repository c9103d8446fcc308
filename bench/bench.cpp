// Measures the clearing run on this machine, in one process, against two references:
//   the tick ceiling: how many events per second an empty 1 ms Qt timer delivers;
//   the independent floor: the least a tick can do, written below with POSIX and the standard
//   library alone (plain readdir, std::sort of the names by bytes, unlink of the first), run on a
//   fresh folder of the same names in turn with the program's run, so both see the same machine.
// For each size and each kind of name it drives the real main window: loads a folder of n files,
// presses "Clear Folder" and lets the timer run, to the end of the folder or, in large folders, for
// the first ticks only. It also times the program's start-up to its first drawn window against a
// minimal Qt Widgets program.
//
//     bench [--sizes 100,1000,...] [--whole-up-to 10000] [--ticks 200] [--repeats 3]
//           [--startup-runs 41] [--platform offscreen|xcb]
// bench/on-xcb runs it on a private X server with accessibility on.
#include "app/routing.h"
#include "forms/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The independent floor: one tick reads the folder with plain readdir, sorts the names by bytes
// and unlinks the first. Nothing of the program is used here.
namespace independent {

std::vector<std::string> readNames(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// Returns whether a file was deleted: the tick that finds the folder empty is the last.
bool tick(const std::string &folder)
{
    std::vector<std::string> names = readNames(folder);
    std::sort(names.begin(), names.end());
    if (names.empty())
        return false;
    return ::unlink((folder + '/' + names.front()).c_str()) == 0;
}

} // namespace independent

struct Ticks
{
    int ticks = 0;
    double seconds = 0;      // all ticks measured
    double firstSeconds = 0; // the first ticks (up to firstTicks)
    int firstTicks = 0;
    long loadedKb = 0, peakKb = 0;
    double listMb = 0; // what the loaded list holds
    double meanMs() const { return ticks ? seconds / ticks * 1e3 : 0; }
    double firstMs() const { return firstTicks ? firstSeconds / firstTicks * 1e3 : 0; }
};

constexpr int firstTicks = 20;

enum class Names
{
    Ascii,
    NonAscii
};

const char *label(Names kind)
{
    return kind == Names::Ascii ? "file-000001" : "café-000001";
}

// A fresh folder of n empty files named as the label shows.
void makeFiles(const QByteArray &folder, int count, Names kind)
{
    const QByteArray stem = kind == Names::Ascii ? QByteArray("/file-") : QByteArray("/caf\xc3\xa9-");
    for (int i = 1; i <= count; ++i) {
        const QByteArray path = folder + stem + QByteArray::number(i).rightJustified(6, '0');
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

long statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ':';
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

// What the process holds now becomes its peak: memory freed by earlier runs is handed back first,
// so that a run's peak shows what it needs itself.
long resetPeak()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusKilobytes("VmRSS");
}

Ticks floorRun(int count, Names kind, int limit)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    makeFiles(folder, count, kind);
    const std::string path = folder.toStdString();
    Ticks run;
    const auto start = Clock::now();
    for (bool more = true; more && run.ticks < limit;) {
        more = independent::tick(path);
        if (++run.ticks == firstTicks) {
            run.firstSeconds = secondsSince(start);
            run.firstTicks = firstTicks;
        }
    }
    run.seconds = secondsSince(start);
    if (run.firstTicks == 0) {
        run.firstSeconds = run.seconds;
        run.firstTicks = run.ticks;
    }
    return run;
}

Ticks programRun(int count, Names kind, int limit)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    makeFiles(folder, count, kind);
    Ticks run;
    {
        forms::Windows windows(app::routing());
        windows.setProgramEnd([] {});
        (void)windows.main.show();
        forms::MainWindow &form = windows.main.touch();
        (void)form.folderBox->setText(dir.path());
        form.loadButton->click();
        QCoreApplication::processEvents();
        run.listMb = double(form.fileList->listing().memoryUse()) / (1024.0 * 1024.0);
        run.loadedKb = resetPeak();

        Clock::time_point start;
        // Connected after the window's own handler: it runs at the end of each tick.
        QObject::connect(form.clearingTimer, &runtime::Timer::timer, &form, [&] {
            if (++run.ticks == firstTicks) {
                run.firstSeconds = secondsSince(start);
                run.firstTicks = firstTicks;
            }
            if (run.ticks == limit)
                form.abortButton->click();
        });
        start = Clock::now();
        form.clearButton->click();
        while (form.clearingTimer->enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        run.seconds = secondsSince(start);
        run.peakKb = statusKilobytes("VmHWM");
        if (run.firstTicks == 0) {
            run.firstSeconds = run.seconds;
            run.firstTicks = run.ticks;
        }
        const int deleted = count - form.fileList->count();
        if (deleted != std::min(count, run.ticks))
            std::printf("(%s, %d files: %d ticks deleted %d files)\n", label(kind), count, run.ticks, deleted);
        windows.discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return run;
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

template <class T, class Key> T medianBy(std::vector<T> runs, Key key)
{
    std::sort(runs.begin(), runs.end(), [&](const T &a, const T &b) { return key(a) < key(b); });
    return runs[runs.size() / 2];
}

double median(std::vector<double> values)
{
    return medianBy(std::move(values), [](double v) { return v; });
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

std::vector<int> numbers(const char *list)
{
    std::vector<int> out;
    for (const QByteArray &item : QByteArray(list).split(','))
        out.push_back(item.toInt());
    return out;
}

struct Options
{
    std::vector<int> sizes = {100, 1000, 2000, 10000, 50000, 100000, 200000};
    int wholeUpTo = 10000;
    int ticks = 200;
    int repeats = 3; // of the whole runs; the first ticks of a large folder are taken once
    int startupRuns = 41;
    QByteArray platform = "offscreen";
};

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char *value = argv[i + 1];
        if (flag == "--sizes")
            options.sizes = numbers(value);
        else if (flag == "--whole-up-to")
            options.wholeUpTo = std::atoi(value);
        else if (flag == "--ticks")
            options.ticks = std::max(firstTicks, std::atoi(value));
        else if (flag == "--repeats")
            options.repeats = std::max(1, std::atoi(value));
        else if (flag == "--startup-runs")
            options.startupRuns = std::max(1, std::atoi(value));
        else if (flag == "--platform")
            options.platform = value;
    }
    return options;
}

double megabytes(long kb)
{
    return double(kb) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]) == "--startup-ours")
        return startupChild(argc, argv, true);
    if (argc == 2 && std::string(argv[1]) == "--startup-minimal")
        return startupChild(argc, argv, false);

    const Options options = parse(argc, argv);
    // The start-up children inherit the platform.
    qputenv("QT_QPA_PLATFORM", options.platform);
    QApplication application(argc, argv);
    const double ceiling = tickCeiling();
    std::printf("platform %s; tick ceiling %.0f ticks/s (empty 1 ms timer); up to %d files the whole run is "
                "measured, above it the first %d ticks; whole runs %d times each, median\n\n",
                options.platform.constData(), ceiling, options.wholeUpTo, options.ticks, options.repeats);
    std::printf("| names | files | ticks | mean tick (ms) | floor (ms) | tick / floor | first-20 tick (ms) | floor "
                "first 20 (ms) | first 20 / floor | deleted/s | rate / ceiling | loaded (MB) | list (MB) | peak "
                "above loaded (MB) |\n");
    std::printf("| --- | ---: | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    std::fflush(stdout);
    for (const int n : options.sizes) {
        for (const Names kind : {Names::Ascii, Names::NonAscii}) {
            const bool whole = n <= options.wholeUpTo;
            const int limit = whole ? n + 1 : options.ticks; // the last tick of a whole run finds it empty
            std::vector<Ticks> ours, floors;
            for (int r = 0; r < (whole ? options.repeats : 1); ++r) {
                ours.push_back(programRun(n, kind, limit));
                floors.push_back(floorRun(n, kind, limit));
            }
            const Ticks run = medianBy(ours, [](const Ticks &t) { return t.meanMs(); });
            const Ticks floor = medianBy(floors, [](const Ticks &t) { return t.meanMs(); });
            const double first = median([&] {
                std::vector<double> v;
                for (const Ticks &t : ours)
                    v.push_back(t.firstMs());
                return v;
            }());
            const double floorFirst = median([&] {
                std::vector<double> v;
                for (const Ticks &t : floors)
                    v.push_back(t.firstMs());
                return v;
            }());
            const double rate = std::min(run.ticks, n) / run.seconds;
            const std::string ticks = whole ? "whole run" : "first " + std::to_string(options.ticks);
            std::printf(
                "| %s | %d | %s | %.3f | %.3f | %.2f | %.3f | %.3f | %.2f | %.0f | %.2f | %.1f | %.2f | %.1f |\n",
                label(kind), n, ticks.c_str(), run.meanMs(), floor.meanMs(), run.meanMs() / floor.meanMs(), first,
                floorFirst, first / floorFirst, rate, rate / ceiling, megabytes(run.loadedKb), run.listMb,
                megabytes(run.peakKb - run.loadedKb));
            std::fflush(stdout);
        }
    }
    // Asked last: the first windows shown bring up the platform's accessibility bridge.
    std::printf("\naccessibility: %s\n", QAccessible::isActive() ? "active" : "off");
    const auto [ours, minimal] = startupSeconds(options.startupRuns);
    std::printf("start-up to the first drawn window (median of %d): %.1f ms; minimal Qt Widgets program: %.1f ms; "
                "ratio %.2f\n",
                options.startupRuns, ours * 1e3, minimal * 1e3, ours / minimal);
    return 0;
}
