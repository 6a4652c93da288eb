// Speed of the whole-year readers on a large generated installation, each measured against a
// plain reader of the same files in the same run, so that runs on a noisy machine compare. The
// ratio printed is of the time on the clock, which is what the user waits for (the median of
// several runs, which keeps out most of what other work on the machine adds); the ratio of the
// processor time spent (user and system, of every thread) follows on standard error. The lines
// "... on one core" measure every whole-year scan with the bench held to one core, where the
// processor time is all the work a scan does; they print the ratio of processor times:
//
//   bench_nolvari CHARTS FOLDER [backup | copies | touroku]
//
// generates an installation of CHARTS charts (10 per farmer) in FOLDER when it holds none, then
// prints one line per measurement, "<what> ratio <r> goal <g>" (a goal "-": a figure measured
// beside one that has a goal), on standard output and the times behind each ratio on standard
// error; "backup" measures the chart backup alone, "copies" the extraction with charts in copy
// pairs alone (the pairs are written into FOLDER's charts and taken away again at the end),
// "touroku" 登録実行 alone (over installations of 200 and of 50,000 charts generated beside
// FOLDER). Run through bench/run.sh, which builds it optimised.
#include "InstallationGenerator.h"

#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpRun.h"
#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/RemovableDrives.h"
#include "core/common/SharedState.h"
#include "core/common/SingleInstance.h"
#include "core/common/TextFile.h"
#include "core/notices/TuchiSyukei.h"
#include "core/registers/MasterBox.h"
#include "core/records/SinryoSyukei.h"
#include "core/tallies/CheckSyukei.h"
#include "core/tallies/KarteTyusyutuProc.h"
#include "core/tallies/SyukeiList.h"
#include "core/tallies/YakuhinSyukei.h"
#include "core/treatmentbook/IbaragiSyukei.h"

#include "ui/backup/BackUpControls.h"
#include "ui/backup/BackUpForm.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/registers/KotaiPage.h"
#include "ui/registers/MasterForm.h"
#include "ui/shell/MainForm.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int animalsPerFarmer = 10;
constexpr int nendo = 7;

// The time a step took on the clock and in the processor, in milliseconds.
struct Took
{
    double wall = 0;
    double cpu = 0;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The medians of the runs, each divided by per (the times of per like steps).
Took median(const QList<Took>& runs, double per = 1)
{
    QList<double> wall;
    QList<double> cpu;
    for (const Took& t : runs) {
        wall.append(t.wall / per);
        cpu.append(t.cpu / per);
    }
    return {median(wall), median(cpu)};
}

void printRatio(const char* what, const Took& ours, const Took& plain, double goal)
{
    std::fprintf(stderr, "  %s: %.1f ms (processor %.1f ms), plain reader %.1f ms (processor %.1f ms); "
                         "processor-time ratio %.2f\n",
                 what, ours.wall, ours.cpu, plain.wall, plain.cpu, ours.cpu / plain.cpu);
    std::printf("%s ratio %.2f goal %.1f\n", what, ours.wall / plain.wall, goal);
    std::fflush(stdout);
}

double cpuMillis(clockid_t clock)
{
    timespec t;
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The time of a step of this process.
template <typename F>
Took millis(F&& step)
{
    const double wall = cpuMillis(CLOCK_MONOTONIC);
    const double cpu = cpuMillis(CLOCK_PROCESS_CPUTIME_ID);
    step();
    return {cpuMillis(CLOCK_MONOTONIC) - wall, cpuMillis(CLOCK_PROCESS_CPUTIME_ID) - cpu};
}

// The processor time of the child processes ended so far.
double childMillis()
{
    rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// ---- The plain readers ----

// The first two lines of each file, through the C library.
long plainHeaders(const QStringList& paths)
{
    long bytes = 0;
    char line[8192];
    for (const QString& path : paths) {
        FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb");
        if (!f)
            continue;
        for (int i = 0; i < 2 && std::fgets(line, sizeof line, f); ++i)
            bytes += long(std::strlen(line));
        std::fclose(f);
    }
    return bytes;
}

// Every file read whole into one buffer.
long plainReadAll(const QByteArray& folder, const QStringList& names)
{
    static std::vector<char> buffer(1 << 20);
    long bytes = 0;
    QByteArray path;
    for (const QString& name : names) {
        path = folder + '/' + QFile::encodeName(name);
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ssize_t got;
        while ((got = ::read(fd, buffer.data(), buffer.size())) > 0)
            bytes += got;
        ::close(fd);
    }
    return bytes;
}

// ---- The measured processes ----

// Start-up to the first paint of a window, then out at once: "main" starts the program as its
// main() does, "bare" shows an empty window.
int startupChild(int argc, char** argv, const QString& mode, const QString& root)
{
    QApplication app(argc, argv);
    DataPath::setRoot(root);
    std::unique_ptr<QWidget> window;
    std::unique_ptr<SingleInstance> instance;
    if (mode == QStringLiteral("main")) {
        FontSetup::install();
        MsgBox::setApplicationTitle(MainForm::productTitle());
        instance = std::make_unique<SingleInstance>(SingleInstance::defaultLockPath());
        if (!instance->tryLock())
            return 1;
        auto form = std::make_unique<MainForm>();
        if (!form->loadOk())
            return 1;
        window = std::move(form);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
    }
    struct FirstPaint : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    } firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    app.exec();
    instance.reset();
    std::fflush(nullptr);
    std::_Exit(0);  // the time to the window is measured, not the time to tear it down
}

Took runChild(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    const double start = childMillis();
    const double wall = cpuMillis(CLOCK_MONOTONIC);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    const Took ms{cpuMillis(CLOCK_MONOTONIC) - wall, childMillis() - start};
    if (child.exitCode() != 0)
        std::fprintf(stderr, "  %s failed: %s\n", qPrintable(arguments.join(' ')), child.readAllStandardError().constData());
    if (output)
        *output = child.readAllStandardOutput();
    return ms;
}

// ---- The measurements ----

// Against the same program over an installation of one farmer with one chart: what the year's
// charts add to the start-up, apart from the fixed cost of the window (its fonts and controls).
// On standard error also against a bare window.
void startup(const QString& root, const QString& smallRoot, int charts)
{
    QList<Took> main;
    QList<Took> bare;
    QList<Took> small;
    for (int i = 0; i < 7; ++i) {
        main.append(runChild({QStringLiteral("--startup"), QStringLiteral("main"), root}));
        bare.append(runChild({QStringLiteral("--startup"), QStringLiteral("bare"), root}));
        small.append(runChild({QStringLiteral("--startup"), QStringLiteral("main"), smallRoot}));
    }
    std::fprintf(stderr, "  bare window: %.1f ms, processor %.1f ms; the program over %d charts %.2f times that\n",
                 median(bare).wall, median(bare).cpu, charts, median(main).wall / median(bare).wall);
    const QByteArray what = QStringLiteral("start-up to the main window over %1 charts against over one chart")
                                .arg(charts)
                                .toLatin1();
    printRatio(what.constData(), median(main), median(small), 1.3);
}

void openInstallation(const QString& root)
{
    DataPath::setRoot(root);
    FontSetup::install();
    SharedState::reset();
}

void animalList(const QString& root, int farmers)
{
    openInstallation(root);
    MainForm form;
    SharedState& s = SharedState::get();
    QList<NoukaInfo> chosen;
    QStringList paths;
    for (int f = 0; f < farmers; f += std::max(1, farmers / 100)) {
        const QString code = InstallationGenerator::farmerCode(f);
        chosen.append({QStringLiteral("地区"), QStringLiteral("組合員"), code, QString()});
        for (int a = 1; a <= animalsPerFarmer; ++a)
            paths.append(s.KarteFileList.path(QStringLiteral("H%1_%2_%3_0.sxd").arg(nendo).arg(code)
                                                  .arg(a, 4, 10, QLatin1Char('0'))));
    }
    qsizetype rows = 0;
    const auto list = [&] {
        for (const NoukaInfo& nouka : std::as_const(chosen)) {
            s.CurrentNouka = nouka;
            form.NoukaYobidasiProc(1);
            rows += form.KotaiSubGrid.size();
        }
    };
    list();
    plainHeaders(paths);
    QList<Took> ours;
    QList<Took> plain;
    for (int i = 0; i < 5; ++i) {
        ours.append(millis(list));
        plain.append(millis([&] { plainHeaders(paths); }));
    }
    std::fprintf(stderr, "  %lld farmers, %lld rows\n", qlonglong(chosen.size()), qlonglong(rows / 6));
    printRatio("one farmer's animal list", median(ours, chosen.size()), median(plain, chosen.size()), 2.0);
}

void yearScan()
{
    SharedState& s = SharedState::get();
    s.refreshKarteFileList();
    const QByteArray folder = QFile::encodeName(s.KarteFileList.folder());
    qsizetype episodes = 0;
    QStringList reports;
    const auto scan = [&] {
        KarteScan::forEachEpisode(s.KarteFileList, [&](const KarteScan&, int, const KarteNameRecord& name) {
            episodes += name.ByoName.isEmpty() ? 0 : 1;
            return true;
        }, &reports);
    };
    long bytes = 0;
    QList<Took> ours;
    QList<Took> plain;
    for (int i = 0; i < 5; ++i) {
        plain.append(millis([&] { bytes = plainReadAll(folder, s.KarteFileList.names()); }));
        ours.append(millis(scan));
    }
    std::fprintf(stderr, "  %lld charts, %.0f MB, %lld episodes a scan, %lld reports\n",
                 qlonglong(s.KarteFileList.size()), double(bytes) / 1e6, qlonglong(episodes / 5),
                 qlonglong(reports.size() / 5));
    printRatio("whole-year scan of headers and Name lines", median(ours), median(plain), 1.5);
}

// The workbench's extraction of one month: the headers and Name lines of every chart, the data
// lines of the matching episodes only.
void workbenchScan()
{
    SharedState& s = SharedState::get();
    const QByteArray folder = QFile::encodeName(s.KarteFileList.folder());
    const SyukeiJoken joken{QString::number(nendo), QStringLiteral("6"), false};
    qsizetype lines = 0;
    QList<Took> ours;
    QList<Took> plain;
    for (int i = 0; i < 5; ++i) {
        plain.append(millis([&] { plainReadAll(folder, s.KarteFileList.names()); }));
        ours.append(millis([&] {
            lines = KarteTyusyutuProc::run(joken, s.karteFolder(), s.KarteFileList.names()).lines.size();
        }));
    }
    std::fprintf(stderr, "  %lld episodes of month 6 listed\n", qlonglong(lines));
    printRatio("workbench extraction of a month", median(ours), median(plain), 1.5);
}

// ---- Every whole-year scan on one core ----
//
// Measured on one core, the processor time of a scan is all of its work: no thread reading ahead
// hides any of it. Each scan runs as its window runs it, over the charts of the year, against the
// plain reader of the same files on the same core.

// The conditions of each scan: matching, a month the generated charts hold, so that every chart
// adds to the result (episode 1 is first examined and submitted in month 4, episode 3 first
// examined in month 6); otherwise conditions that take nothing, for the memory a scan holds while
// it reads, apart from what its result grows to. What a window has at hand before its scan starts
// (the extracted list of the duplicate check, the members of the records) is prepared untimed.
struct YearScan
{
    const char* name;
    std::function<qsizetype(const QStringList& names, bool matching)> run;  // the rows found
    std::function<void(const QStringList& names, bool matching)> prepare = {};
};

QStringList nameCodeLines()
{
    return TextFile::read(DataPath::file(QStringLiteral("set\\NameCode.ini"))).texts();
}

QList<YearScan> yearScans()
{
    const QString folder = SharedState::get().KarteFileList.folder();
    const QString nen = QString::number(nendo);
    const auto month = [](bool matching, const char* taken) { return QString::fromLatin1(matching ? taken : "1"); };
    const auto checkRows = std::make_shared<QList<QStringList>>();
    const auto members = std::make_shared<QList<SinryoSyukei::Member>>();
    return {
        {"headers and Name lines",
         [=](const QStringList& names, bool) {
             qsizetype episodes = 0;
             KarteScan::forEachEpisode(folder, names, [&](const KarteScan&, int, const KarteNameRecord& name) {
                 episodes += name.ByoName.isEmpty() ? 0 : 1;
                 return true;
             });
             return episodes;
         }},
        {"workbench extraction of a month",
         [=](const QStringList& names, bool matching) {
             return KarteTyusyutuProc::run({nen, month(matching, "6"), false}, folder, names).lines.size();
         }},
        {"drug tally",
         [=](const QStringList& names, bool) {
             // One row per drug: as many over 10,000 charts as over 30,000.
             return YakuhinSyukei::YakuhinSyukeiProc({nen, QStringLiteral("1"), QStringLiteral("12")}, folder, names)
                 .rows()
                 .size();
         }},
        {"duplicate check",
         [=](const QStringList& names, bool) {
             return qsizetype(CheckSyukei::CheckProc(*checkRows, folder, names).keys().size());
         },
         [=](const QStringList& names, bool matching) {
             // The workbench's list of month 6; without matching, of a disease no chart holds.
             QList<QStringList> lines = KarteTyusyutuProc::run({nen, QStringLiteral("6"), false}, folder, names).lines;
             if (!matching)
                 for (QStringList& line : lines)
                     line[6] = QStringLiteral("無い病名");
             *checkRows = SyukeiList::build(lines).rows;
         }},
        {"notification tally",
         [=](const QStringList& names, bool matching) {
             const TuchiSyukei::Joken joken{nen, month(matching, "4"), TuchiSyukei::atamaList(nameCodeLines()), false};
             return TuchiSyukei::SyukeiKagosimaProc(joken, folder, names).SortGrid().size();
         }},
        {"treatment-record tally",
         [=](const QStringList& names, bool matching) {
             SinryoSyukei::Joken joken;
             joken.nen = nen;
             joken.date = {month(matching, "4"), QStringLiteral("1"), month(matching, "4"), QStringLiteral("30")};
             joken.tenki = SinryoSyukei::Tenki::Subete;
             return SinryoSyukei::run(joken, *members, folder, names).rows().size();
         },
         [=](const QStringList&, bool) {
             // Every member chosen.
             members->clear();
             for (const QString& line : nameCodeLines())
                 members->append({line.section(QLatin1Char(','), 1, 1), line.section(QLatin1Char(','), 2, 2)});
         }},
        {"Ibaraki certificate tally",
         [=](const QStringList& names, bool matching) {
             const IbaragiSyukei::Period period{matching ? nen : QStringLiteral("99"), QStringLiteral("全")};
             return IbaragiSyukei::ZenTyusyutuProc(names, period, QStringList(3), IbaragiSyukei::Zenin, nullptr, nullptr)
                 .size();
         }},
    };
}

// The memory that whole-year scan number scan adds to the process over the first count charts, in
// kB, with conditions that take nothing (what it holds while it reads, not what its result grows to).
int scanMemoryChild(const QString& root, int scan, int count)
{
    DataPath::setRoot(root);
    SharedState& s = SharedState::get();
    s.KarteNendo = QString::number(nendo);
    s.refreshKarteFileList();
    const QStringList names = s.KarteFileList.names().mid(0, count);
    const YearScan measured = yearScans().at(scan);
    if (measured.prepare)
        measured.prepare(names, false);
    const long before = statusKb("VmRSS:");
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");  // resets the peak to the present size
    clear.close();
    const qsizetype found = measured.run(names, false);
    std::printf("%ld %lld\n", statusKb("VmHWM:") - before, qlonglong(found));
    return 0;
}

// Two lines for a scan's memory (kB) against another's: in whole MiB, as the goal is a flat few
// MiB and what a scan adds below one MiB is mostly the allocator's rounding, and in kB, the figures
// themselves with their ratio, so that a whole-MiB ratio of 2.00 from 1,100 kB against 900 kB shows
// as what it is.
void printMemory(const QByteArray& what, const QByteArray& against, double kb, double otherKb, const char* goal)
{
    const auto mib = [](double k) { return std::max(1.0, std::ceil(k / 1024)); };
    std::printf("%s in MiB, %s ratio %.2f goal %s\n", what.constData(), against.constData(), mib(kb) / mib(otherKb), goal);
    std::printf("%s in kB, %s (%.0f kB against %.0f kB) ratio %.2f goal %s\n", what.constData(), against.constData(), kb,
                otherKb, kb / std::max(1.0, otherKb), goal);
    std::fflush(stdout);
}

// Keeps this thread, and the threads it starts, on the first core it may run on (the one that
// taskset gives the bench, or core 0); gives back the cores it had.
class OneCore
{
public:
    OneCore()
    {
        sched_getaffinity(0, sizeof all, &all);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c) {
            if (CPU_ISSET(c, &all)) {
                CPU_SET(c, &one);
                core = c;
                break;
            }
        }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof all, &all); }
    int core = 0;

private:
    cpu_set_t all;
};

// Every scan, or only scan number only (as numbered by yearScans()).
void scansOnOneCore(int only = -1)
{
    SharedState& s = SharedState::get();
    const QByteArray folder = QFile::encodeName(s.KarteFileList.folder());
    const QStringList names = s.KarteFileList.names();
    const OneCore pinned;
    std::fprintf(stderr, "  on core %d\n", pinned.core);
    const QList<YearScan> scans = yearScans();
    for (int n = 0; n < scans.size(); ++n) {
        if (only >= 0 && n != only)
            continue;
        const YearScan& scan = scans.at(n);
        if (scan.prepare)
            scan.prepare(names, true);
        qsizetype found = 0;
        QList<Took> ours;
        QList<Took> plain;
        for (int i = 0; i < 5; ++i) {
            plain.append(millis([&] { plainReadAll(folder, names); }));
            ours.append(millis([&] { found = scan.run(names, true); }));
        }
        std::fprintf(stderr, "  %s: %lld rows\n", scan.name, qlonglong(found));
        const Took o = median(ours);
        const Took p = median(plain);
        // On one core the processor time is the time of the work, whatever else the machine runs.
        std::fprintf(stderr, "  %s on one core: %.1f ms (on the clock %.1f ms), plain reader %.1f ms (%.1f ms)\n",
                     scan.name, o.cpu, o.wall, p.cpu, p.wall);
        std::printf("%s on one core ratio %.2f goal 1.3\n", scan.name, o.cpu / p.cpu);
        std::fflush(stdout);
    }
}

void scanMemory(const QString& root, int charts)
{
    const QList<YearScan> scans = yearScans();
    for (int i = 0; i < scans.size(); ++i) {
        const auto memory = [&](int count) {
            QByteArray out;
            runChild({QStringLiteral("--scan-memory"), QString::number(i), QString::number(count), root}, &out);
            return out.split(' ').value(0).toDouble();
        };
        const double third = memory(charts / 3);
        const double all = memory(charts);
        std::fprintf(stderr, "  memory of the %s: %d charts %.0f kB, %d charts %.0f kB\n", scans.at(i).name,
                     charts / 3, third, charts, all);
        printMemory(QByteArray("scan memory of the ") + scans.at(i).name,
                    QByteArray::number(charts) + " against " + QByteArray::number(charts / 3) + " charts", all, third,
                    "1.0");
    }
}

bool generateWhenMissing(const QString& root, int charts, int animals = 10);

// ---- Copies ----
//
// The extraction of a month over the installation with 1, 10 and 50 % of its charts in copy pairs
// (InstallationGenerator::writeCopyPairs: the copy named after its original in one pair and before
// it in the next, every second copy with one more examination), against the same scan with none:
// a chart tied to a copy is read once more for its judgement alone, and what the scan keeps of
// such charts is small. The runs take turns, the pairs written anew before each.

QString sampleRoot()
{
    return QStringLiteral(NOLVARI_SOURCE_DIR "/sample/Nolvari");
}

bool writeCopyPairs(const QString& root, int charts, int percent)
{
    QString error;
    InstallationGenerator generator(sampleRoot(), root);
    if (generator.writeCopyPairs(charts / animalsPerFarmer, animalsPerFarmer, percent, &error))
        return true;
    std::fprintf(stderr, "  cannot write the copy pairs: %s\n", qPrintable(error));
    return false;
}

void copyPairs(const QString& root, int charts)
{
    SharedState& s = SharedState::get();
    const SyukeiJoken joken{QString::number(nendo), QStringLiteral("6"), false};
    const QList<int> percents{0, 1, 10, 50};
    QHash<int, QList<Took>> runs;
    QHash<int, QList<double>> memories;   // kB, one a round
    qsizetype lines = 0;
    for (int round = 0; round < 3; ++round) {
        for (const int percent : percents) {
            if (!writeCopyPairs(root, charts, percent))
                return;
            s.refreshKarteFileList();
            const QStringList names = s.KarteFileList.names();
            // The files read once before they are timed; of that run, the reports (each copy and each
            // chart counted in part is named), which the scan's memory holds too.
            const QStringList reports = KarteTyusyutuProc::run(joken, s.karteFolder(), names).reports;
            qsizetype reportChars = 0;
            for (const QString& report : reports)
                reportChars += report.size();
            runs[percent].append(millis([&] { lines = KarteTyusyutuProc::run(joken, s.karteFolder(), names).lines.size(); }));
            QByteArray out;
            runChild({QStringLiteral("--scan-memory"), QStringLiteral("1"), QString::number(charts), root}, &out);
            memories[percent].append(out.split(' ').value(0).toDouble());
            std::fprintf(stderr,
                         "  %d %% of the charts in copy pairs: %lld episodes of month 6 listed, %lld reports of %.0f kB of text, "
                         "scan memory %.0f kB\n",
                         percent, qlonglong(lines), qlonglong(reports.size()), double(reportChars) * 2 / 1024,
                         memories.value(percent).last());
        }
    }
    QHash<int, double> memory;   // the median of the rounds
    for (const int percent : percents)
        memory[percent] = median(memories.value(percent));
    writeCopyPairs(root, charts, 0);
    const Took none = median(runs.value(0));
    for (const int percent : percents.mid(1)) {
        const Took with = median(runs.value(percent));
        const QByteArray goal = percent == 10 ? QByteArray("1.2") : QByteArray("-");
        std::fprintf(stderr, "  extraction with %d %%: %.1f ms (processor %.1f ms), with none %.1f ms (processor %.1f ms); "
                             "processor-time ratio %.2f; memory %.0f kB against %.0f kB\n",
                     percent, with.wall, with.cpu, none.wall, none.cpu, with.cpu / none.cpu, memory.value(percent),
                     memory.value(0));
        std::printf("workbench extraction of a month with %d %% of %d charts in copy pairs against none ratio %.2f goal %s\n",
                    percent, charts, with.wall / none.wall, goal.constData());
        printMemory(QByteArray("scan memory of the workbench extraction with ") + QByteArray::number(percent) + " % of "
                        + QByteArray::number(charts) + " charts in copy pairs",
                    "against none", memory.value(percent), memory.value(0), percent == 10 ? "1.0" : "-");
    }
}

// ---- 登録実行 ----
//
// 登録実行 on the animal page, as a person clicks it over the row of an animal with a name changed,
// over an installation of 200 charts and one of 50,000: the chart written is found, checked and
// written the same way in a year of any size.

Took tourokuClicks(const QString& root)
{
    openInstallation(root);
    const MainForm main;   // reads the settings, as the program's start does
    MasterForm form;
    KotaiPage* page = form.kotai;
    ModalHost::setHandler([](QDialog& dialog) {
        if (qobject_cast<YobidasiForm*>(&dialog))
            SharedState::get().CurrentNouka = {QStringLiteral("地区1"), QStringLiteral("組合員1"), InstallationGenerator::farmerCode(0),
                                               QStringLiteral("中央市1-0")};
        return int(QDialog::Accepted);
    });
    MsgBox::setResponder([](const MsgBox::Call& call) { return MsgBox::defaultAnswer(call.buttons); });
    page->TikuNameGd_Click();
    QList<Took> clicks;
    for (int i = 0; i < 7; ++i) {
        page->KotaiGrid_Click(1, 2);
        form.box(MasterBox::Meigou)->setText(QStringLiteral("はなこ%1").arg(i));
        clicks.append(millis([&] { page->TourokuGd_Click(0); }));
    }
    ModalHost::setHandler(nullptr);
    MsgBox::setResponder(nullptr);
    return median(clicks);
}

void touroku(const QString& root)
{
    const QString small = root + QStringLiteral("-registers-200");
    const QString large = root + QStringLiteral("-registers-50000");
    if (!generateWhenMissing(small, 200) || !generateWhenMissing(large, 50000))
        return;
    QList<Took> few;
    QList<Took> many;
    for (int i = 0; i < 3; ++i) {
        few.append(tourokuClicks(small));
        many.append(tourokuClicks(large));
    }
    const Took a = median(few);
    const Took b = median(many);
    std::fprintf(stderr, "  登録実行 over 50,000 charts: %.2f ms (processor %.2f ms); over 200 charts: %.2f ms (processor %.2f ms); "
                         "processor-time ratio %.2f\n",
                 b.wall, b.cpu, a.wall, a.cpu, b.cpu / a.cpu);
    std::printf("animal page registration over 50000 against 200 charts ratio %.2f goal 1.0\n", b.wall / a.wall);
    std::fflush(stdout);
}

// ---- The backup ----

// A shell command line: the time on the clock and the processor time of its processes.
Took shellCommand(const QString& line)
{
    const double start = childMillis();
    const double wall = cpuMillis(CLOCK_MONOTONIC);
    if (QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line}) != 0)
        std::fprintf(stderr, "  failed: %s\n", qPrintable(line));
    return {cpuMillis(CLOCK_MONOTONIC) - wall, childMillis() - start};
}

QString shellQuoted(const QString& path)
{
    return QLatin1Char('\'') + path + QLatin1Char('\'');
}

// One chart backup through the backup window, its bar moving per file, onto the drive.
Took backUpOnce(BackUpForm& form, const RemovableDrives::Drive& drive)
{
    BackUpRun::Result result;
    const Took took = millis([&] { result = form.controls->backUp(BackUpPlan::karte(drive.rootPath), drive, false); });
    if (result.outcome != BackUpRun::Outcome::Done)
        std::fprintf(stderr, "  backup failed: %s\n", qPrintable(BackUpRun::report(BackUpPlan::Karte, result)));
    return took;
}

// The bytes this process has handed to the system to write so far (/proc/self/io, "wchar").
qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

// One byte of a chart changed, its length kept: the first digit of a value from the middle on,
// one up. Not one of a line's first two fields (its tag and examination number), which the chart
// readers check: the chart stays sound, and the backup copies it.
QByteArray oneDigitUp(QByteArray bytes)
{
    for (qsizetype at = bytes.size() / 2; at < bytes.size(); ++at) {
        const qsizetype start = bytes.lastIndexOf('\n', at) + 1;
        if (bytes.at(at) >= '0' && bytes.at(at) <= '9' && bytes.sliced(start, at - start).count('\'') >= 2) {
            bytes[at] = char('0' + (bytes.at(at) - '0' + 1) % 10);
            break;
        }
    }
    return bytes;
}

// The chart backup after 200 charts changed: what it writes (the new bytes of the changed charts,
// the drive's copies kept by moving them into a generation) against the changed charts' bytes,
// and its time against reading both copies once (readBoth) and cp of the changed charts with one
// sync. The charts are put back after.
void backUpChanged(BackUpForm& form, const RemovableDrives::Drive& drive, const QString& copied,
                   const std::function<Took()>& readBoth)
{
    SharedState& s = SharedState::get();
    const QString charts = s.KarteFileList.folder();
    const QStringList names = s.KarteFileList.names().mid(0, 200);
    QHash<QString, QByteArray> original;
    qint64 changedBytes = 0;
    QString copy = QStringLiteral("mkdir -p %1 && cp").arg(shellQuoted(copied));
    for (const QString& name : names) {
        QFile file(charts + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            original.insert(name, file.readAll());
        changedBytes += original.value(name).size();
        copy += QLatin1Char(' ') + shellQuoted(charts + QLatin1Char('/') + name);
    }
    copy += QStringLiteral(" %1/ && sync").arg(shellQuoted(copied));
    QList<Took> ours;
    QList<Took> plain;
    QList<double> written;
    for (int i = 1; i <= 3; ++i) {
        for (const QString& name : names) {
            QByteArray bytes = original.value(name);
            for (int k = 0; k < i; ++k)
                bytes = oneDigitUp(bytes);
            TextFile::writeBytes(charts + QLatin1Char('/') + name, bytes);
        }
        const qint64 before = bytesWritten();
        ours.append(backUpOnce(form, drive));
        written.append(double(bytesWritten() - before));
        const Took read = readBoth();
        const Took copying = shellCommand(copy);
        plain.append({read.wall + copying.wall, read.cpu + copying.cpu});
        QDir(copied).removeRecursively();
    }
    for (const QString& name : names)
        TextFile::writeBytes(charts + QLatin1Char('/') + name, original.value(name));
    std::fprintf(stderr, "  %lld changed charts, %.2f MB; the backup wrote %.2f MB\n", qlonglong(names.size()),
                 double(changedBytes) / 1e6, median(written) / 1e6);
    printRatio("chart backup of 200 changed charts, against reading both copies and cp of them with one sync", median(ours),
               median(plain), 1.5);
    std::printf("chart backup of 200 changed charts, bytes written against their bytes ratio %.2f goal 1.1\n",
                median(written) / double(std::max<qint64>(changedBytes, 1)));
    std::fflush(stdout);
}

// The chart backup onto a folder of the same disk standing for the drive: a first run against
// cp -r of the same files followed by one sync, and a run with nothing changed against reading
// both copies once. Every first run starts on an empty folder with nothing left to flush.
void backUp(const QString& root)
{
    const QString driveRoot = root + QStringLiteral("-drive");
    QDir(driveRoot).removeRecursively();
    QDir().mkpath(driveRoot);
    RemovableDrives::setOverride({driveRoot});
    MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Ok; });
    SharedState& s = SharedState::get();
    const QString charts = s.KarteFileList.folder();
    const QString set = DataPath::file(QStringLiteral("set"));
    const QString backUpFolder = driveRoot + QStringLiteral("/BackUp");
    const QString copied = driveRoot + QStringLiteral("/cp");
    const QString copy = QStringLiteral("mkdir %1 && cp -r %2/. %1/ && cp -r %3/. %1/ && sync")
                             .arg(shellQuoted(copied), shellQuoted(charts), shellQuoted(set));
    BackUpForm form;
    form.show();
    const RemovableDrives::Drive drive = RemovableDrives::list().first();

    QList<Took> ours;
    QList<Took> plain;
    for (int i = 0; i < 3; ++i) {
        QDir(backUpFolder).removeRecursively();
        ::sync();
        ours.append(backUpOnce(form, drive));
        QDir(copied).removeRecursively();
        ::sync();
        plain.append(shellCommand(copy));
    }
    const QStringList setNames = BackUpPlan::fileNames(set, false);
    std::fprintf(stderr, "  %lld charts and %lld settings files\n", qlonglong(s.KarteFileList.size()),
                 qlonglong(setNames.size()));
    printRatio("chart backup, first run, against cp -r and one sync", median(ours), median(plain), 2.0);

    const QByteArray chartFolder = QFile::encodeName(charts);
    const QByteArray setFolder = QFile::encodeName(set);
    const QByteArray driveFolder = QFile::encodeName(backUpFolder);
    const QStringList chartNames = s.KarteFileList.names();
    ours.clear();
    plain.clear();
    for (int i = 0; i < 5; ++i) {
        ours.append(backUpOnce(form, drive));
        plain.append(millis([&] {
            plainReadAll(chartFolder, chartNames);
            plainReadAll(setFolder, setNames);
            plainReadAll(driveFolder, chartNames);
            plainReadAll(driveFolder, setNames);
        }));
    }
    printRatio("chart backup with nothing changed, against reading both copies once", median(ours), median(plain), 1.2);
    backUpChanged(form, drive, driveRoot + QStringLiteral("/cp-changed"), [&] {
        return millis([&] {
            plainReadAll(chartFolder, chartNames);
            plainReadAll(setFolder, setNames);
            plainReadAll(driveFolder, chartNames);
            plainReadAll(driveFolder, setNames);
        });
    });
    QDir(driveRoot).removeRecursively();
    RemovableDrives::clearOverride();
    MsgBox::setResponder(nullptr);
}

bool generateWhenMissing(const QString& root, int charts, int animals)
{
    const QString marker = root + QStringLiteral("/generated-%1").arg(charts);
    if (QFileInfo::exists(marker))
        return true;
    std::fprintf(stderr, "generating %d charts in %s\n", charts, qPrintable(root));
    QString error;
    InstallationGenerator generator(QStringLiteral(NOLVARI_SOURCE_DIR "/sample/Nolvari"), root);
    if (!generator.generate(charts / animals, animals, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    QFile(marker).open(QIODevice::WriteOnly);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--startup") == 0)
        return startupChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 5 && std::strcmp(argv[1], "--scan-memory") == 0) {
        QCoreApplication app(argc, argv);
        return scanMemoryChild(QString::fromLocal8Bit(argv[4]), std::atoi(argv[2]), std::atoi(argv[3]));
    }
    // "--one-core SCAN CHARTS FOLDER": only the one-core measure of one scan; "CHARTS FOLDER backup":
    // only the backup. Both over an installation generated before when there is one.
    const bool oneScan = argc == 5 && std::strcmp(argv[1], "--one-core") == 0;
    const bool backUpAlone = argc == 4 && std::strcmp(argv[3], "backup") == 0;
    const bool copiesAlone = argc == 4 && std::strcmp(argv[3], "copies") == 0;
    const bool tourokuAlone = argc == 4 && std::strcmp(argv[3], "touroku") == 0;
    if (argc != 3 && !oneScan && !backUpAlone && !copiesAlone && !tourokuAlone) {
        std::fprintf(stderr, "usage: bench_nolvari [--one-core SCAN] CHARTS FOLDER [backup | copies | touroku]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int at = oneScan ? 3 : 1;  // where CHARTS stands
    const int charts = std::atoi(argv[at]);
    const QString root = QFileInfo(QString::fromLocal8Bit(argv[at + 1])).absoluteFilePath();
    const QString smallRoot = root + QStringLiteral("-one");
    if (charts < animalsPerFarmer || !generateWhenMissing(root, charts) || !generateWhenMissing(smallRoot, 1, 1))
        return 1;
    if (oneScan) {
        DataPath::setRoot(root);
        SharedState::get().KarteNendo = QString::number(nendo);
        SharedState::get().refreshKarteFileList();
        scansOnOneCore(std::atoi(argv[2]));
        return 0;
    }
    if (copiesAlone || tourokuAlone) {
        openInstallation(root);
        SharedState::get().KarteNendo = QString::number(nendo);
        if (copiesAlone)
            copyPairs(root, charts);
        else
            touroku(root);
        return 0;
    }
    if (backUpAlone) {
        openInstallation(root);
        const MainForm form;  // reads the year and the settings, as the program's start does
        backUp(root);
        return 0;
    }
    startup(root, smallRoot, charts);
    animalList(root, charts / animalsPerFarmer);
    yearScan();
    workbenchScan();
    scansOnOneCore();
    backUp(root);
    scanMemory(root, charts);
    copyPairs(root, charts);
    touroku(root);
    return 0;
}
