/*
 * Builds a temporary farm installation for the treatment-book tests and gives them helpers for its
 * files, for sample charts and for mouse and keyboard input. The constructor points the data path
 * at the copy, writes the site settings and only then runs the real start-up, so shared state is
 * filled from those files. The file helpers take paths relative to the copied root. The input
 * helpers report through Qt Test.
 */
#include "BookSetup.h"

#include "KarteRecordSample.h"
#include "WindowMouse.h"

#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"

#include "ui/common/LabelButtonArray.h"

#include <QDate>
#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QtTest>

BookSetup::BookSetup(const QString& siteKey, const QStringList& dellInfo)
{
    // The root comes first because write and path build on it. The site files must be written
    // before StartupConfig::load, and the tables are loaded with the prefecture held in the state
    // after start-up.
    root = TestFixture::copySample(temp.path());
    DataPath::setRoot(root);
    write(QStringLiteral("set/info.ini"), {QStringLiteral("茨城県,") + siteKey});
    writeSiteRows();
    write(QStringLiteral("set/DellInfo.ini"), dellInfo);
    SharedState& s = SharedState::get();
    QString error;
    // A constructor can't return a failure and the tests are useless without a started
    // installation, so this ends the program. The fixed date keeps the result independent of the
    // day of the run.
    if (!StartupConfig::load(s, QDate(2025, 6, 12), &error))
        qFatal("installation does not start: %s", qPrintable(error));
    CodeTableLoader::load(s.Tables, s.ken);
    s.CurrentKarteFile = karte();
}

BookSetup::~BookSetup() = default;

// Rewrites the whole profile file: other rows are kept, the IBF1A row is extended and IBF4 is
// added at the end.
void BookSetup::writeSiteRows() const
{
    // The sample's IBF1A row with what the treatment book and the tally read of a branch site,
    // and IBF4, the group's site that has no partner.
    const QString company = QStringLiteral(",FarmCompanyForm=有限会社,FarmCompanyName=県北ファーム");
    QStringList rows = read(QStringLiteral("set/SiteProfile.ini"));
    for (QString& row : rows) {
        // The comma is part of the match, so a longer key that begins with IBF1A is not extended
        // too.
        if (row.startsWith(QStringLiteral("IBF1A,")))
            row += QStringLiteral(",FarmGroup,BranchName=県北支所,PartnerSide=B") + company
                   + QStringLiteral(",SyukeiDoctors=高橋:伊藤:渡辺");
    }
    rows.append(QStringLiteral("IBF4,茨城県,ShowSubmission,FarmType,FarmGroup,HideInport,KiokuRecall,TitleText=本所")
                + company + QStringLiteral(",SyukeiDoctors=高橋:伊藤:中村"));
    write(QStringLiteral("set/SiteProfile.ini"), rows);
}

QString BookSetup::path(const QString& relative) const
{
    return root + QLatin1Char('/') + relative;
}

void BookSetup::write(const QString& relative, const QStringList& lines) const
{
    TestFixture::writeCp932(path(relative), lines);
}

QStringList BookSetup::read(const QString& relative) const
{
    return TestFixture::readCp932(path(relative));
}

// Gives the undecoded content, for comparisons where encoding or line ends count.
QByteArray BookSetup::bytes(const QString& relative) const
{
    return TestFixture::readBytes(path(relative));
}

bool BookSetup::exists(const QString& relative) const
{
    return QFileInfo::exists(path(relative));
}

namespace {
// Builds one record of 16 fields with an apostrophe after each, the last included. Indexes must
// lie in 0 to 15, and 0 would replace the tag. The tag Sinsatu with {1, "3"} gives Sinsatu'3
// followed by 15 apostrophes.
QString chartLine(const QString& tag, const QList<QPair<int, QString>>& values)
{
    QStringList fields(16);
    fields[0] = tag;
    for (const auto& v : values)
        fields[v.first] = v.second;
    return fields.join('\'') + '\'';
}
}

void BookSetup::writeChart(const QString& fileName, const QString& meigou, const QString& mimiban,
                           const QList<Episode>& episodes, const QString& baseName) const
{
    // Cuts off a four-character ending such as .sxd, so the file name needs at least four
    // characters. Pass baseName when the animal line should name another chart.
    const QString base = baseName.isEmpty() ? fileName.chopped(4) : baseName;
    KarteNoukaRecord nouka;
    nouka.NoukaTiku = QStringLiteral("県北");
    nouka.NoukaName = QStringLiteral("県北牧場");
    nouka.NoukaCode = QStringLiteral("00010001");
    KarteKotaiRecord kotai = KarteRecordSample::kotai(meigou, mimiban);
    kotai.KarteName = base;
    QStringList lines{nouka.line(), kotai.line()};
    // Each episode takes 4 head lines and 20 × 11 treatment lines, 224 in all, so a chart with two
    // episodes has 2 + 448 = 450 lines.
    for (const Episode& episode : episodes) {
        lines.append(chartLine("Name", episode.name));
        lines.append(chartLine("Data", {}));
        lines.append(chartLine("Data", {}));
        lines.append(chartLine("Data", episode.data3));
        for (int j = 0; j < 20; ++j)
            for (int k = 0; k < 11; ++k)
                lines.append(chartLine("Sinsatu", {{1, QString::number(j + 1)}}));
    }
    write("H7/" + fileName, lines);
}

TiryoboRow BookSetup::row(const QList<QPair<int, QString>>& cells)
{
    TiryoboRow r;
    for (const auto& cell : cells)
        r.set(cell.first, cell.second);
    return r;
}

void BookSetup::click(QWidget* control, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    // An option or check box takes clicks on its mark: click there.
    const bool mark = qobject_cast<QAbstractButton*>(control);
    // A failed QVERIFY2 marks the test as failed but returns only from this helper; the calling
    // test goes on.
    QVERIFY2(WindowMouse::click(control, mark ? QPoint(6, control->height() / 2) : QPoint(), modifiers, button),
             qPrintable(control->objectName() + " is covered"));
}

void BookSetup::click(LabelButtonArray* array, int index)
{
    QVERIFY(array->at(index));
    // The window is shown before the visibility check, since a button in an unshown window counts
    // as invisible. What then fails is a button that is itself hidden.
    QVERIFY(WindowMouse::showWindow(array->at(index)));
    QVERIFY2(array->at(index)->isVisible(), qPrintable(array->at(index)->text()));
    click(array->at(index));
}

// The old text is selected, so the first character replaces it. With an empty text nothing is sent
// and the old content stays. Characters go as event text without a key code, which lets Japanese
// through.
void BookSetup::type(QLineEdit* box, const QString& text)
{
    click(box);
    box->selectAll();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Sends the key straight to the control without a click, so no mouse handling runs first.
void BookSetup::pressEnter(QWidget* control)
{
    QTest::keyClick(control, Qt::Key_Return);
}
