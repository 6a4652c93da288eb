// Writers on one folder in tight loops, as on a shared folder where two copies of the program
// run: two chart editors each adding episodes to one chart (a save refused because the chart was
// changed is made again on the chart as it now is, as the editor does, twice at most), two chart
// editors that both create the same new episode, one after another (the editor's own model: it
// reads the chart, enters the episode and saves), the animal register rewriting the chart's
// animal line, two farmer registers adding farmers to NameCode.ini, and two code-table registers
// each adding a drug to YakkaCode.ini over what it read (refused when the other wrote in between,
// as the register is). Every change a writer was told was saved must be in the files at the end
// (the animal line's rewriter also checks, before each rewrite, that its last one is still there),
// and no episode may stand twice in the chart: of the same new episode at most one editor may be
// told it was saved. A change refused with a message is counted as refused, never as lost.
// Usage: bench_five_writers [seconds] [folder]   (the folder: a FUSE or network folder to try)
#include "core/chart/KarteFile.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/NewInputModel.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString WriterChart = QStringLiteral("H7_00010001_1234_0.sxd");
const QString WriterFarmers = QStringLiteral("NameCode.ini");
const QString WriterDrugs = QStringLiteral("YakkaCode.ini");
constexpr int WriterCount = 9;
constexpr int FirstSameEpisodeWriter = 7;
const char* const WriterNames[WriterCount] = {"chart editor 1", "chart editor 2", "animal line", "farmers 1",
                                              "farmers 2", "code table 1", "code table 2", "same episode 1",
                                              "same episode 2"};

QString chartPath(const QString& folder)
{
    return folder + QStringLiteral("/H7/") + WriterChart;
}

// What a writer tells: each change it was told was saved ("saved <id>"), refused ("refused") or,
// for the animal line, found written over ("lost <id>").
class WriterLog
{
public:
    explicit WriterLog(const QString& path) : file(path) { file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    void put(const QByteArray& line) { file.write(line + '\n'); }

private:
    QFile file;
};

// A new episode whose first disease is the id.
KarteBlock episodeOf(const QString& id)
{
    KarteBlock block;
    block.setCell(0, 2, id);
    block.setCell(0, 5, QStringLiteral("7.6.1"));
    return block;
}

void editorLoop(const QString& chart, int k, const QDeadlineTimer& end, WriterLog& log)
{
    for (int n = 0; !end.hasExpired(); ++n) {
        const QString id = QStringLiteral("W%1-%2").arg(k).arg(n);
        bool saved = false;
        for (int attempt = 0; attempt < 2 && !saved; ++attempt) {
            const KarteFile file = KarteFile::read(chart);
            saved = file.ok() && file.save(KarteFile::SaveKind::Append, 0, episodeOf(id));
        }
        log.put(saved ? "saved " + id.toUtf8() : QByteArray("refused"));
    }
}

// The same new episode, entered in a chart editor opened on the chart as it is now: each editor
// takes the ids S-0, S-1 ... in turn, so that the two editors enter each of them.
void sameEpisodeLoop(int k, const QDeadlineTimer& end, WriterLog& log)
{
    SharedState& s = SharedState::get();
    s.KarteNendo = QStringLiteral("7");
    s.CurrentKarteFile = WriterChart;
    s.KarteOpenMode = 0;
    s.Hand.BunruiOut = 1;
    for (int n = 0; !end.hasExpired(); ++n) {
        const QString id = QStringLiteral("S-%1").arg(n);
        NewInputModel editor;
        if (!editor.KarteReadProc().Ok) {
            log.put("refused");
            continue;
        }
        editor.Header.setByoName(0, id, QString());
        editor.Panels.at(0).SinsatuDate = QStringLiteral("7.6.1");
        editor.Panels.at(0).Gensyo = QStringLiteral("editor %1").arg(k);
        log.put(editor.KarteSaveProc() ? "saved " + id.toUtf8() : QByteArray("refused"));
    }
}

void animalLoop(const QString& chart, const QDeadlineTimer& end, WriterLog& log)
{
    QString last;
    for (int n = 0; !end.hasExpired(); ++n) {
        const KarteFile file = KarteFile::read(chart);
        if (!file.ok())
            continue;
        const QString now = file.kotaiHantei().kotai().Tokutyo;
        if (!last.isEmpty() && now != last)
            log.put("lost " + last.toUtf8());
        last = now;
        const QString value = QStringLiteral("R%1").arg(n);
        KarteNoukaRecord nouka = file.noukaHantei(KarteNoukaCheck()).nouka;
        KarteKotaiRecord kotai = file.kotaiHantei().kotai();
        kotai.Tokutyo = value;
        if (file.saveHeader(nouka, kotai)) {
            log.put("saved " + value.toUtf8());
            last = value;
        } else {
            log.put("refused");
        }
    }
}

void farmerLoop(const QString& farmers, int k, const QDeadlineTimer& end, WriterLog& log)
{
    TextFile reading = TextFile::read(farmers);
    for (int n = 0; !end.hasExpired(); ++n) {
        const QString id = QStringLiteral("W%1-%2").arg(k).arg(n);
        const QString line = QStringLiteral("東谷,農家%1,%2,東谷1-2,さ,12,本所,3,1-2,,").arg(n).arg(id);
        if (reading.update([&](QStringList& lines) { lines.append(line); }))
            log.put("saved " + id.toUtf8());
        else
            log.put("refused");
    }
}

void drugLoop(const QString& drugs, int k, const QDeadlineTimer& end, WriterLog& log)
{
    for (int n = 0; !end.hasExpired(); ++n) {
        const QString id = QStringLiteral("W%1-%2").arg(k).arg(n);
        TextFile reading = TextFile::read(drugs);
        const QStringList lines = reading.texts() << QStringLiteral("注あ'薬品%1'1g1V'*'100''1'V").arg(id);
        log.put(reading.ok() && reading.writeBack(lines) ? "saved " + id.toUtf8() : QByteArray("refused"));
    }
}

void writerMain(const QString& folder, const QString& logPath, int k, int seconds)
{
    const QDeadlineTimer end(qint64(seconds) * 1000);
    WriterLog log(logPath);
    DataPath::setRoot(folder);
    const QString chart = chartPath(folder);
    if (k >= FirstSameEpisodeWriter)
        sameEpisodeLoop(k, end, log);
    else if (k < 2)
        editorLoop(chart, k, end, log);
    else if (k == 2)
        animalLoop(chart, end, log);
    else if (k < 5)
        farmerLoop(folder + QLatin1Char('/') + WriterFarmers, k, end, log);
    else
        drugLoop(folder + QLatin1Char('/') + WriterDrugs, k, end, log);
}

// What the files hold at the end: the first diseases of the chart's episodes (with how many
// episodes hold each key), the animal line's value and the farmers' codes.
QSet<QString> idsAtEnd(const QString& folder, QString* animal, QHash<QString, int>* keys)
{
    QSet<QString> ids;
    const KarteFile chart = KarteFile::read(chartPath(folder));
    for (const KarteNameRecord& name : chart.nameRecords()) {
        ids.insert(name.ByoName);
        ++(*keys)[name.ByoName + QLatin1Char('\'') + name.SyosinDate];
    }
    *animal = chart.kotaiHantei().kotai().Tokutyo;
    for (const QString& line : TextFile::read(folder + QLatin1Char('/') + WriterFarmers).texts())
        ids.insert(line.section(QLatin1Char(','), 2, 2));
    for (const QString& line : TextFile::read(folder + QLatin1Char('/') + WriterDrugs).texts())
        ids.insert(line.section(QLatin1Char('\''), 1, 1).mid(2));
    return ids;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 5 && std::strcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        writerMain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]),
                   std::atoi(argv[5]));
        return 0;
    }
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QTemporaryDir logs;
    QTemporaryDir local;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/five-writers") : local.path();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    DataPath::setRoot(folder);
    const QString chart = chartPath(folder);
    QDir().mkpath(folder + QStringLiteral("/H7"));
    if (!QFile::copy(QStringLiteral(NOLVARI_SOURCE_DIR "/sample/Nolvari/H7/") + WriterChart, chart)
        || !QFile::setPermissions(chart, QFile::ReadOwner | QFile::WriteOwner)
        || !TextFile::write(folder + QLatin1Char('/') + WriterFarmers, QStringList{QStringLiteral("東谷,佐藤,00010001")})
        || !TextFile::write(folder + QLatin1Char('/') + WriterDrugs, QStringList{QStringLiteral("注あ'アンピシリン'1g1V'*'312''1'V")})) {
        std::printf("cannot set up %s\n", qPrintable(folder));
        return 2;
    }
    pid_t pids[WriterCount];
    for (int k = 0; k < WriterCount; ++k) {
        pids[k] = fork();
        if (pids[k] == 0) {
            const QByteArray log = QFile::encodeName(logs.filePath(QString::number(k)));
            execl("/proc/self/exe", argv[0], "--writer", QFile::encodeName(folder).constData(), log.constData(),
                  QByteArray::number(k).constData(), QByteArray::number(seconds).constData(),
                  static_cast<char*>(nullptr));
            _exit(4);
        }
    }
    for (const pid_t pid : pids)
        waitpid(pid, nullptr, 0);
    QString animal;
    QHash<QString, int> keys;
    const QSet<QString> present = idsAtEnd(folder, &animal, &keys);
    int lostAll = 0;
    QSet<QString> sameSaved;   // the same new episodes one of their editors was told were saved
    std::printf("%d s on %s\n", seconds, qPrintable(folder));
    for (int k = 0; k < WriterCount; ++k) {
        QFile file(logs.filePath(QString::number(k)));
        file.open(QIODevice::ReadOnly);
        int saved = 0;
        int refused = 0;
        int lost = 0;
        QString lastSaved;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString id = QString::fromUtf8(line.mid(line.indexOf(' ') + 1));
            if (line.startsWith("saved ")) {
                ++saved;
                lastSaved = id;
                lost += k != 2 && !present.contains(id);
                // Both editors of the same new episode told it was saved: one of them was not.
                if (k >= FirstSameEpisodeWriter) {
                    lost += sameSaved.contains(id);
                    sameSaved.insert(id);
                }
            } else if (line.startsWith("refused")) {
                ++refused;
            } else if (line.startsWith("lost ")) {
                ++lost;
            }
        }
        if (k == 2 && !lastSaved.isEmpty() && animal != lastSaved)
            ++lost;
        lostAll += lost;
        std::printf("%-15s reported saved %5d, refused %5d, lost %5d\n", WriterNames[k], saved, refused, lost);
    }
    int twice = 0;
    for (const int count : std::as_const(keys))
        twice += count - 1;
    std::printf("%-15s %5d\n", "stored twice", twice);
    if (argc > 2)
        QDir(folder).removeRecursively();
    return lostAll == 0 && twice == 0 ? 0 : 1;
}
