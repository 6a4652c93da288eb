#pragma once

#include <QString>

// The date of the year-month-day picker as its digit groups hold it: the era, the tens and units
// of the era year, the month, the tens and units of the day; each the caption of the chosen label,
// empty while none is chosen.
//
// The era letter follows the year's tens where only one era has them: 0 Reiwa (R0 to R9), 3 Heisei
// (H30 to H39), 6 Showa (S60 to S69, offered for birth dates). The tens 1 and 2 belong to the era
// chosen in the era group, so that both R10 to R29 and H10 to H29 can be picked; choosing the tens
// 0 or 3 chooses its era there too. The year itself is kept without the era letter, as the charts
// store it.
class NenGappiState
{
public:
    QString Gengo;  // R or H
    QString Year1;  // 0, 1, 2, 3 or 6
    QString Year2;  // 0 to 9
    QString Manth;  // 1 to 12
    QString Day1;   // 0 to 3
    QString Day2;   // 0 to 9
    int todayReiwa = 0;

    static bool validYear1(const QString& caption);
    // The Reiwa year of today's date (year/month/day): the last two digits of the Western year
    // less 18; false when the text is not three parts joined by "/".
    static bool reiwaOf(const QString& todayDate, int& reiwa);

    // The era and era year of today's date (year/month/day): Reiwa from 2019/5/1 (the last two
    // digits of the Western year less 18), Heisei before (H31 up to 2019/4/30); false when the
    // text is not three parts joined by "/".
    static bool eraYearOf(const QString& todayDate, QString& era, int& year);

    // Today's era year, its tens and units labels (Reiwa 12 chooses R, 1 and 2; 2019/4/30 H, 3
    // and 1); H, 1 and 5 when the date is not year/month/day.
    void presetToday(const QString& todayDate);
    // The date remembered in 茨城県 (year.month.day without era letter); a text without "."
    // presets nothing. A remembered year of tens 1 or 2 is Reiwa up to today's Reiwa year, else
    // Heisei.
    void presetKioku(const QString& remembered);
    // The date a field already holds, so that the picker opens on it: year, month and day joined
    // by ".", an era letter (R, H, S) before the year or none (the year as the charts store it: a
    // year below 10 is Reiwa, 30 to 39 Heisei, 60 to 69 Showa, 10 to 29 Reiwa up to today's
    // Reiwa year and Heisei above it). False, with nothing changed, for a text that is no such
    // date or one the labels cannot show (a code answer, "-", H5).
    bool presetShown(const QString& shown);
    // A click on the tens label: the tens 0 and 3 bring their era along.
    void chooseYear1(const QString& caption);

    QString year() const;
    QString day() const;
    QString eraLetter() const;
    // The date text: era letter, year, ".", month, ".", day.
    QString text() const;
    // The year result: empty when the month or the day is missing.
    QString yearOut() const;
    // The date text when a full date is chosen (month and day) and the calendar has it, else empty.
    QString fullText() const;
    // The outcome dialog's date text: the letter R below the year 30, H from 30.
    QString tenkiText() const;

    // Whether the calendar has the date of the era letter (S, H or R), era year, month and day:
    // an era year from 1 (Showa 1 is 1926, Heisei 1 1989, Reiwa 1 2019), a month of 1 to 12 and
    // a day of that month in that year (February 29 in leap years only).
    static bool inCalendar(const QString& era, int year, int month, int day);
    // The refusal of a full date the calendar does not have (H31.4.31, R0.5.1); empty while the
    // month or the day is missing, or for a date it has.
    QString calendarRefusal() const;
    // The same for the outcome dialog's date, whose era follows the year (tenkiText).
    QString tenkiCalendarRefusal() const;
    // The refusal of a date typed into boxes as year, month and day, the year without its era
    // letter and of the era the labels read it in (a year below 10 Reiwa, 30 to 39 Heisei, ...,
    // presetShown): "R7.13.1 という日付はありません。". Empty for a date the calendar has, and while the
    // month or the day is missing.
    static QString typedRefusal(const QString& year, const QString& month, const QString& day, int todayReiwa);
};
