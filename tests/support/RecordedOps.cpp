/*
 * Checks what a recording device drew against expected text lines, in order and one to one. The
 * comparison runs on the numbers: each expected line is split into fields and held against the
 * operation at the same place. The drawn operations are also turned into lines of the same form,
 * but only to be read in the report of a mismatch.
 */
#include "RecordedOps.h"

#include <QFileInfo>

namespace {

// The tolerance is inclusive, and a field that is no number matches nothing, however wide the
// tolerance.
bool near(double a, const QString& b, double tolerance)
{
    bool ok = false;
    const double value = b.toDouble(&ok);
    return ok && qAbs(a - value) <= tolerance;
}

bool matches(const RecordingPrintDevice::Op& op, const QString& expected, double tolerance)
{
    using Kind = RecordingPrintDevice::Kind;
    // Blanks separate the fields, so an expected text holds none itself; "" stands for the empty
    // text, which would otherwise leave no field.
    const QStringList f = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f.isEmpty())
        return false;
    const QString kind = f.first();
    // The size is compared only when a fifth field gives it, and then to 1e-6 whatever the
    // tolerance.
    if (kind == QLatin1String("T") && op.kind == Kind::Text && (f.size() == 4 || f.size() == 5)) {
        const QString text = f.at(1) == QLatin1String("\"\"") ? QString() : f.at(1);
        return op.text == text && near(op.x, f.at(2), tolerance) && near(op.y, f.at(3), tolerance)
            && (f.size() == 4 || near(op.fontSize, f.at(4), 1e-6));
    }
    if (kind == QLatin1String("L") && op.kind == Kind::Line && f.size() == 6)
        return near(op.x, f.at(1), tolerance) && near(op.y, f.at(2), tolerance)
            && near(op.x2, f.at(3), tolerance) && near(op.y2, f.at(4), tolerance)
            && op.lineWidth == f.at(5).toInt();
    if (kind == QLatin1String("C") && op.kind == Kind::Circle && f.size() == 5)
        return near(op.x, f.at(1), tolerance) && near(op.y, f.at(2), tolerance)
            && near(op.radius, f.at(3), tolerance) && op.lineWidth == f.at(4).toInt();
    // Only the file name counts, so the picture's folder may differ between machines.
    if (kind == QLatin1String("P") && op.kind == Kind::Picture && f.size() == 4)
        return QFileInfo(op.text).fileName() == f.at(1) && near(op.x, f.at(2), tolerance)
            && near(op.y, f.at(3), tolerance);
    return false;
}

} // namespace

QString RecordedOps::describe(const RecordingPrintDevice::Op& op)
{
    using Kind = RecordingPrintDevice::Kind;
    const auto n = [](double v) { return QString::number(v, 'f', 4); };
    switch (op.kind) {
    case Kind::Text:
        // One call fills every place, so a "%2" inside the printed text stays as it is.
        return QStringLiteral("T %1 %2 %3 %4").arg(op.text.isEmpty() ? QStringLiteral("\"\"") : op.text,
                                                   n(op.x), n(op.y), n(op.fontSize));
    case Kind::Line:
        return QStringLiteral("L %1 %2 %3 %4 %5").arg(n(op.x), n(op.y), n(op.x2), n(op.y2)).arg(op.lineWidth);
    case Kind::Circle:
        return QStringLiteral("C %1 %2 %3 %4").arg(n(op.x), n(op.y), n(op.radius)).arg(op.lineWidth);
    case Kind::Picture:
        return QStringLiteral("P %1 %2 %3").arg(QFileInfo(op.text).fileName(), n(op.x), n(op.y));
    case Kind::Box:
        return QStringLiteral("B %1 %2 %3 %4").arg(n(op.x), n(op.y), n(op.x2), n(op.y2));
    default:
        return QString();
    }
}

QString RecordedOps::mismatch(const RecordingPrintDevice& device, const QStringList& expected,
                              double tolerance)
{
    QStringList actual;
    QList<RecordingPrintDevice::Op> drawn;
    for (const RecordingPrintDevice::Op& op : device.ops) {
        if (op.kind == RecordingPrintDevice::Kind::NewPage || op.kind == RecordingPrintDevice::Kind::EndDoc)
            continue;
        // Both lists grow together, so one index serves for the operation and its description.
        drawn.append(op);
        actual.append(describe(op));
    }
    qsizetype first = 0;
    while (first < drawn.size() && first < expected.size() && matches(drawn.at(first), expected.at(first), tolerance))
        ++first;
    // Both lists must be used up: with three operations drawn and two expected that match, first
    // stops at 2 and the report reads "operation 3 expected nothing more".
    if (first == drawn.size() && first == expected.size())
        return QString();
    return QStringLiteral("operation %1 expected %2; printed: %3\nexpected:\n  %4\nactual:\n  %5")
        .arg(first + 1)
        .arg(expected.value(first, QStringLiteral("nothing more")), actual.value(first, QStringLiteral("not printed")),
             expected.join(QStringLiteral("\n  ")), actual.join(QStringLiteral("\n  ")));
}
