// Measures the clearing run on this machine, in one process, against two references:
//   the tick ceiling: how many events per second an empty 1 ms Qt timer delivers;
//   the independent floor: the least a tick can do, written below with POSIX and the standard
//   library alone (plain readdir, std::sort of the names by bytes, unlink of the first), run on a
//   fresh folder of the same names in turn with the program's run, so both see the same machine.
//   the raw read: the physical limit of a run that reads the whole folder on every tick, the
//   folder read with getdents64 alone, unsorted, and one of its files unlinked.
// For each size and each kind of name it drives the real main window: loads a folder of n files,
// presses "Clear Folder" and lets the timer run, to the end of the folder or, in large folders, for
// the first ticks only. It also times what the file-system worker costs a tick (the same run with
// the worker's requests made on the windows' thread), and the program's start-up to its first
// drawn window against a minimal Qt Widgets program.
//
// With --mount it makes a small disk image of that kind (or, for bindfs, a view of a source folder
// through which changes behind the mount are possible), mounts it under /tmp and runs the program
// and the floor in turn on the same mount instead.
//
// The other modes, each on its own:
//   --whole: whole runs beside `find DIR -mindepth 1 -delete` and the floor's whole run, on fresh
//     folders of the same names; the program's run is timed from "Load Folder" to the run's own end.
//   --million: at 1,000,000 files, "Load Folder" against `ls -f` and `ls`, the resident memory,
//     and the first 2,000 ticks.
//   --load: 1,000-file runs under a `stress-ng --cpu` on every core, in turns with the tick ceiling
//     measured under the same load.
//   --links: whole runs of a folder of symbolic links (each to a file beside the folder) in turns
//     with the same runs of plain files, and the processor time of a tick of the file-system layer
//     alone (the delete, the look and the listing's update) over 20,000 links and over 20,000 files.
//
//     bench [--sizes 100,1000,...] [--whole-up-to 10000] [--ticks 200] [--repeats 3]
//           [--worker-runs 5] [--startup-runs 41] [--platform offscreen|xcb]
//     bench --mount ntfs-3g|fusefat|exfat-fuse|bindfs [--sizes 1000,5000] [--ticks 200] [--repeats 5]
//     bench --whole [--sizes 1000,10000,50000,200000] [--repeats 3] [--floor-whole-up-to 10000]
//     bench --million [--sizes 1000000] [--ticks 2000] [--repeats 3]
//     bench --load [--sizes 1000] [--repeats 5]
//     bench --links [--sizes 10000,100000] [--repeats 3] [--ticks 2000]
// --inline makes the worker's requests on the windows' thread throughout, to see what the hand-off
// between the two threads costs.
// bench/on-xcb runs it on a private X server with accessibility on.
#include "app/routing.h"
#include "forms/mainwindow.h"
#include "fs/filesystem.h"
#include "runtime/worker.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <malloc.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <time.h>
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

// The raw read: the folder read with getdents64 in large batches, nothing sorted or kept but the
// first file's name, which is then unlinked.
bool rawTick(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    static std::vector<char> batch(256 * 1024);
    std::string first;
    for (long got; (got = ::syscall(SYS_getdents64, fd, batch.data(), batch.size())) > 0;) {
        for (long at = 0; at < got;) {
            const auto *record = reinterpret_cast<const dirent64 *>(batch.data() + at);
            at += record->d_reclen;
            if (first.empty() && record->d_type == DT_REG)
                first = record->d_name;
        }
    }
    ::close(fd);
    return !first.empty() && ::unlink((folder + '/' + first).c_str()) == 0;
}

} // namespace independent

struct Ticks
{
    int ticks = 0;
    double seconds = 0;      // all ticks measured
    double firstSeconds = 0; // the first ticks (up to firstTicks)
    int firstTicks = 0;
    long loadedKb = 0, peakKb = 0;
    double listMb = 0;      // what the loaded list holds
    double busySeconds = 0; // the windows' thread not waiting for events
    double reusedShare = 0; // rows a tick kept in their order, as a share of the rows listed
    double loadSeconds = 0; // "Load Folder" pressed to the list shown
    long loadPeakKb = 0;    // the resident set's peak while loading
    bool endedByItself = false;
    int slowTicks = 0;      // ticks that came more than 2 ms after the one before
    double slowSeconds = 0; // the time between those and the ticks before them
    double busyMs() const { return ticks ? busySeconds / ticks * 1e3 : 0; }
    double meanMs() const { return ticks ? seconds / ticks * 1e3 : 0; }
    double firstMs() const { return firstTicks ? firstSeconds / firstTicks * 1e3 : 0; }
};

constexpr int firstTicks = 20;

enum class Names
{
    Ascii,
    NonAscii,
    InvalidUtf8
};

const char *label(Names kind)
{
    switch (kind) {
    case Names::Ascii:
        return "file-000001";
    case Names::NonAscii:
        return "café-000001";
    case Names::InvalidUtf8:
        return "caf\\xe9-000001";
    }
    return "";
}

QByteArray stemOf(Names kind)
{
    switch (kind) {
    case Names::Ascii:
        return "/file-";
    case Names::NonAscii:
        return "/caf\xc3\xa9-";
    case Names::InvalidUtf8:
        return "/caf\xe9-"; // Latin-1, not valid UTF-8
    }
    return {};
}

// A fresh folder of n empty files named as the label shows.
void makeFiles(const QByteArray &folder, int count, Names kind)
{
    const QByteArray stem = stemOf(kind);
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

// What a run left in its folder, removed by the bytes of each name: QDir passes over names that
// are not valid UTF-8.
void emptyFolder(const QByteArray &folder)
{
    for (const std::string &name : independent::readNames(folder.toStdString()))
        ::unlink((folder.toStdString() + '/' + name).c_str());
}

// A fresh folder for one run, on the mount under test or in the system's temporary folder.
QString runFolderTemplate(const QString &parent)
{
    return (parent.isEmpty() ? QDir::tempPath() : parent) + QStringLiteral("/bench-run-XXXXXX");
}

QString mountParent; // --mount: where the image is mounted

template <class Tick> Ticks posixRun(int count, Names kind, int limit, Tick tick)
{
    QTemporaryDir dir(runFolderTemplate(mountParent));
    const QByteArray folder = QFile::encodeName(dir.path());
    makeFiles(folder, count, kind);
    const std::string path = folder.toStdString();
    Ticks run;
    const auto start = Clock::now();
    for (bool more = true; more && (limit <= 0 || run.ticks < limit);) {
        more = tick(path);
        if (++run.ticks == firstTicks) {
            run.firstSeconds = secondsSince(start);
            run.firstTicks = firstTicks;
        }
    }
    run.seconds = secondsSince(start);
    run.busySeconds = run.seconds;
    run.endedByItself = limit <= 0 || run.ticks < limit;
    emptyFolder(folder);
    if (run.firstTicks == 0) {
        run.firstSeconds = run.seconds;
        run.firstTicks = run.ticks;
    }
    return run;
}

Ticks floorRun(int count, Names kind, int limit)
{
    return posixRun(count, kind, limit, independent::tick);
}

Ticks rawRun(int count, Names kind, int limit)
{
    return posixRun(count, kind, limit, independent::rawTick);
}

// The processor time of the whole process, its threads and its system calls; not the time spent
// asleep, waiting for the timer or for a FUSE daemon.
double processorSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The real main window on a folder that is there: "Load Folder", then, unless `clear` is false,
// "Clear Folder" and the timer, for `limit` ticks or, with a limit of 0, until the run ends by itself.
Ticks programRunIn(const QString &path, int count, int limit, bool clear = true)
{
    Ticks run;
    double reused = 0, listed = 0;
    forms::Windows windows(app::routing());
    windows.setProgramEnd([] {});
    (void)windows.main.show();
    forms::MainWindow &form = windows.main.touch();
    (void)form.folderBox->setText(path);
    QCoreApplication::processEvents();
    (void)resetPeak();
    const auto loadStart = Clock::now();
    form.loadButton->click(); // returns once the listing is in the list
    QCoreApplication::processEvents();
    run.loadSeconds = secondsSince(loadStart);
    run.loadPeakKb = statusKilobytes("VmHWM");
    run.listMb = double(form.fileList->listing().memoryUse()) / (1024.0 * 1024.0);
    if (form.fileList->count() != count)
        std::printf("(%d files: %d listed after the load)\n", count, form.fileList->count());
    run.loadedKb = resetPeak();

    if (clear) {
        Clock::time_point start;
        bool aborted = false;
        // Connected after the window's own handler: it runs at the end of each tick.
        Clock::time_point last;
        QObject::connect(form.clearingTimer, &runtime::Timer::timer, &form, [&] {
            const auto now = Clock::now();
            if (run.ticks > 0 && now - last > std::chrono::milliseconds(2)) {
                ++run.slowTicks;
                run.slowSeconds += std::chrono::duration<double>(now - last).count();
            }
            last = now;
            reused += double(form.fileList->listing().reusedRows());
            listed += double(form.fileList->count());
            if (++run.ticks == firstTicks) {
                run.firstSeconds = secondsSince(start);
                run.firstTicks = firstTicks;
            }
            if (run.ticks == limit) {
                aborted = true;
                form.abortButton->click();
            }
        });
        const double processorAtStart = processorSeconds();
        start = Clock::now();
        form.clearButton->click();
        while (form.clearingTimer->enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        run.seconds = secondsSince(start);
        run.busySeconds = processorSeconds() - processorAtStart;
        run.reusedShare = listed > 0 ? reused / listed : 0;
        run.peakKb = statusKilobytes("VmHWM");
        run.endedByItself = !aborted;
        if (run.firstTicks == 0) {
            run.firstSeconds = run.seconds;
            run.firstTicks = run.ticks;
        }
        const int deleted = count - form.fileList->count();
        const int expected = limit > 0 ? std::min(count, run.ticks) : count;
        if (deleted != expected)
            std::printf("(%d files: %d ticks deleted %d files%s)\n", count, run.ticks, deleted,
                        run.endedByItself ? "" : ", aborted");
    }
    windows.discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

Ticks programRun(int count, Names kind, int limit)
{
    QTemporaryDir dir(runFolderTemplate(mountParent));
    makeFiles(QFile::encodeName(dir.path()), count, kind);
    Ticks run = programRunIn(dir.path(), count, limit);
    emptyFolder(QFile::encodeName(dir.path()));
    return run;
}

struct Ceiling
{
    double ticksPerSecond = 0;
    int slowTicks = 0;    // ticks that came more than 2 ms after the one before
    double slowShare = 0; // the share of the time in those gaps
};

Ceiling measuredCeiling()
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    long ticks = 0;
    Ceiling ceiling;
    double slowSeconds = 0;
    Clock::time_point last;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        const auto now = Clock::now();
        if (ticks > 0 && now - last > std::chrono::milliseconds(2)) {
            ++ceiling.slowTicks;
            slowSeconds += std::chrono::duration<double>(now - last).count();
        }
        last = now;
        ++ticks;
    });
    QElapsedTimer clock;
    timer.start();
    clock.start();
    while (clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer.stop();
    ceiling.ticksPerSecond = double(ticks) * 1000.0 / double(clock.elapsed());
    ceiling.slowShare = slowSeconds * 1000.0 / double(clock.elapsed());
    return ceiling;
}

double tickCeiling()
{
    return measuredCeiling().ticksPerSecond;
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
    int wholeUpTo = 2000;
    int ticks = 200;
    int repeats = 5;
    int largeRepeats = 3; // above 10,000 files
    int workerRuns = 5;
    int workerAt = 10000;
    int startupRuns = 41;
    QByteArray platform = "offscreen";
    QByteArray mount;           // a kind of disk image, or none
    QByteArray mode;            // whole, million, load, or the main table
    int floorWholeUpTo = 10000; // --whole: above it the floor's run is integrated from samples
    bool inlineWorker = false;  // --inline: the worker's requests made on the windows' thread throughout
    bool sizesGiven = false, ticksGiven = false, repeatsGiven = false;
};

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--inline") {
            options.inlineWorker = true;
            continue;
        }
        if (flag == "--whole" || flag == "--million" || flag == "--load" || flag == "--links") {
            options.mode = QByteArray(argv[i] + 2);
            continue;
        }
        if (i + 1 >= argc)
            break;
        const char *value = argv[++i];
        if (flag == "--sizes") {
            options.sizes = numbers(value);
            options.sizesGiven = true;
        } else if (flag == "--whole-up-to")
            options.wholeUpTo = std::atoi(value);
        else if (flag == "--floor-whole-up-to")
            options.floorWholeUpTo = std::atoi(value);
        else if (flag == "--ticks") {
            options.ticks = std::max(firstTicks, std::atoi(value));
            options.ticksGiven = true;
        } else if (flag == "--repeats") {
            options.repeats = options.largeRepeats = std::max(1, std::atoi(value));
            options.repeatsGiven = true;
        } else if (flag == "--startup-runs")
            options.startupRuns = std::max(1, std::atoi(value));
        else if (flag == "--platform")
            options.platform = value;
        else if (flag == "--worker-runs")
            options.workerRuns = std::max(0, std::atoi(value));
        else if (flag == "--mount")
            options.mount = value;
    }
    if (!options.sizesGiven) {
        if (options.mount == "bindfs")
            options.sizes = {10000};
        else if (!options.mount.isEmpty())
            options.sizes = {1000, 5000};
        else if (options.mode == "whole")
            options.sizes = {1000, 10000, 50000, 200000};
        else if (options.mode == "million")
            options.sizes = {1000000};
        else if (options.mode == "load")
            options.sizes = {1000};
        else if (options.mode == "links")
            options.sizes = {10000, 100000};
    }
    if (options.mode == "million" && !options.ticksGiven)
        options.ticks = 2000;
    if ((options.mode == "whole" || options.mode == "links") && !options.repeatsGiven)
        options.repeats = 3;
    if (options.mode == "links" && !options.ticksGiven)
        options.ticks = 2000;
    return options;
}

double megabytes(long kb)
{
    return double(kb) / 1024.0;
}

double medianOf(const std::vector<Ticks> &runs, double (*field)(const Ticks &))
{
    std::vector<double> values;
    for (const Ticks &t : runs)
        values.push_back(field(t));
    return median(values);
}

double meanOf(const Ticks &t)
{
    return t.meanMs();
}
double firstOf(const Ticks &t)
{
    return t.firstMs();
}
double busyOf(const Ticks &t)
{
    return t.busyMs();
}
double reusedOf(const Ticks &t)
{
    return t.reusedShare;
}
double rateOf(const Ticks &t)
{
    return t.seconds > 0 ? t.ticks / t.seconds : 0;
}

std::vector<Names> kindsFor(int n)
{
    if (n > 10000)
        return {Names::Ascii, Names::NonAscii};
    return {Names::Ascii, Names::NonAscii, Names::InvalidUtf8};
}

// The table of one machine's file system: the program against the floor and the raw read.
void localTable(const Options &options, double ceiling)
{
    std::printf(
        "| names | files | ticks | mean tick (ms) | floor (ms) | tick / floor | first-20 tick (ms) | floor "
        "first 20 (ms) | first 20 / floor | processor per tick (ms) | raw read (ms) | tick / raw read | deleted/s | "
        "rate / ceiling | "
        "rows reused per tick | loaded (MB) | list (MB) | peak above loaded (MB) | ticks after a gap over 2 ms | "
        "share of the time in those gaps |\n");
    std::printf(
        "| --- | ---: | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: "
        "| ---: | ---: | ---: | ---: | ---: |\n");
    std::fflush(stdout);
    for (const int n : options.sizes) {
        for (const Names kind : kindsFor(n)) {
            const bool whole = n <= options.wholeUpTo;
            const int limit = whole ? 0 : options.ticks; // 0: until the run ends by itself
            std::vector<Ticks> ours, floors, raws;
            for (int r = 0; r < (whole || n <= 10000 ? options.repeats : options.largeRepeats); ++r) {
                ours.push_back(programRun(n, kind, limit));
                floors.push_back(floorRun(n, kind, limit));
                raws.push_back(rawRun(n, kind, limit));
            }
            const Ticks run = medianBy(ours, [](const Ticks &t) { return t.meanMs(); });
            const double mean = medianOf(ours, meanOf), floor = medianOf(floors, meanOf);
            const double first = medianOf(ours, firstOf), floorFirst = medianOf(floors, firstOf);
            const double raw = medianOf(raws, meanOf);
            const double rate = std::min(run.ticks, n) / run.seconds;
            const std::string ticks = whole ? "whole run" : "first " + std::to_string(options.ticks);
            std::printf(
                "| %s | %d | %s | %.3f | %.3f | %.2f | %.3f | %.3f | %.2f | %.3f | %.3f | %.2f | %.0f | %.2f | %.2f | "
                "%.1f | %.2f | %.1f | %d | %.3f |\n",
                label(kind), n, ticks.c_str(), mean, floor, mean / floor, first, floorFirst, first / floorFirst,
                medianOf(ours, busyOf), raw, mean / raw, rate, rate / ceiling, medianOf(ours, reusedOf),
                megabytes(run.loadedKb), run.listMb, megabytes(run.peakKb - run.loadedKb), run.slowTicks,
                run.seconds > 0 ? run.slowSeconds / run.seconds : 0);
            std::fflush(stdout);
        }
    }
}

// What the worker costs a tick: the same first ticks with the worker's requests made on the
// windows' thread, in turns.
void workerCost(const Options &options)
{
    if (options.workerRuns == 0)
        return;
    std::vector<Ticks> threaded, inlined;
    for (int r = 0; r < options.workerRuns; ++r) {
        threaded.push_back(programRun(options.workerAt, Names::Ascii, options.ticks));
        runtime::worker::setInline(true);
        inlined.push_back(programRun(options.workerAt, Names::Ascii, options.ticks));
        runtime::worker::setInline(false);
    }
    const double with = medianOf(threaded, meanOf), without = medianOf(inlined, meanOf);
    std::printf("\nworker at %d files (first %d ticks, median of %d in turns): %.3f ms a tick with the worker, "
                "%.3f ms with its requests made on the windows' thread: %+.1f%%\n",
                options.workerAt, options.ticks, options.workerRuns, with, without, (with / without - 1) * 100);
    std::fflush(stdout);
}

// The machine's load average over the last minute, as the system gives it.
std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one;
    file >> one;
    return one;
}

// Wall time of one command, its output thrown away.
double commandSeconds(const QString &program, const QStringList &arguments, const QStringList &environment = {})
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        process.setProcessEnvironment(env);
    }
    const auto start = Clock::now();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        std::printf("(%s exited with %d)\n", program.toLocal8Bit().constData(), process.exitCode());
    return secondsSince(start);
}

// `find DIR -mindepth 1 -delete` on a fresh folder of the same names: what a user would run instead.
double findDeleteSeconds(int count, Names kind)
{
    QTemporaryDir dir(runFolderTemplate(mountParent));
    makeFiles(QFile::encodeName(dir.path()), count, kind);
    return commandSeconds(QStringLiteral("find"),
                          {dir.path(), QStringLiteral("-mindepth"), QStringLiteral("1"), QStringLiteral("-delete")});
}

// The floor's whole run where it would take too long to wait for: a folder of n files is emptied as
// the floor empties it, its ticks timed at a few fill levels (`sample` ticks each), the files in
// between unlinked in the floor's order without timing; the whole run is the trapezoid sum of the
// mean tick over the levels, with the last tenth at the cost of the n/10 level (ext4 does not
// shrink a folder as it empties, so the last ticks cost about what those before them did).
double floorIntegratedSeconds(int count, Names kind, int sample)
{
    QTemporaryDir dir(runFolderTemplate(mountParent));
    const QByteArray folder = QFile::encodeName(dir.path());
    makeFiles(folder, count, kind);
    const std::string path = folder.toStdString();
    std::vector<std::string> names = independent::readNames(path);
    std::sort(names.begin(), names.end());
    const std::vector<int> levels = {count, count * 3 / 4, count / 2, count / 4, count / 10};
    std::vector<double> costs;
    std::size_t next = 0; // names[next] is the first left
    for (const int level : levels) {
        for (; int(names.size() - next) > level; ++next)
            ::unlink((path + '/' + names[next]).c_str());
        const auto start = Clock::now();
        int ticks = 0;
        for (; ticks < sample && independent::tick(path); ++ticks)
            ++next;
        costs.push_back(ticks ? secondsSince(start) / ticks : 0);
    }
    double total = 0;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
        total += double(levels[i] - levels[i + 1]) * (costs[i] + costs[i + 1]) / 2;
    total += double(levels.back()) * costs.back();
    emptyFolder(folder);
    return total;
}

// Whole runs: the program from "Load Folder" to the run's own end, `find -delete` and the floor,
// each on a fresh folder of the same names, in turns.
void wholeTable(const Options &options, double ceiling)
{
    const int sample = options.ticks;
    std::printf("whole runs, names file-000001...; the program from pressing \"Load Folder\" to the run's own end; "
                "`find DIR -mindepth 1 -delete` and the floor on fresh folders of the same names; in turns, %d runs "
                "each up to 50000 files, 1 above, median; the floor's run measured whole up to %d files, above it "
                "integrated from %d-tick samples at n, 3n/4, n/2, n/4 and n/10 files left (the last tenth at the "
                "n/10 tick)\n\n",
                options.repeats, options.floorWholeUpTo, sample);
    std::printf("| files | program whole run (s) | of which load (s) | find -delete (s) | floor whole run (s) | floor "
                "measured | n / ceiling (s) | whole run / (n / ceiling) | program / find | processor per tick (ms) "
                "| load average |\n");
    std::printf("| ---: | ---: | ---: | ---: | ---: | --- | ---: | ---: | ---: | ---: | ---: |\n");
    std::fflush(stdout);
    for (const int n : options.sizes) {
        std::vector<double> program, load, find, floor, busy;
        const bool floorWhole = n <= options.floorWholeUpTo;
        const int repeats = n > 50000 ? 1 : options.repeats;
        for (int r = 0; r < repeats; ++r) {
            {
                QTemporaryDir dir(runFolderTemplate(mountParent));
                makeFiles(QFile::encodeName(dir.path()), n, Names::Ascii);
                const Ticks run = programRunIn(dir.path(), n, 0);
                if (!run.endedByItself)
                    std::printf("(%d files: the run did not end by itself)\n", n);
                program.push_back(run.loadSeconds + run.seconds);
                load.push_back(run.loadSeconds);
                busy.push_back(run.busyMs());
                emptyFolder(QFile::encodeName(dir.path()));
            }
            find.push_back(findDeleteSeconds(n, Names::Ascii));
            floor.push_back(floorWhole ? floorRun(n, Names::Ascii, 0).seconds
                                       : floorIntegratedSeconds(n, Names::Ascii, sample));
        }
        const double whole = median(program), pace = n / ceiling;
        std::printf("| %d | %.2f | %.3f | %.3f | %.1f | %s | %.2f | %.3f | %.0f | %.3f | %s |\n", n, whole,
                    median(load), median(find), median(floor), floorWhole ? "whole" : "integrated", pace, whole / pace,
                    whole / median(find), median(busy), loadAverage().c_str());
        std::fflush(stdout);
    }
}

// A fresh folder of n symbolic links named link-000001..., each to a file of its own in `targets`,
// a folder beside it.
void makeLinks(const QByteArray &folder, const QByteArray &targets, int count)
{
    makeFiles(targets, count, Names::Ascii);
    for (int i = 1; i <= count; ++i) {
        const QByteArray number = QByteArray::number(i).rightJustified(6, '0');
        (void)::symlink((targets + "/file-" + number).constData(), (folder + "/link-" + number).constData());
    }
}

// The file-system layer alone, as a tick uses it: the first listed name deleted, the folder looked
// at again with the names after it, and the listing updated; the processor time per tick.
double fsTickMs(const QByteArray &folder, int ticks)
{
    auto open = fs::OpenFolder::open(folder);
    if (!open)
        return -1;
    const fs::OpenFolder &loaded = open.value();
    fs::KnownAttributes known;
    auto read = loaded.readListing(false, known);
    if (!read)
        return -1;
    fs::Listing listing = std::move(read).value();
    fs::FolderUpdate update;
    const double start = processorSeconds();
    int done = 0;
    for (; done < ticks && !listing.isEmpty(); ++done) {
        const QByteArray name = listing.name(0).toByteArray();
        std::vector<QByteArray> next;
        for (qsizetype row = 1; row < std::min<qsizetype>(listing.size(), 5); ++row)
            next.push_back(listing.name(row).toByteArray());
        if (!loaded.deleteFile(name) || !loaded.update(fs::OpenFolder::Look::Changes, false, update, known, next))
            break;
        if (!fs::apply(listing, update))
            break;
    }
    return done ? (processorSeconds() - start) / done * 1e3 : -1;
}

// Whole runs of links in turns with whole runs of files, then the file-system layer's tick.
void linksTable(const Options &options, double ceiling)
{
    std::printf("whole runs from pressing \"Load Folder\" to the run's own end, of a folder of n symbolic links "
                "(each to a file of its own beside the folder) and of a folder of n plain files, in turns; %d runs "
                "each up to 10000, 1 above, median; load average %s\n\n",
                options.repeats, loadAverage().c_str());
    std::printf("| entries | links whole run (s) | files whole run (s) | links / files | n / ceiling (s) | links "
                "processor per tick (ms) | files processor per tick (ms) |\n");
    std::printf("| ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    std::fflush(stdout);
    for (const int n : options.sizes) {
        std::vector<double> links, files, linksBusy, filesBusy;
        const int repeats = n > 10000 ? 1 : options.repeats;
        for (int r = 0; r < repeats; ++r) {
            {
                QTemporaryDir dir(runFolderTemplate(mountParent));
                const QByteArray base = QFile::encodeName(dir.path());
                QDir(dir.path()).mkdir(QStringLiteral("links"));
                QDir(dir.path()).mkdir(QStringLiteral("targets"));
                makeLinks(base + "/links", base + "/targets", n);
                const Ticks run = programRunIn(QFile::decodeName(base + "/links"), n, 0);
                if (!run.endedByItself)
                    std::printf("(%d links: the run did not end by itself)\n", n);
                links.push_back(run.loadSeconds + run.seconds);
                linksBusy.push_back(run.busyMs());
                emptyFolder(base + "/links");
                emptyFolder(base + "/targets");
            }
            {
                QTemporaryDir dir(runFolderTemplate(mountParent));
                makeFiles(QFile::encodeName(dir.path()), n, Names::Ascii);
                const Ticks run = programRunIn(dir.path(), n, 0);
                files.push_back(run.loadSeconds + run.seconds);
                filesBusy.push_back(run.busyMs());
                emptyFolder(QFile::encodeName(dir.path()));
            }
        }
        std::printf("| %d | %.2f | %.2f | %.3f | %.2f | %.3f | %.3f |\n", n, median(links), median(files),
                    median(links) / median(files), n / ceiling, median(linksBusy), median(filesBusy));
        std::fflush(stdout);
    }

    constexpr int entries = 20000;
    std::printf("\nthe file-system layer alone (delete, look, listing updated), %d ticks from a folder of %d "
                "entries, processor per tick, in turns, median of %d\n\n",
                options.ticks, entries, options.repeats);
    std::printf("| folder | processor per tick (ms) |\n| --- | ---: |\n");
    std::vector<double> links, files;
    for (int r = 0; r < options.repeats; ++r) {
        {
            QTemporaryDir dir(runFolderTemplate(mountParent));
            const QByteArray base = QFile::encodeName(dir.path());
            QDir(dir.path()).mkdir(QStringLiteral("links"));
            QDir(dir.path()).mkdir(QStringLiteral("targets"));
            makeLinks(base + "/links", base + "/targets", entries);
            links.push_back(fsTickMs(base + "/links", options.ticks));
            emptyFolder(base + "/links");
            emptyFolder(base + "/targets");
        }
        {
            QTemporaryDir dir(runFolderTemplate(mountParent));
            makeFiles(QFile::encodeName(dir.path()), entries, Names::Ascii);
            files.push_back(fsTickMs(QFile::encodeName(dir.path()), options.ticks));
            emptyFolder(QFile::encodeName(dir.path()));
        }
    }
    std::printf("| %d links | %.4f |\n| %d files | %.4f |\n", entries, median(links), entries, median(files));
    std::fflush(stdout);
}

// A locale that sorts by language where the machine has one, else C.UTF-8.
QString sortingLocale()
{
    if (const locale_t english = ::newlocale(LC_ALL_MASK, "en_US.UTF-8", locale_t(nullptr))) {
        ::freelocale(english);
        return QStringLiteral("en_US.UTF-8");
    }
    return QStringLiteral("C.UTF-8");
}

// One big folder, made once: "Load Folder" against `ls -f` and `ls` in turns, then the first ticks
// of runs on what is left of it (a run deletes, so the runs come last).
void millionTable(const Options &options, double ceiling)
{
    const int n = options.sizes.front();
    QTemporaryDir dir(runFolderTemplate(mountParent));
    const QByteArray folder = QFile::encodeName(dir.path());
    const auto making = Clock::now();
    makeFiles(folder, n, Names::Ascii);
    const QString locale = sortingLocale();
    std::printf("%d files (file-000001...) made in %.1f s; load average %s; in turns, %d runs each, median; `ls` "
                "sorts with LC_ALL=%s\n\n",
                n, secondsSince(making), loadAverage().c_str(), options.repeats, locale.toLocal8Bit().constData());
    std::vector<double> loads, lsF, lsSorted, loaded, peak, list;
    for (int r = 0; r < options.repeats; ++r) {
        const Ticks run = programRunIn(dir.path(), n, 0, false);
        loads.push_back(run.loadSeconds);
        loaded.push_back(megabytes(run.loadedKb));
        peak.push_back(megabytes(run.loadPeakKb));
        list.push_back(run.listMb);
        lsF.push_back(commandSeconds(QStringLiteral("ls"), {QStringLiteral("-f"), dir.path()}));
        lsSorted.push_back(commandSeconds(QStringLiteral("ls"), {dir.path()}, {QStringLiteral("LC_ALL=") + locale}));
    }
    const double load = median(loads);
    std::printf("| files | \"Load Folder\" (s) | ls -f (s) | ls (s) | load / ls -f | load / ls | loaded (MB) | peak "
                "while loading (MB) | list (MB) |\n");
    std::printf("| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    std::printf("| %d | %.3f | %.3f | %.3f | %.2f | %.2f | %.1f | %.1f | %.1f |\n\n", n, load, median(lsF),
                median(lsSorted), load / median(lsF), load / median(lsSorted), median(loaded), median(peak),
                median(list));
    std::fflush(stdout);

    std::vector<Ticks> runs;
    int left = n;
    for (int r = 0; r < options.repeats; ++r) {
        runs.push_back(programRunIn(dir.path(), left, options.ticks));
        left -= std::min(left, runs.back().ticks);
    }
    std::printf("| files | ticks | mean tick (ms) | first-20 tick (ms) | processor per tick (ms) | deleted/s | rate / "
                "ceiling | peak above loaded (MB) |\n");
    std::printf("| ---: | --- | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    const Ticks run = medianBy(runs, [](const Ticks &t) { return t.meanMs(); });
    const double rate = medianOf(runs, rateOf);
    std::printf("| %d | first %d | %.3f | %.3f | %.3f | %.0f | %.2f | %.1f |\n", n, options.ticks,
                medianOf(runs, meanOf), medianOf(runs, firstOf), medianOf(runs, busyOf), rate, rate / ceiling,
                megabytes(run.peakKb - run.loadedKb));
    std::fflush(stdout);
    emptyFolder(folder);
}

// Runs under full load: a `stress-ng --cpu` worker on every core for the whole measurement, and in
// turns the tick ceiling under that load and a whole run of the program.
int loadTable(const Options &options)
{
    const QString stress = QStandardPaths::findExecutable(QStringLiteral("stress-ng"));
    if (stress.isEmpty()) {
        std::printf("stress-ng is not installed: apt-get install stress-ng (Debian's package of that name)\n");
        return 1;
    }
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    const int n = options.sizes.front();
    std::printf("load average before %s; `stress-ng --cpu %ld` (one worker on every core, at this program's "
                "priority) during the whole measurement\n",
                loadAverage().c_str(), cores);
    QProcess load;
    load.setStandardOutputFile(QProcess::nullDevice());
    load.setStandardErrorFile(QProcess::nullDevice());
    load.start(stress, {QStringLiteral("--cpu"), QString::number(cores)});
    if (!load.waitForStarted()) {
        std::printf("stress-ng did not start\n");
        return 1;
    }
    QThread::sleep(2);
    std::vector<double> ceilings, rates, ratios;
    for (int r = 0; r < options.repeats; ++r) {
        const double ceiling = tickCeiling();
        const Ticks run = programRun(n, Names::Ascii, 0);
        const double rate = std::min(run.ticks, n) / run.seconds;
        ceilings.push_back(ceiling);
        rates.push_back(rate);
        ratios.push_back(rate / ceiling);
        std::printf("turn %d: ceiling under load %.0f ticks/s, run %.0f deleted/s, %.2f\n", r + 1, ceiling, rate,
                    rate / ceiling);
        std::fflush(stdout);
    }
    const std::string during = loadAverage();
    load.terminate();
    if (!load.waitForFinished(10000)) {
        load.kill();
        load.waitForFinished();
    }
    std::printf(
        "\n| files | ceiling under load (ticks/s) | deleted/s under load | rate / loaded ceiling | load average "
        "|\n| ---: | ---: | ---: | ---: | ---: |\n| %d | %.0f | %.0f | %.2f | %s |\n",
        n, median(ceilings), median(rates), median(ratios), during.c_str());
    return 0;
}

// A disk image of one kind, made and mounted under /tmp for the run and unmounted after it.
class MountedImage
{
public:
    explicit MountedImage(const QByteArray &kind) : m_host(QDir::tempPath() + QStringLiteral("/bench-mount-XXXXXX"))
    {
        const QString image = m_host.path() + QStringLiteral("/image");
        m_point = m_host.path() + QStringLiteral("/mount");
        QDir().mkpath(m_point);
        QStringList make, mount;
        if (kind == "bindfs") {
            // A view of a source folder: what is changed in the source reaches the view without a
            // report to its readers, as on a network share.
            const QString source = m_host.path() + QStringLiteral("/source");
            QDir().mkpath(source);
            m_mounted = run({QStringLiteral("bindfs"), source, m_point});
            return;
        }
        if (kind == "ntfs-3g") {
            make = {QStringLiteral("mkntfs"), QStringLiteral("-F"), QStringLiteral("-f"), QStringLiteral("-q"), image};
            mount = {QStringLiteral("ntfs-3g"), image, m_point};
        } else if (kind == "fusefat") {
            make = {QStringLiteral("mkfs.vfat"), image};
            mount = {QStringLiteral("fusefat"), QStringLiteral("-o"), QStringLiteral("rw+"), image, m_point};
        } else if (kind == "exfat-fuse") {
            make = {QStringLiteral("mkfs.exfat"), image};
            mount = {QStringLiteral("mount.exfat-fuse"), QString(),
                     m_point}; // on a loop device, as root it asks for one
        } else {
            m_why = QStringLiteral("unknown kind of image; ntfs-3g, fusefat, exfat-fuse or bindfs");
            return;
        }
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(256) << 20)) {
            m_why = QStringLiteral("cannot make the image file");
            return;
        }
        file.close();
        if (!run(make))
            return;
        if (mount[1].isEmpty()) {
            QByteArray device;
            if (!run({QStringLiteral("losetup"), QStringLiteral("-f"), QStringLiteral("--show"), image}, &device))
                return;
            m_loopDevice = QString::fromLocal8Bit(device.trimmed());
            mount[1] = m_loopDevice;
        }
        m_mounted = run(mount);
    }
    ~MountedImage()
    {
        if (m_mounted && ::umount2(QFile::encodeName(m_point).constData(), 0) != 0)
            ::umount2(QFile::encodeName(m_point).constData(), MNT_DETACH);
        if (!m_loopDevice.isEmpty())
            run({QStringLiteral("losetup"), QStringLiteral("-d"), m_loopDevice});
    }
    MountedImage(const MountedImage &) = delete;
    MountedImage &operator=(const MountedImage &) = delete;
    bool mounted() const { return m_mounted; }
    const QString &why() const { return m_why; }
    const QString &point() const { return m_point; }

private:
    bool run(const QStringList &command, QByteArray *output = nullptr)
    {
        const QString program =
            QStandardPaths::findExecutable(command.front(), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                             QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
        if (program.isEmpty()) {
            m_why = command.front() + QStringLiteral(" is not installed");
            return false;
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, command.mid(1));
        const bool done =
            process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        const QByteArray said = process.readAll();
        if (output)
            *output = said;
        if (done)
            return true;
        m_why = command.front() + QStringLiteral(" failed: ") + QString::fromLocal8Bit(said.trimmed());
        return false;
    }

    QTemporaryDir m_host;
    QString m_point, m_why, m_loopDevice;
    bool m_mounted = false;
};

// The program and the floor in turns on one mounted image.
int mountTable(const Options &options, double ceiling)
{
    const MountedImage image(options.mount);
    if (!image.mounted()) {
        std::printf("%s: not measured: %s\n", options.mount.constData(), image.why().toLocal8Bit().constData());
        return 1;
    }
    mountParent = image.point();
    std::printf("mounted %s at %s; the first %d ticks of each run, program and floor in turns, median of %d; load "
                "average %s\n\n",
                options.mount == "bindfs" ? "a bindfs view of a source folder" : options.mount.constData(),
                image.point().toLocal8Bit().constData(), options.ticks, options.repeats, loadAverage().c_str());
    std::printf("| file system | names | files | mean tick (ms) | processor per tick (ms) | floor (ms) | tick / floor "
                "| processor / "
                "floor | deleted/s | floor deleted/s | rate / ceiling | rows reused per tick |\n");
    std::printf("| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    std::fflush(stdout);
    for (const int n : options.sizes) {
        for (const Names kind : {Names::Ascii, Names::NonAscii}) {
            std::vector<Ticks> ours, floors;
            for (int r = 0; r < options.repeats; ++r) {
                ours.push_back(programRun(n, kind, options.ticks));
                floors.push_back(floorRun(n, kind, options.ticks));
            }
            const double mean = medianOf(ours, meanOf), floor = medianOf(floors, meanOf);
            const double busy = medianOf(ours, busyOf), rate = medianOf(ours, rateOf);
            std::printf("| %s | %s | %d | %.3f | %.3f | %.3f | %.2f | %.2f | %.0f | %.0f | %.2f | %.2f |\n",
                        options.mount.constData(), label(kind), n, mean, busy, floor, mean / floor, busy / floor, rate,
                        medianOf(floors, rateOf), rate / ceiling, medianOf(ours, reusedOf));
            std::fflush(stdout);
        }
    }
    mountParent.clear();
    return 0;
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
    if (options.inlineWorker) {
        runtime::worker::setInline(true);
        std::printf("the worker's requests made on the windows' thread throughout\n");
    }
    if (options.mode == "load")
        return loadTable(options);
    const Ceiling measured = measuredCeiling();
    const double ceiling = measured.ticksPerSecond;
    if (options.mode == "whole" || options.mode == "million" || options.mode == "links") {
        std::printf("platform %s; tick ceiling %.0f ticks/s (empty 1 ms timer)\n", options.platform.constData(),
                    ceiling);
        if (options.mode == "whole")
            wholeTable(options, ceiling);
        else if (options.mode == "links")
            linksTable(options, ceiling);
        else
            millionTable(options, ceiling);
        return 0;
    }
    if (!options.mount.isEmpty()) {
        std::printf("platform %s; tick ceiling %.0f ticks/s (empty 1 ms timer)\n", options.platform.constData(),
                    ceiling);
        return mountTable(options, ceiling);
    }
    std::printf("platform %s; tick ceiling %.0f ticks/s (empty 1 ms timer); up to %d files the whole run is "
                "measured, above it the first %d ticks; %d runs each in turns with the floor and the raw read, %d "
                "above 10000 files, median; load average %s\n\n",
                options.platform.constData(), ceiling, options.wholeUpTo, options.ticks, options.repeats,
                options.largeRepeats, loadAverage().c_str());
    std::printf("the ceiling's 2 s: %d ticks after a gap over 2 ms, %.3f of the time in those gaps\n\n",
                measured.slowTicks, measured.slowShare);
    localTable(options, ceiling);
    workerCost(options);
    // Asked last: the first windows shown bring up the platform's accessibility bridge.
    std::printf("\naccessibility: %s\n", QAccessible::isActive() ? "active" : "off");
    const auto [ours, minimal] = startupSeconds(options.startupRuns);
    std::printf("start-up to the first drawn window (median of %d): %.1f ms; minimal Qt Widgets program: %.1f ms; "
                "ratio %.2f\n",
                options.startupRuns, ours * 1e3, minimal * 1e3, ours / minimal);
    return 0;
}
