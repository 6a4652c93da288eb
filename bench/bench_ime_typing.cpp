// Typing as a person does and faster, under a real Japanese input method: the program (the build
// NOLVARI_PROGRAM names, the optimised one) in a desktop session of its own (Xvfb, a session bus,
// fcitx5 or ibus with mozc, as the live input-method tests start them), 個体登録 of マスター登録 with
// a farmer chosen, and twenty new animals entered one after another: in 耳標番号 the ear tag, a
// click into 名号 and the name typed at once, Enter Enter, the features, Enter Enter, the
// individual number, Enter, and a click on 登録実行. The keys go to the X server through its test
// extension at a fixed step: 400 ms a key (the reference: the program waits for every key), then
// 30, 20 and 10 ms. The program's control map (NOLVARI_CONTROL_MAP) is read each time the program
// rewrites it: a key's latency runs from the moment it is sent to the first map that shows the
// windows as the reference showed them after that key (or a later key). Printed for each input
// method and step: the latencies (median, 90th percentile, maximum) of the keys and clicks that
// change what shows, the clicks the program's windows took for each click sent, the animals
// stored other than typed (read from the charts), the keys whose effect never showed as in the
// reference, and the machine's load before and after.
// Usage: bench_ime_typing [fcitx5|ibus|both] [ENTRIES]   (default both, 20)

#include "ImeSession.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteKotaiHantei.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRect>
#include <QTest>
#include <QTextStream>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>

namespace {

using BenchClock = std::chrono::steady_clock;

qint64 benchMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(BenchClock::now().time_since_epoch()).count();
}

QString benchLoad()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? QString::fromLatin1(load.readAll()).section(QLatin1Char(' '), 0, 2) : QStringLiteral("?");
}

// The session of the bench: the live tests' session, with the place of its control map and its
// display told.
class BenchSession : public ImeSession
{
public:
    using ImeSession::ImeSession;
    QString mapFolder() const { return dir.filePath(QStringLiteral("run")); }
    QString display() const { return environment().value(QStringLiteral("DISPLAY")); }
    QStringList line(const QString& window, const QString& name) const { return mapLine(window, name); }
    QString map() const { return controlMap(); }
};

// Keys and clicks sent through the X server's test extension (XTEST's FakeInput), as xdotool
// sends them, from a connection of the bench's own, so that each goes at its moment.
class BenchKeys
{
public:
    ~BenchKeys()
    {
        if (connection)
            xcb_disconnect(connection);
    }
    QString open(const QString& display)
    {
        int screenNumber = 0;
        connection = xcb_connect(display.toLatin1().constData(), &screenNumber);
        if (xcb_connection_has_error(connection))
            return QStringLiteral("the bench cannot connect to ") + display;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;
        const char name[] = "XTEST";
        xcb_query_extension_reply_t* test =
            xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
        testOpcode = test && test->present ? test->major_opcode : 0;
        std::free(test);
        if (testOpcode == 0)
            return QStringLiteral("the X server has no test extension");
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, quint8(count)), nullptr);
        if (!mapping)
            return QStringLiteral("the X server gives no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int i = count - 1; i >= 0; --i) {
            if (syms[i * mapping->keysyms_per_keycode] != 0)
                codes[syms[i * mapping->keysyms_per_keycode]] = quint8(setup->min_keycode + i);
        }
        std::free(mapping);
        return QString();
    }
    // The key code of a key symbol (a lower-case letter or a digit is its own character); 0 for
    // one the keyboard lacks.
    quint8 code(quint32 keysym) const { return codes.value(keysym); }
    void fake(quint8 type, quint8 detail, qint16 x = 0, qint16 y = 0)
    {
        // FakeInput: its type and detail, no delay, the root window and the place for a motion.
        quint8 request[36] = {};
        request[0] = testOpcode;
        request[1] = 2;
        request[4] = type;
        request[5] = detail;
        std::memcpy(request + 12, &root, sizeof root);
        std::memcpy(request + 24, &x, sizeof x);
        std::memcpy(request + 26, &y, sizeof y);
        iovec parts[3];
        parts[2].iov_base = request;
        parts[2].iov_len = sizeof request;
        xcb_protocol_request_t info{1, nullptr, testOpcode, 1};
        xcb_send_request(connection, 0, parts + 2, &info);
    }
    void flush() { xcb_flush(connection); }

private:
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    quint8 testOpcode = 0;
    QHash<quint32, quint8> codes;
};

// Every version of the control map the program writes, with the moment it was read (the program
// writes a new file and renames it over the old: each rename is read at once).
class BenchMapWatch
{
public:
    struct Seen
    {
        qint64 at = 0;
        QByteArray map;
    };
    explicit BenchMapWatch(const QString& folder) : path(folder + QStringLiteral("/map.txt"))
    {
        fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (fd >= 0)
            inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
        reader = std::thread([this] { run(); });
    }
    ~BenchMapWatch()
    {
        stopping = true;
        reader.join();
        if (fd >= 0)
            ::close(fd);
    }
    QList<Seen> taken()
    {
        const std::lock_guard<std::mutex> lock(guard);
        return std::exchange(seen, {});
    }
    qint64 lastAt()
    {
        const std::lock_guard<std::mutex> lock(guard);
        return last;
    }

private:
    void run()
    {
        char buffer[4096];
        while (!stopping) {
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 100) <= 0)
                continue;
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            bool map = false;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                map = map || (event->len > 0 && std::strcmp(event->name, "map.txt") == 0);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
            if (!map)
                continue;
            const qint64 now = benchMicros();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const std::lock_guard<std::mutex> lock(guard);
            seen.append({now, file.readAll()});
            last = now;
        }
    }

    QString path;
    int fd = -1;
    std::atomic<bool> stopping{false};
    std::mutex guard;
    QList<Seen> seen;
    qint64 last = 0;
    std::thread reader;
};

// What a version of the map shows a person: each control's window, kind, name, text, focus, word
// in conversion and caret, each list's items, without places on the screen and the counts of
// keys and clicks. The program writes its windows in no fixed order (Qt keeps them in a set, whose
// order differs from one start of the program to the next): the lines are put in the order of
// their window's class, each window's own lines in the order written.
QByteArray benchShown(const QByteArray& map)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : map.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() < 4)
            continue;
        QByteArray shown = f.at(0) + '\t' + f.at(1) + '\t' + f.at(2) + '\t' + f.at(3);
        for (int i = 8; i < f.size(); ++i)
            shown += '\t' + f.at(i);
        lines.append(shown);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QByteArray& a, const QByteArray& b) { return a.left(a.indexOf('\t')) < b.left(b.indexOf('\t')); });
    return lines.join('\n') + '\n';
}

qint64 benchCount(const QByteArray& map, const QByteArray& name)
{
    for (const QByteArray& line : map.split('\n')) {
        if (line.startsWith(name + '\t'))
            return line.mid(name.size() + 1).toLongLong();
    }
    return -1;
}

// An animal entered: its ear tag, its name and features typed in romaji with what the input
// method makes of them, its individual number.
struct BenchAnimal
{
    QString mimi;
    QString meigou;
    QString meigouKana;
    QString tokutyo;
    QString tokutyoKana;
    QString kotaiNo;
};

QList<BenchAnimal> benchAnimals(int count)
{
    const std::pair<const char*, const char*> names[] = {{"sakura", "さくら"}, {"hanako", "はなこ"}, {"momo", "もも"},
                                                         {"yuki", "ゆき"},     {"hana", "はな"},     {"kiku", "きく"}};
    const std::pair<const char*, const char*> features[] = {{"kuro", "くろ"}, {"shiro", "しろ"}, {"aka", "あか"}};
    QList<BenchAnimal> animals;
    for (int i = 0; i < count; ++i) {
        const auto& [name, nameKana] = names[i % std::size(names)];
        const auto& [feature, featureKana] = features[i % std::size(features)];
        animals.append({QString::number(1012306001LL + i), QString::fromLatin1(name), QString::fromUtf8(nameKana),
                        QString::fromLatin1(feature), QString::fromUtf8(featureKana), QString::number(6001 + i)});
    }
    return animals;
}

// A step of the road: a key (its symbol, with Control held where asked) or a click on a control
// (its middle on the screen).
struct BenchStep
{
    quint32 keysym = 0;
    bool control = false;
    QPoint click;
    // The animal it enters (from 1), and its place among that animal's steps (from 1).
    int animal = 0;
    int place = 0;
};

constexpr quint32 benchReturn = 0xff0d;
constexpr quint32 benchControl = 0xffe3;

// How the per-key lines name a step: the letter or digit, Enter, Ctrl+A, a click.
QString benchLabel(const BenchStep& step)
{
    if (!step.click.isNull())
        return QStringLiteral("click");
    if (step.keysym == benchReturn)
        return QStringLiteral("Enter");
    return (step.control ? QStringLiteral("Ctrl+") : QString()) + QChar(char16_t(step.keysym)).toUpper();
}

// Whether the step moves the focus on (Enter, a click): the hold keeps the keys after it back
// until it has acted.
bool benchMovesOn(const BenchStep& step)
{
    return !step.click.isNull() || step.keysym == benchReturn;
}

// From 耳標番号 holding the focus, for each animal: Ctrl+A and the tag; a click into 名号, Ctrl+A,
// the name, Enter, Enter (on to 特徴); Ctrl+A, the features, Enter, Enter (on to 個体番号); Ctrl+A,
// the number, Enter (back to 耳標番号); a click on 登録実行.
QList<BenchStep> benchRoad(const QList<BenchAnimal>& animals, const QPoint& meigou, const QPoint& touroku)
{
    QList<BenchStep> road;
    const auto typed = [&road](const QString& text) {
        road.append({quint32('a'), true, {}});
        for (const QChar c : text)
            road.append({quint32(c.toLatin1()), false, {}});
    };
    for (qsizetype n = 0; n < animals.size(); ++n) {
        const BenchAnimal& animal = animals.at(n);
        const qsizetype first = road.size();
        typed(animal.mimi);
        road.append({0, false, meigou});
        typed(animal.meigou);
        road.append({benchReturn, false, {}});
        road.append({benchReturn, false, {}});
        typed(animal.tokutyo);
        road.append({benchReturn, false, {}});
        road.append({benchReturn, false, {}});
        typed(animal.kotaiNo);
        road.append({benchReturn, false, {}});
        road.append({0, false, touroku});
        for (qsizetype i = first; i < road.size(); ++i) {
            road[i].animal = int(n + 1);
            road[i].place = int(i - first + 1);
        }
    }
    return road;
}

// One run of the road at one step: when each key was sent, every map the program wrote, and what
// the charts hold afterwards.
struct BenchRun
{
    QList<qint64> sent;
    QList<BenchMapWatch::Seen> maps;
    QByteArray before;
    qint64 clicksSent = 0;
    qint64 clicksTaken = 0;
    int wrong = 0;
    QStringList wrongText;
    QString loadBefore;
    QString loadAfter;
};

class BenchTyping
{
public:
    BenchTyping(ImeSession::Method method, int entries) : session(method), animals(benchAnimals(entries)) {}

    // The program started afresh, 個体登録 open with the sample's first farmer chosen, the input
    // method on, and 耳標番号 holding the focus; empty, or why not.
    QString prepare()
    {
        if (const QString error = session.startProgram(); !error.isEmpty())
            return error;
        const QString form = QStringLiteral("MasterForm");
        const QString yobidasi = QStringLiteral("YobidasiForm");
        const bool opened = session.click(QString(), QStringLiteral("マスター登録")) && session.click(form, QStringLiteral("個体登録"))
                            && session.click(form, QStringLiteral("TikuNameGd")) && session.click(yobidasi, QStringLiteral("|東谷"))
                            && session.click(yobidasi, QStringLiteral("|山本 一郎")) && session.click(yobidasi, QStringLiteral("OK"))
                            && session.windowShows(yobidasi, false);
        if (!opened)
            return QStringLiteral("個体登録 does not open with the farmer chosen");
        // The input method serves the window: a letter stands in conversion in 特徴, and goes.
        const QString tokutyo = QStringLiteral("inpTx0");
        if (!session.click(form, tokutyo) || !session.focused(form, tokutyo) || !session.readyToConvert(form, tokutyo))
            return QStringLiteral("the input method does not convert in 特徴");
        const QString mimi = QStringLiteral("inpTx3");
        if (!session.click(form, mimi) || !session.focused(form, mimi))
            return QStringLiteral("耳標番号 does not take the focus");
        meigou = session.control(form, QStringLiteral("inpTx2")).center();
        touroku = session.control(form, QStringLiteral("登録実行")).center();
        return meigou.isNull() || touroku.isNull() ? QStringLiteral("名号 or 登録実行 does not show") : QString();
    }

    QList<BenchStep> road() const { return benchRoad(animals, meigou, touroku); }

    QString run(int stepMs, BenchRun& result)
    {
        BenchKeys keys;
        if (const QString error = keys.open(session.display()); !error.isEmpty())
            return error;
        const QList<BenchStep> road = this->road();
        result.before = session.map().toUtf8();
        const qint64 clickedBefore = benchCount(result.before, "clicked");
        result.loadBefore = benchLoad();
        BenchMapWatch watch(session.mapFolder());
        const qint64 step = qint64(stepMs) * 1000;
        const qint64 start = benchMicros() + 200000;
        const auto sleepUntil = [](qint64 at) {
            while (true) {
                const qint64 left = at - benchMicros();
                if (left <= 0)
                    return;
                std::this_thread::sleep_for(std::chrono::microseconds(left > 2000 ? left - 1000 : left));
            }
        };
        const auto keyUp = [&](const BenchStep& s) {
            keys.fake(XCB_KEY_RELEASE, keys.code(s.keysym));
            if (s.control)
                keys.fake(XCB_KEY_RELEASE, keys.code(benchControl));
        };
        for (qsizetype i = 0; i < road.size(); ++i) {
            const BenchStep& s = road.at(i);
            sleepUntil(start + i * step);
            result.sent.append(benchMicros());
            if (!s.click.isNull()) {
                keys.fake(XCB_MOTION_NOTIFY, 0, qint16(s.click.x()), qint16(s.click.y()));
                keys.fake(XCB_BUTTON_PRESS, 1);
                keys.flush();
                sleepUntil(start + i * step + std::min<qint64>(step / 2, 50000));
                keys.fake(XCB_BUTTON_RELEASE, 1);
                ++result.clicksSent;
            } else {
                if (s.control)
                    keys.fake(XCB_KEY_PRESS, keys.code(benchControl));
                keys.fake(XCB_KEY_PRESS, keys.code(s.keysym));
                keys.flush();
                sleepUntil(start + i * step + std::min<qint64>(step / 2, 50000));
                keyUp(s);
            }
            keys.flush();
        }
        // The program is done once it has written no map for three seconds.
        if (!QTest::qWaitFor([&] { return benchMicros() - std::max(watch.lastAt(), result.sent.last()) > 3000000; }, 600000))
            return QStringLiteral("the program did not come to rest within ten minutes");
        result.maps = watch.taken();
        result.loadAfter = benchLoad();
        const QByteArray last = result.maps.isEmpty() ? result.before : result.maps.last().map;
        result.clicksTaken = benchCount(last, "clicked") - clickedBefore;
        checkStored(result);
        return QString();
    }

    BenchSession session;

private:
    // The animals the charts hold under the tags typed, against what was typed.
    void checkStored(BenchRun& result) const
    {
        QHash<QString, QString> stored;
        QDirIterator charts(session.dataRoot(), {QStringLiteral("*.sxd"), QStringLiteral("*.SXD")}, QDir::Files,
                            QDirIterator::Subdirectories);
        while (charts.hasNext()) {
            const KarteKotaiRecord animal = KarteFile::read(charts.next()).kotaiHantei().kotai();
            stored[animal.Mimiban] = animal.meigouName() + QLatin1Char('|') + animal.kotaiBango() + QLatin1Char('|') + animal.Tokutyo;
        }
        for (const BenchAnimal& animal : animals) {
            const QString typed = animal.meigouKana + QLatin1Char('|') + animal.kotaiNo + QLatin1Char('|') + animal.tokutyoKana;
            if (stored.value(animal.mimi) != typed) {
                ++result.wrong;
                result.wrongText << animal.mimi + QStringLiteral(": ") + stored.value(animal.mimi, QStringLiteral("(none)"));
            }
        }
    }

    QList<BenchAnimal> animals;
    QPoint meigou;
    QPoint touroku;
};

// The latency of each key whose effect shows in the reference: from its sending to the first map
// of the run that shows the reference's state after that key or a later one. -1 for a key whose
// state never showed.
QList<qint64> benchLatencies(const BenchRun& run, const QList<QByteArray>& reference, QList<bool>& visible)
{
    QList<qint64> latency(run.sent.size(), -1);
    qsizetype reached = 0;
    for (const BenchMapWatch::Seen& seen : run.maps) {
        const QByteArray shown = benchShown(seen.map);
        for (qsizetype i = reached + 1; i < reference.size(); ++i) {
            if (reference.at(i) != shown)
                continue;
            for (qsizetype k = reached + 1; k <= i; ++k) {
                if (latency.at(k - 1) < 0)
                    latency[k - 1] = std::max<qint64>(0, seen.at - run.sent.at(k - 1));
            }
            reached = i;
            break;
        }
    }
    visible.clear();
    for (qsizetype i = 1; i < reference.size(); ++i)
        visible.append(reference.at(i) != reference.at(i - 1));
    return latency;
}

// The states of the reference run: before the first key, and after each (the last map written
// before the next key was sent).
QList<QByteArray> benchStates(const BenchRun& run)
{
    QList<QByteArray> states{benchShown(run.before)};
    qsizetype m = 0;
    QByteArray current = states.first();
    for (qsizetype i = 0; i < run.sent.size(); ++i) {
        const qint64 next = i + 1 < run.sent.size() ? run.sent.at(i + 1) : std::numeric_limits<qint64>::max();
        while (m < run.maps.size() && run.maps.at(m).at < next)
            current = benchShown(run.maps.at(m++).map);
        states.append(current);
    }
    return states;
}

// The keys that showed their effect 150 ms or more after they were sent, one line each: the
// animal and the key, its latency, and whether it was sent while a key that moves on or a click
// before it (in the same animal) had not shown its effect yet, which is when the program's hold
// keeps the keys after that one back until it has acted; a slow key sent with nothing before it
// still to act waited for no hold (the machine's load, or the program's own work).
QStringList benchSlowKeys(const QList<BenchStep>& road, const BenchRun& run, const QList<qint64>& latency, const QList<bool>& visible)
{
    QStringList lines;
    for (qsizetype i = 0; i < latency.size(); ++i) {
        if (!visible.value(i) || latency.at(i) < 150000)
            continue;
        QString behind;
        for (qsizetype j = i - 1; j >= 0 && road.at(j).animal == road.at(i).animal; --j) {
            if (!benchMovesOn(road.at(j)))
                continue;
            const qint64 shown = latency.at(j) < 0 ? -1 : run.sent.at(j) + latency.at(j);
            if (shown < 0 || shown > run.sent.at(i))
                behind = QStringLiteral("behind the %1 %2 keys before it, which showed %3 ms after it was sent")
                             .arg(benchLabel(road.at(j)))
                             .arg(i - j)
                             .arg(shown < 0 ? QStringLiteral("never") : QString::number((shown - run.sent.at(j)) / 1000.0));
            break;
        }
        lines << QStringLiteral("  slow: animal %1, key %2 (%3): %4 ms, %5")
                     .arg(road.at(i).animal)
                     .arg(road.at(i).place)
                     .arg(benchLabel(road.at(i)))
                     .arg(latency.at(i) / 1000.0)
                     .arg(behind.isEmpty() ? QStringLiteral("nothing before it still to act") : behind);
    }
    return lines;
}

// With NOLVARI_BENCH_KEYS naming a folder, each run's keys (when sent, latency, whether the key
// changes what shows) and every map the program wrote, with its moment, go there.
void benchWriteKeys(const QString& name, int stepMs, const QList<BenchStep>& road, const BenchRun& run,
                    const QList<qint64>& latency, const QList<bool>& visible)
{
    const QString folder = qEnvironmentVariable("NOLVARI_BENCH_KEYS");
    if (folder.isEmpty() || run.sent.isEmpty() || !QDir().mkpath(folder))
        return;
    const qint64 start = run.sent.first();
    QFile keys(QStringLiteral("%1/%2-%3-keys.tsv").arg(folder, name).arg(stepMs));
    if (keys.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&keys);
        for (qsizetype i = 0; i < run.sent.size(); ++i)
            out << i << '\t' << road.value(i).animal << '\t' << road.value(i).place << '\t' << benchLabel(road.value(i)) << '\t'
                << (run.sent.at(i) - start) / 1000.0 << '\t' << latency.value(i, -1) / 1000.0 << '\t'
                << (visible.value(i) ? "shows" : "-") << '\n';
    }
    QFile maps(QStringLiteral("%1/%2-%3-maps.txt").arg(folder, name).arg(stepMs));
    if (maps.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (const BenchMapWatch::Seen& seen : run.maps)
            maps.write("=== " + QByteArray::number((seen.at - start) / 1000.0) + " ms\n" + seen.map);
    }
}

// The nearest-rank percentile.
qint64 benchPercentile(QList<qint64> values, int percent)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype rank = (values.size() * percent + 99) / 100;
    return values.at(std::clamp<qsizetype>(rank - 1, 0, values.size() - 1));
}

} // namespace

int main(int argc, char** argv)
{
    // The session's waits are bounded by the whole bench, not by a test entry's limit.
    qputenv("NOLVARI_TEST_LIMIT", "36000");
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString which = args.value(1, QStringLiteral("both"));
    const int entries = args.value(2, QStringLiteral("20")).toInt();
    if (qEnvironmentVariableIsEmpty("NOLVARI_PROGRAM")) {
        std::fprintf(stderr, "NOLVARI_PROGRAM names no program\n");
        return 2;
    }
    QList<ImeSession::Method> methods;
    if (which != QStringLiteral("ibus"))
        methods << ImeSession::Method::Fcitx5;
    if (which != QStringLiteral("fcitx5"))
        methods << ImeSession::Method::Ibus;
    bool met = true;
    QTextStream out(stdout);
    for (const ImeSession::Method method : methods) {
        const QString name = ImeSession::name(method);
        BenchTyping bench(method, entries);
        if (const QString error = bench.session.start(); !error.isEmpty()) {
            out << name << ": the session does not start: " << error << Qt::endl;
            return 1;
        }
        QList<QByteArray> reference;
        for (const int stepMs : {400, 30, 20, 10}) {
            if (const QString error = bench.prepare(); !error.isEmpty()) {
                out << name << ' ' << stepMs << " ms: " << error << Qt::endl;
                return 1;
            }
            BenchRun run;
            if (const QString error = bench.run(stepMs, run); !error.isEmpty()) {
                out << name << ' ' << stepMs << " ms: " << error << Qt::endl;
                return 1;
            }
            if (stepMs == 400)
                reference = benchStates(run);
            QList<bool> visible;
            const QList<qint64> latency = benchLatencies(run, reference, visible);
            QList<qint64> shown;
            int never = 0;
            for (qsizetype i = 0; i < latency.size(); ++i) {
                if (!visible.value(i))
                    continue;
                if (latency.at(i) < 0)
                    ++never;
                else
                    shown.append(latency.at(i));
            }
            const qint64 max = shown.isEmpty() ? -1 : *std::max_element(shown.begin(), shown.end());
            const double perClick = run.clicksSent > 0 ? double(run.clicksTaken) / double(run.clicksSent) : 0;
            out << name << ' ' << stepMs << " ms a key: " << shown.size() << " keys shown, latency median "
                << benchPercentile(shown, 50) / 1000.0 << " ms, 90th percentile " << benchPercentile(shown, 90) / 1000.0
                << " ms, maximum " << max / 1000.0 << " ms; " << never << " keys never shown as at 400 ms; clicks "
                << run.clicksSent << " sent, " << run.clicksTaken << " taken (" << perClick << " per click); "
                << run.wrong << " of " << entries << " animals stored wrong; load " << run.loadBefore << " / " << run.loadAfter
                << Qt::endl;
            for (const QString& wrong : std::as_const(run.wrongText))
                out << "  stored wrong: " << wrong << Qt::endl;
            for (const QString& slow : benchSlowKeys(bench.road(), run, latency, visible))
                out << slow << Qt::endl;
            benchWriteKeys(name, stepMs, bench.road(), run, latency, visible);
            met = met && run.wrong == 0 && never == 0 && run.clicksTaken == run.clicksSent && max < 150000;
            bench.session.stopProgram();
        }
    }
    out << (met ? "goals met" : "goals not met") << Qt::endl;
    return met ? 0 : 1;
}
