#include "TestRegistry.h"

#include "TestFixture.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

std::vector<TestRegistry::Entry>& TestRegistry::entries()
{
    static std::vector<Entry> list;
    return list;
}

void TestRegistry::add(const char* name, const char* sourceFile, Factory factory)
{
    entries().push_back({name, folderOf(sourceFile), std::move(factory)});
}

std::string TestRegistry::folderOf(const char* sourceFile)
{
    // The first folder below the last "tests" folder of the path, so that the tests in a
    // folder's subfolders belong to that folder; without one, the file's own folder.
    std::string path(sourceFile);
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string marker = "tests/";
    std::size_t start = 0;
    for (std::size_t at = path.find(marker); at != std::string::npos; at = path.find(marker, at + 1))
        if (at == 0 || path[at - 1] == '/')
            start = at + marker.size();
    std::size_t end = path.find('/', start);
    if (start == 0) {
        end = path.find_last_of('/');
        if (end == std::string::npos || end == 0)
            return std::string();
        const std::size_t parent = path.find_last_of('/', end - 1);
        start = parent == std::string::npos ? 0 : parent + 1;
    }
    return end == std::string::npos ? std::string() : path.substr(start, end - start);
}

namespace {

// The part NOLVARI_TEST_PART asks ("2/3": the second of three), as {part, of}; {1, 1} when it is
// not set.
std::pair<int, int> testPart()
{
    const char* asked = std::getenv("NOLVARI_TEST_PART");
    if (!asked || !*asked)
        return {1, 1};
    int part = 0;
    int of = 0;
    char end = 0;
    if (std::sscanf(asked, "%d/%d%c", &part, &of, &end) != 2 || part < 1 || part > of) {
        std::fprintf(stderr, "NOLVARI_TEST_PART: not a part such as 2/3: %s\n", asked);
        std::exit(2);
    }
    return {part, of};
}

// The classes NOLVARI_TEST_SPREAD names ("MainFormTest,MainFormMouseTest"): each runs in every
// part, with its share of the rows of its tables.
std::set<std::string> spreadClasses()
{
    std::set<std::string> names;
    const char* asked = std::getenv("NOLVARI_TEST_SPREAD");
    std::string name;
    for (const char* at = asked ? asked : ""; ; ++at) {
        if (*at == ',' || *at == ' ' || *at == ';' || *at == 0) {
            if (!name.empty())
                names.insert(name);
            name.clear();
            if (*at == 0)
                break;
        } else {
            name += *at;
        }
    }
    return names;
}

// Whether an argument of QTest names a test function or a row ("function", "function:tag"):
// neither an option nor the value of one.
std::vector<bool> namesRows(int argc, char** argv)
{
    static const std::set<std::string> withValue = {"-o", "-eventdelay", "-keydelay", "-mousedelay", "-maxwarnings",
                                                    "-seed", "-iterations", "-median", "-minimumvalue",
                                                    "-minimumtotal", "-callgrindlib", "-perfcounter", "-platform"};
    std::vector<bool> names(argc, false);
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            i += withValue.count(argv[i]) ? 1 : 0;
        else
            names[i] = true;
    }
    return names;
}

// The rows of the test functions of a class as QTest names them on its command line ("function"
// for a function without a table, "function:tag" for each row of one), in the class's order. QTest
// lists them (-datatags) by calling the tables' functions alone, without initTestCase; it does so
// in a run of this program of its own, since QTest keeps listing in every later run of a process.
std::vector<std::string> rowsOf(const char* className)
{
    QProcess listing;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NOLVARI_TEST_CLASS"), QString::fromLatin1(className));
    environment.remove(QStringLiteral("NOLVARI_TEST_PART"));
    listing.setProcessEnvironment(environment);
    listing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    listing.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-datatags")});
    if (!listing.waitForFinished(-1) || listing.exitStatus() != QProcess::NormalExit || listing.exitCode() != 0) {
        std::fprintf(stderr, "NOLVARI_TEST_SPREAD: the rows of %s cannot be listed.\n", className);
        std::exit(2);
    }
    const QByteArray prefix = QByteArray(className) + ' ';
    std::vector<std::string> rows;
    for (QByteArray row : listing.readAllStandardOutput().split('\n')) {
        if (!row.startsWith(prefix))
            continue;
        row.remove(0, prefix.size());
        const qsizetype space = row.indexOf(' ');
        if (space >= 0)
            row[space] = ':';
        rows.push_back(row.toStdString());
    }
    return rows;
}

// Runs the part's share of the rows of a spread class (every of-th from the part-th on) among
// the rows of the test functions the arguments name, or of all its functions when they name none;
// false when the part has none of them.
bool runRowsOfPart(QObject* test, int argc, char** argv, int part, int of, int& failed)
{
    const std::vector<bool> named = namesRows(argc, argv);
    std::vector<char*> arguments;
    std::set<std::string> asked;
    for (int i = 0; i < argc; ++i) {
        if (named[i])
            asked.insert(argv[i]);
        else
            arguments.push_back(argv[i]);
    }
    std::vector<std::string> rows;
    for (const std::string& row : rowsOf(test->metaObject()->className()))
        if (asked.empty() || asked.count(row) || asked.count(row.substr(0, row.find(':'))))
            rows.push_back(row);
    const std::size_t options = arguments.size();
    for (std::size_t i = part - 1; i < rows.size(); i += of)
        arguments.push_back(rows[i].data());
    if (arguments.size() == options)
        return false;
    failed += QTest::qExec(test, int(arguments.size()), arguments.data()) != 0 ? 1 : 0;
    return true;
}

} // namespace

// NOLVARI_TEST_FOLDER=chart runs the classes of one folder, NOLVARI_TEST_CLASS=Name one class,
// NOLVARI_TEST_SKIP_CLASS=Name leaves one class out (a class that CTest runs in parts of its own),
// and NOLVARI_TEST_PART=2/3 runs the second of every three of the classes chosen so (CTest runs a
// long folder in parts, side by side). A class that NOLVARI_TEST_SPREAD names runs in every part
// instead, each part with every third of its rows from the second on (a row of a table, or a test
// function without one), of the functions the arguments name or of all; the other arguments go
// to QTest as usual.
int TestRegistry::runAll(int argc, char** argv)
{
    const char* folder = std::getenv("NOLVARI_TEST_FOLDER");
    const char* only = std::getenv("NOLVARI_TEST_CLASS");
    const char* skip = std::getenv("NOLVARI_TEST_SKIP_CLASS");
    const auto [part, of] = testPart();
    const std::set<std::string> spread = spreadClasses();
    int failed = 0;
    int run = 0;
    int chosen = 0;
    for (const Entry& entry : entries()) {
        if (folder && *folder && entry.folder != folder)
            continue;
        if (only && *only && std::strcmp(only, entry.name) != 0)
            continue;
        if (skip && std::strcmp(skip, entry.name) == 0)
            continue;
        const bool byRows = of > 1 && spread.count(entry.name) > 0;
        if (!byRows && chosen++ % of != part - 1)
            continue;
        TestFixture::resetGlobals();
        std::unique_ptr<QObject> test = entry.factory();
        if (byRows) {
            run += runRowsOfPart(test.get(), argc, argv, part, of, failed) ? 1 : 0;
            continue;
        }
        failed += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
        ++run;
    }
    if (run == 0) {
        std::fprintf(stderr, "No test class matches NOLVARI_TEST_FOLDER/NOLVARI_TEST_CLASS.\n");
        return 1;
    }
    return failed;
}

int main(int argc, char** argv)
{
    // The windows show off screen, on a screen of a common desktop (1920 x 1080) in place of the
    // platform's own 800 x 800: a window that fits a desktop shows whole.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile="
                                       + QFile::encodeName(TestFixture::sourceDir() + "/tests/support/offscreen-screen.json"));
    // A test function may take longer than QtTest's five minutes (the windows checked on other
    // screens, each in a program of its own): CTest's limit for the entry bounds the run. QtTest
    // stops a function only in the last seconds of that limit, after the waits that the entry's
    // time ends (EntryTime) and the rows that fail then, so that its end is told and its desktop
    // session ended.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const int limit = qEnvironmentVariableIsSet("NOLVARI_TEST_LIMIT") ? qEnvironmentVariableIntValue("NOLVARI_TEST_LIMIT") : 900;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max(limit - 10, 60) * 1000));
    }
    QApplication app(argc, argv);
    TestFixture::initApplication();
    return TestRegistry::runAll(argc, argv);
}
