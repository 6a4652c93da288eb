/*
 * Searches recorded print operations for an expected item and keeps the outcome with the wording
 * for a failure message. findText narrows the device's texts to those with the wanted string and
 * hands them to find, which takes the first match or else asks nearest for the closest miss. The
 * caller supplies the match test, the point that stands for an operation and the description, so
 * one search serves texts and lines alike.
 */
#include "PrintCheck.h"

#include <cmath>
#include <limits>

PrintCheck::PrintCheck(bool printed, const QString& expected, const QString& nearest)
    : m_ok(printed), m_expected(expected), m_nearest(nearest)
{
}

PrintCheck PrintCheck::operator!() const
{
    // Both flags turn together: m_ok carries the verdict and m_printedWanted picks the wording, so
    // turning a check twice gives back the first one.
    PrintCheck turned = *this;
    turned.m_ok = !m_ok;
    turned.m_printedWanted = !m_printedWanted;
    return turned;
}

PrintCheck PrintCheck::as(bool printed) const
{
    return printed ? *this : !*this;
}

QString PrintCheck::message() const
{
    // An empty m_nearest means the search had no candidate at all, as find leaves it empty just
    // then.
    const QString nearest = m_nearest.isEmpty() ? QStringLiteral("not printed") : m_nearest;
    if (m_printedWanted)
        return QStringLiteral("expected %1; printed nearest: %2").arg(m_expected, nearest);
    return QStringLiteral("expected not printed: %1; printed: %2").arg(m_expected, nearest);
}

QString PrintCheck::text(const QString& text, int page, double size, const QString& how, QPointF at)
{
    return QStringLiteral("\"%1\" p%2 %3 %4 (%5, %6)")
        .arg(text)
        .arg(page)
        .arg(size > 0 ? QString::number(size) + QStringLiteral("pt") : QStringLiteral("any size"))
        .arg(how)
        .arg(at.x(), 0, 'f', 2)
        .arg(at.y(), 0, 'f', 2);
}

QString PrintCheck::circle(int page, QPointF centre, double radius)
{
    return QStringLiteral("circle p%1 r %2 (%3, %4)")
        .arg(page)
        .arg(radius, 0, 'f', 2)
        .arg(centre.x(), 0, 'f', 2)
        .arg(centre.y(), 0, 'f', 2);
}

QString PrintCheck::line(int page, QPointF from, QPointF to, int width)
{
    return QStringLiteral("line p%1 (%2, %3)-(%4, %5) width %6")
        .arg(page)
        .arg(from.x(), 0, 'f', 2)
        .arg(from.y(), 0, 'f', 2)
        .arg(to.x(), 0, 'f', 2)
        .arg(to.y(), 0, 'f', 2)
        .arg(width < 0 ? QStringLiteral("any") : QString::number(width));
}

const PrintCheck::Op* PrintCheck::nearest(const QList<Op>& ops, int page, QPointF want, const Where& where)
{
    const Op* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Op& op : ops) {
        const QPointF d = where(op) - want;
        // The 1e6 puts operations of other pages behind those of the wanted page. One that is 3 mm
        // across and 4 mm down scores 5, while one at the exact spot on another page scores
        // 1000000.
        const double distance = std::hypot(d.x(), d.y()) + (op.page == page ? 0 : 1e6);
        // On equal distances the earlier operation stays, as the comparison is strict.
        if (distance < bestDistance) {
            best = &op;
            bestDistance = distance;
        }
    }
    return best;
}

PrintCheck PrintCheck::find(const QList<Op>& ops, int page, const QString& expected, QPointF want, const Where& where,
                            const std::function<bool(const Op&)>& matches,
                            const std::function<QString(const Op&)>& describe)
{
    // Operations of all pages reach matches, so the test passed in has to check the page itself.
    for (const Op& op : ops)
        if (matches(op))
            return PrintCheck(true, expected, describe(op));
    // near points into ops, so it is described here while the list still exists.
    const Op* near = nearest(ops, page, want, where);
    return PrintCheck(false, expected, near ? describe(*near) : QString());
}

PrintCheck PrintCheck::findText(const RecordingPrintDevice& device, const QString& text, int page, double size,
                                const QString& how, QPointF want, const Where& where,
                                const std::function<bool(const Op&)>& matches)
{
    QList<Op> ops;
    for (const Op& op : device.ofKind(RecordingPrintDevice::Kind::Text))
        if (op.text == text)
            ops.append(op);
    // The class name is needed because the parameter text hides the static method of that name.
    return find(ops, page, PrintCheck::text(text, page, size, how, want), want, where, matches,
                [&](const Op& op) { return PrintCheck::text(op.text, op.page, op.fontSize, how, where(op)); });
}
