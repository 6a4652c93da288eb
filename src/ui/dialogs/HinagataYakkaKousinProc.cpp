/*
 * Reads a template, lets YakkaKousinProc change its rows and writes them back under the same name.
 * Each failed check shows its message and returns before the write, so the file is written only
 * after the template and the price list were both read.
 */
#include "ui/dialogs/HinagataYakkaKousinProc.h"

#include "core/chart/YakkaKousinProc.h"
#include "core/common/SharedState.h"
#include "core/dialogs/HinagataFile.h"

#include "ui/common/MsgBox.h"

namespace {
const QChar Sep = QLatin1Char('\'');
} // namespace

HinagataYakkaKousinProc::Result HinagataYakkaKousinProc::run(const QString& name)
{
    SharedState& s = SharedState::get();
    QStringList lines;
    QString error;
    if (!HinagataFile::exists(name)) {
        MsgBox::show(QStringLiteral("更新する雛形を選択してください。"), MsgBox::Kakunin);
        return Refused;
    }
    if (!HinagataFile::read(name, lines, &error)) {
        MsgBox::show(error, MsgBox::Kakunin);
        return Refused;
    }
    QStringList errors;
    // The list is stored in the hand-over values even when errors then refuse the run.
    s.Hand.YakkaKousinList = YakkaKousinProc::readKousinList(&errors);
    if (!errors.isEmpty()) {
        MsgBox::show(errors.join(QLatin1Char('\n')), MsgBox::Kakunin);
        return Refused;
    }
    // The template's rows field by field, so that every other field is written back as read.
    QList<QStringList> rows;
    // split keeps empty fields, so "a''b" becomes "a", "" and "b", and the join below restores
    // both separators.
    for (const QString& line : std::as_const(lines))
        rows.append(line.split(Sep));
    YakkaKousinProc proc(s.Tables.YakkaCodeTable, s.Hand.YakkaKousinList, false);
    proc.kousinRows(rows);
    // A missing drug only brings up this message; the write still follows, so the other drugs keep
    // their new prices.
    if (!proc.missingName().isEmpty())
        MsgBox::show(proc.missingName() + QStringLiteral("は今年度の薬品名にありませんので更新できません\n"
                                                         "該当薬品名を入力しなおして更新してください。（他の薬は更新されます）"),
                     MsgBox::Kakunin);
    QStringList written;
    for (const QStringList& row : std::as_const(rows))
        written.append(row.join(Sep));
    if (!HinagataFile::write(name, written, &error)) {
        MsgBox::show(error, MsgBox::Kakunin);
        return Refused;
    }
    MsgBox::show(name + QStringLiteral("を更新しました。"), MsgBox::Kakunin);
    return proc.missingName().isEmpty() ? Updated : Missing;
}
