/*
 * Turns label captions into a date with a Japanese era, and a date back into captions. The preset
 * methods fill the captions; year(), day() and eraLetter() combine them, and the text and refusal
 * methods build on those. presetToday() also sets todayReiwa, which decides between Reiwa and
 * Heisei for years 10 to 29 without a letter, so it has to run before presetKioku() and
 * presetShown(). The refusals share one helper, which asks inCalendar() and words the message.
 */
#include "core/dialogs/NenGappiState.h"

#include "core/dialogs/PickerText.h"

#include <QDate>
#include <QStringList>

namespace {

QString nenGappiRefusal(const QString& text, const QString& era, const QString& year, const QString& month,
                        const QString& day)
{
    // An unfinished pick is not refused. A missing year is: it reads as 0, which inCalendar()
    // turns down.
    if (month.isEmpty() || day.isEmpty())
        return QString();
    // A year of no era (45) is no year of the calendar either.
    if (!era.isEmpty() && NenGappiState::inCalendar(era, year.toInt(), month.toInt(), day.toInt()))
        return QString();
    return QStringLiteral("%1 という日付はありません。").arg(text);
}

} // namespace

bool NenGappiState::validYear1(const QString& caption)
{
    static const QStringList captions{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3"), QStringLiteral("6")};
    return captions.contains(caption);
}

bool NenGappiState::reiwaOf(const QString& todayDate, int& reiwa)
{
    const QStringList parts = todayDate.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    // 2026 gives 26 - 18 = 8; 2018 gives 0, which eraYearOf() takes as Heisei.
    reiwa = parts.at(0).right(2).toInt() - 18;
    return true;
}

bool NenGappiState::eraYearOf(const QString& todayDate, QString& era, int& year)
{
    int reiwa = 0;
    if (!reiwaOf(todayDate, reiwa))
        return false;
    const QStringList parts = todayDate.split(QLatin1Char('/'));
    // Reiwa 1 began in May, so 2019/4/30 has reiwa 1 but month 4 and becomes Heisei 1 + 30 = 31.
    const bool heisei = reiwa < 1 || (reiwa == 1 && parts.at(1).toInt() < 5);
    era = heisei ? QStringLiteral("H") : QStringLiteral("R");
    year = heisei ? reiwa + 30 : reiwa;
    return true;
}

void NenGappiState::presetToday(const QString& todayDate)
{
    int year = 0;
    // reiwaOf() writes todayReiwa itself, kept for the later presets; a date without three parts
    // leaves it as it was.
    if (!reiwaOf(todayDate, todayReiwa) || !eraYearOf(todayDate, Gengo, year)) {
        Gengo = QStringLiteral("H");
        Year1 = QStringLiteral("1");
        Year2 = QStringLiteral("5");
        return;
    }
    // The tens labels 0 to 2 hold the Reiwa years, 1 to 3 the Heisei years from 10.
    const bool labelled = Gengo == QStringLiteral("R") ? year >= 0 && year < 30 : year >= 10 && year < 40;
    Year1 = labelled ? QString::number(year / 10) : QStringLiteral("0");
    Year2 = QString::number(year).right(1);
}

void NenGappiState::chooseYear1(const QString& caption)
{
    // The tens 1, 2 and 6 leave Gengo as it was: 1 and 2 fit both eras, and eraLetter() reads 6
    // without it.
    Year1 = caption;
    if (caption == QStringLiteral("0"))
        Gengo = QStringLiteral("R");
    else if (caption == QStringLiteral("3"))
        Gengo = QStringLiteral("H");
}

namespace {
// A part of a shown date: digits only, as a number; -1 otherwise.
int shownNumber(const QString& part)
{
    if (part.isEmpty() || part.size() > 2)
        return -1;
    // toInt() alone would take a sign, so "+5" is turned away here.
    for (const QChar c : part)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return part.toInt();
}

// The era of a year shown without its letter, as the picker's labels read it.
QString eraOfYear(int year, int todayReiwa)
{
    if (year < 10)
        return QStringLiteral("R");
    // With todayReiwa 12, year 12 reads as Reiwa and year 13 as Heisei.
    if (year < 30)
        return year <= todayReiwa ? QStringLiteral("R") : QStringLiteral("H");
    if (year < 40)
        return QStringLiteral("H");
    return year >= 60 && year < 70 ? QStringLiteral("S") : QString();
}
} // namespace

bool NenGappiState::presetShown(const QString& shown)
{
    QString text = shown.trimmed();
    QString era;
    if (text.startsWith(QLatin1Char('R')) || text.startsWith(QLatin1Char('H')) || text.startsWith(QLatin1Char('S'))) {
        era = text.left(1);
        text.remove(0, 1);
    }
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    const int year = shownNumber(parts.at(0));
    const int month = shownNumber(parts.at(1));
    const int day = shownNumber(parts.at(2));
    // Only the ranges are tested, so 4.31 still opens on the labels and calendarRefusal() reports
    // it.
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    if (era.isEmpty())
        era = eraOfYear(year, todayReiwa);
    const bool shows = (era == QStringLiteral("R") && year < 30) || (era == QStringLiteral("H") && year >= 10 && year < 40)
                       || (era == QStringLiteral("S") && year >= 60 && year < 70);
    if (!shows)
        return false;
    // Nothing can fail from here on, so a refused text leaves the captions alone. Gengo is set
    // after chooseYear1(), since the tens 1 and 2 do not settle it; Showa is left out because
    // eraLetter() takes it from the tens 6. "H12.4.7" gives H, 1, 2, 4, 0 and 7.
    chooseYear1(QString::number(year / 10));
    if (era != QStringLiteral("S"))
        Gengo = era;
    Year2 = QString::number(year % 10);
    Manth = QString::number(month);
    Day1 = QString::number(day / 10);
    Day2 = QString::number(day % 10);
    return true;
}

void NenGappiState::presetKioku(const QString& remembered)
{
    if (!remembered.contains(QLatin1Char('.')))
        return;
    const QStringList parts = remembered.split(QLatin1Char('.'));
    // A part that is missing or does not fit leaves its captions as they were set before.
    const QString y = parts.value(0);
    const QString m = parts.value(1);
    const QString d = parts.value(2);
    if (y.size() == 2) {
        if (validYear1(y.left(1)))
            chooseYear1(y.left(1));
        if (Year1 == QStringLiteral("1") || Year1 == QStringLiteral("2"))
            Gengo = y.toInt() <= todayReiwa ? QStringLiteral("R") : QStringLiteral("H");
        Year2 = y.right(1);
    } else if (!y.isEmpty()) {
        Year2 = QString::number(y.toInt() % 10);
    }
    // Text that is no number becomes 0 and falls out of the range; "04" becomes the caption "4".
    const int month = m.toInt();
    if (month >= 1 && month <= 12)
        Manth = QString::number(month);
    if (d.size() == 2 && d.left(1).toInt() <= 3) {
        Day1 = d.left(1);
        Day2 = d.right(1);
    } else if (!d.isEmpty()) {
        Day2 = QString::number(d.toInt() % 10);
    }
}

QString NenGappiState::year() const
{
    return PickerText::digits(Year1, Year2);
}

QString NenGappiState::day() const
{
    return PickerText::digits(Day1, Day2);
}

QString NenGappiState::eraLetter() const
{
    // The tens come before Gengo, so a Gengo that disagrees has no effect for 6, 0 and 3.
    // Otherwise whatever is not R, even an empty Gengo, reads as Heisei.
    if (Year1 == QStringLiteral("6"))
        return QStringLiteral("S");
    if (Year1 == QStringLiteral("0"))
        return QStringLiteral("R");
    if (Year1 == QStringLiteral("3"))
        return QStringLiteral("H");
    return Gengo == QStringLiteral("R") ? Gengo : QStringLiteral("H");
}

QString NenGappiState::text() const
{
    return eraLetter() + year() + QLatin1Char('.') + Manth + QLatin1Char('.') + day();
}

QString NenGappiState::yearOut() const
{
    return Manth.isEmpty() || day().isEmpty() ? QString() : year();
}

QString NenGappiState::fullText() const
{
    return yearOut().isEmpty() || !calendarRefusal().isEmpty() ? QString() : text();
}

bool NenGappiState::inCalendar(const QString& era, int year, int month, int day)
{
    // Each base is the Western year before the era's first, so S60 is 1925 + 60 = 1985. The year
    // test is needed because year 0 would give a real date in the base year.
    const int first = era == QStringLiteral("S") ? 1925 : era == QStringLiteral("R") ? 2018 : 1988;
    return year >= 1 && QDate::isValid(first + year, month, day);
}

QString NenGappiState::calendarRefusal() const
{
    return nenGappiRefusal(text(), eraLetter(), year(), Manth, day());
}

QString NenGappiState::tenkiCalendarRefusal() const
{
    const QString date = tenkiText();
    return nenGappiRefusal(date, date.left(1), year(), Manth, day());
}

QString NenGappiState::typedRefusal(const QString& year, const QString& month, const QString& day, int todayReiwa)
{
    // Year 45 has no era, so it is refused and shown without a letter, as in "45.1.1".
    const QString era = eraOfYear(year.toInt(), todayReiwa);
    return nenGappiRefusal(era + year + QLatin1Char('.') + month + QLatin1Char('.') + day, era, year, month, day);
}

QString NenGappiState::tenkiText() const
{
    // Gengo plays no part here: the tens 1 and units 2 give R12 even with H chosen.
    const QString era = year().toInt() >= 30 ? QStringLiteral("H") : QStringLiteral("R");
    return era + year() + QLatin1Char('.') + Manth + QLatin1Char('.') + day();
}
