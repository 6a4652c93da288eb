#pragma once

#include "core/common/RecordingPrintDevice.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QTest>
#include <functional>

// The answer of a check on what a recording device printed: whether the item is there, and for
// the failure message what was expected and what printed nearest (when it is there, what matched).
class PrintCheck
{
public:
    PrintCheck(bool printed, const QString& expected, const QString& nearest);

    explicit operator bool() const { return m_ok; }
    // The check turned round: true when the item is not printed.
    PrintCheck operator!() const;
    // The check as it should come out: itself when the item should be printed, else turned round.
    PrintCheck as(bool printed) const;
    // What was expected and what printed nearest, "not printed" when nothing came near.
    QString message() const;

    // A text as the messages show it: "<text>" p<page> <size>pt <how> (x, y), mm.
    static QString text(const QString& text, int page, double size, const QString& how, QPointF at);
    // A circle: circle p<page> r <radius> (x, y), mm.
    static QString circle(int page, QPointF centre, double radius);
    // A line: line p<page> (x1, y1)-(x2, y2) width <width>, mm and printer pixels (-1: any).
    static QString line(int page, QPointF from, QPointF to, int width);

    using Op = RecordingPrintDevice::Op;
    using Where = std::function<QPointF(const Op&)>;
    // The op among ops nearest to want by where(op), those on the page before any other; null when
    // ops is empty.
    static const Op* nearest(const QList<Op>& ops, int page, QPointF want, const Where& where);
    // The check of an item among ops: the first op that matches, else the one nearest to want on
    // the page by where, each shown by describe.
    static PrintCheck find(const QList<Op>& ops, int page, const QString& expected, QPointF want, const Where& where,
                           const std::function<bool(const Op&)>& matches,
                           const std::function<QString(const Op&)>& describe);
    // The check of a text on the page at want by where (size 0: any size), among the device's
    // texts that hold exactly the text, shown by how.
    static PrintCheck findText(const RecordingPrintDevice& device, const QString& text, int page, double size,
                               const QString& how, QPointF want, const Where& where,
                               const std::function<bool(const Op&)>& matches);

private:
    bool m_ok;
    bool m_printedWanted = true;
    QString m_expected;
    QString m_nearest;
};

// QVERIFY for a PrintCheck: on failure the message says what was expected and what printed nearest.
#define PRINT_VERIFY(check)                                                                                           \
    do {                                                                                                              \
        const PrintCheck printCheck_ = (check);                                                                       \
        if (!QTest::qVerify(static_cast<bool>(printCheck_), #check,                                                   \
                            printCheck_ ? "" : qPrintable(printCheck_.message()), __FILE__, __LINE__))                \
            return;                                                                                                   \
    } while (false)

// QCOMPARE of a PrintCheck with whether the item should be printed, with the same message.
#define PRINT_COMPARE(check, printed)                                                                                 \
    do {                                                                                                              \
        const PrintCheck printCheck_ = (check).as(printed);                                                           \
        if (!QTest::qVerify(static_cast<bool>(printCheck_), #check " is " #printed,                                   \
                            printCheck_ ? "" : qPrintable(printCheck_.message()), __FILE__, __LINE__))                \
            return;                                                                                                   \
    } while (false)

// PRINT_VERIFY with what the check is about (a QString) before its message.
#define PRINT_VERIFY2(check, about)                                                                                   \
    do {                                                                                                              \
        const PrintCheck printCheck_ = (check);                                                                       \
        if (!QTest::qVerify(static_cast<bool>(printCheck_), #check,                                                   \
                            printCheck_ ? "" : qPrintable((about) + QStringLiteral(": ") + printCheck_.message()),   \
                            __FILE__, __LINE__))                                                                      \
            return;                                                                                                   \
    } while (false)
