#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// A chart's lines as damages leave them, each with the line of the chart it came from (-1: a
// copy), so that damages compose and the lines that still read whole are known: a line changed,
// moved or given a hole no longer does; a copy of a line added leaves its line whole. The mend's
// table and the readers' fuzzer draw their damages here.
class KarteDamaging
{
public:
    explicit KarteDamaging(const QList<QByteArray>& chartLines);

    int size() const { return int(lines.size()); }
    const QByteArray& bytes(int i) const { return lines.at(i).bytes; }
    // Where the chart's line origin stands now; -1 where it is gone.
    int at(int origin) const;
    // Line i's examination number written as number ("0": a number no examination has).
    void renumber(int i, const QByteArray& number);
    // count lines from i moved to stand before line to (counted before the move).
    void move(int i, int count, int to);
    // Copies of the bytes inserted before line to.
    void insert(int to, const QList<QByteArray>& copies);
    // Four bytes in the middle of line i read as zeros.
    void hole(int i);
    // The file cut at the line end before line i.
    void cut(int i);

    // One damage of the kinds a line, an examination or a name line out of place leaves, drawn from
    // random: a line's examination number changed (to the one before or after, or to 0), a line
    // moved one to five lines, written twice elsewhere, a line of another episode pasted in, four
    // bytes of a line read as zeros, an examination moved within its episode or into another (never
    // beside or inside the other's examination of its number: the two are then alike to any
    // reader, and either may be the one that belongs there), an examination of another episode
    // pasted in (before its own examination of that number too), a name line moved up into the
    // episode before or down among its own episode's lines, a name line pasted into another
    // episode. What was done is added to what.
    void damageOnce(QRandomGenerator& random, QStringList& what);

    // A chart damaged once: what was done, its bytes, and whole() and placed() of it.
    struct Input
    {
        QString what;
        QByteArray bytes;
        QList<bool> whole;
        bool placed = false;
    };
    // The shapes everyPlace() takes: a line's, then an examination's or a name line's.
    static const QStringList& lineShapes();
    static const QStringList& blockShapes();
    // The chart damaged once in shape at every place it can take, every stride-th of those places
    // from offset (a line shape counts the chart's lines, the others the inputs): each line's
    // examination number changed (to the one before or after it, or to 0, in turn), each line
    // moved one to five lines up or down, written again elsewhere (right after itself, or 7, 30,
    // 150 or 250 lines away), a line of another episode pasted before it, four of its bytes read
    // as zeros, or the file cut at the line end before it; each examination moved or pasted to
    // the starts of examinations of each episode (never beside the other's examination of its
    // number), and pasted before its own number's examination of every other episode; each name
    // line moved 11 or 60 lines up or down, and pasted into every episode.
    static QList<Input> everyPlace(const QList<QByteArray>& chart, const QString& shape, int stride = 1, int offset = 0);

    // The damaged chart's bytes, each line ended with "\r\n".
    QByteArray chartBytes() const;
    // Of each line of the chart, whether it still reads whole where it stands.
    const QList<bool>& whole() const { return wholeLines; }
    // Whether every line that reads whole tells its place: not where a name line has a hole (its
    // episode is then left out, and its lines named).
    bool placed() const;

    // The episode (from 0) a line of the chart stands in; -1 for the header lines.
    static int episodeOf(int line);
    // The examination number of an examination line, 0 for any other.
    static int numberOf(const QByteArray& line);

private:
    struct Line
    {
        QByteArray bytes;
        int origin = -1;
        bool hole = false;
    };
    QList<QByteArray> chart;
    QList<Line> lines;
    QList<bool> wholeLines;

    int episodes() const;
    Input input(const QString& what) const;
    static bool holds(const QList<QByteArray>& chart, int first);
    static int below(QRandomGenerator& random, int n);
    void spoil(int i);
    void lineDamage(int kind, int first, QRandomGenerator& random, QStringList& what);
    void examinationDamage(bool paste, int e, QRandomGenerator& random, QStringList& what);
    void nameDamage(int kind, int e, QRandomGenerator& random, QStringList& what);
};
