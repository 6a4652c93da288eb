/*
 * Builds a new episode from the hand-over lines in a single pass. build() places the diseases,
 * then gives each book row to addRow(), which continues the open examination or lets
 * startSinsatu() begin the next. The position is carried from row to row in members, so the order
 * of rows matters: a date that returns after another one starts a new examination.
 */
#include "core/chart/ToridasiInport.h"

#include "core/common/TextFile.h"

QString ToridasiInport::dateText(const QString& cell)
{
    return cell.contains(QLatin1Char(':')) ? cell.section(QLatin1Char(':'), 1, 1) : cell;
}

void ToridasiInport::setDisease(const QString& line, int row, int column)
{
    const QStringList parts = line.split(QLatin1Char(':'));
    // Anything but exactly one ":" empties both the name and the code cell.
    const bool pair = parts.size() == 2;
    Episode.block().setCell(row, column, pair ? parts.at(0) : QString());
    Episode.block().setCell(row, column + 1, pair ? parts.at(1) : QString());
}

void ToridasiInport::setTiryo(int row, const QStringList& p)
{
    // Cells 3 to 10 of a book row have the same numbers as the block's fields. A short row gives
    // empty texts for the missing cells.
    for (int c = 3; c <= 10; ++c)
        Episode.block().setCell(row, c, p.value(c));
}

void ToridasiInport::setSyoken(const QStringList& p)
{
    KarteBlock& block = Episode.block();
    const QStringList pieces = p.value(13).split(QLatin1Char(':'));
    for (int m = 0; m < SinsatuBlock::SyokenCount; ++m)
        block.setCell(row_ + 8, 3 + m, pieces.size() >= 2 ? pieces.value(m) : QString());
    for (int m = SinsatuBlock::SyokenCount; pieces.size() >= 2 && m < pieces.size(); ++m) {
        if (!pieces.at(m).isEmpty())
            LeftOut.append(QStringLiteral("%1 の所見「%2」は9つ目以降のため取り込めませんでした。")
                               .arg(dateText(p.value(0)), pieces.at(m)));
    }
}

void ToridasiInport::startSinsatu(const QStringList& p)
{
    KarteBlock& block = Episode.block();
    // row_ starts at -7, so the first step of 11 lands on row 4, where examination 1 begins.
    row_ += KarteBlock::SinsatuLines;
    block.setCell(row_, 2, dateText(p.value(0)));
    block.setCell(row_, 3, QStringLiteral("T=") + p.value(11) + QStringLiteral(" P= R="));
    block.setCell(row_ + 1, 2, p.value(2));
    setTiryo(row_ + 1, p);
    block.setCell(row_ + 8, 2, p.value(12));
    setSyoken(p);
    date_ = p.value(0);
    if (firstDate_.isEmpty())
        firstDate_ = p.value(0);
    slot_ = 2;
    open_ = true;
}

void ToridasiInport::addRow(const QStringList& p)
{
    if (open_ && p.value(0) == date_) {
        setTiryo(row_ + slot_, p);
        if (++slot_ == 8) {
            slot_ = 1;
            open_ = false;
        }
        return;
    }
    if (row_ + KarteBlock::SinsatuLines >= KarteBlock::LineCount) {
        LeftOut.append(QStringLiteral("%1 の行（%2）は20回目より後の診療のため取り込めませんでした。")
                           .arg(dateText(p.value(0)), p.value(4)));
        // Closing keeps a later row of the earlier date from being added to the last examination
        // after this one was left out.
        open_ = false;
        return;
    }
    startSinsatu(p);
}

ToridasiInport ToridasiInport::build(const QStringList& lines)
{
    ToridasiInport inport;
    inport.setDisease(lines.value(0), 0, 2);
    inport.setDisease(lines.value(1), 1, 2);
    inport.setDisease(lines.value(2), 0, 14);
    // The last line is the calving mark and is never read as a book row.
    for (int i = 3; i < lines.size() - 1; ++i) {
        if (!lines.at(i).isEmpty())
            inport.addRow(lines.at(i).split(QLatin1Char('\'')));
    }
    if (lines.size() > 3 && lines.last() == QStringLiteral("1")) {
        const QString first = inport.firstDate_;
        // Everything after the first ":" is kept here: "a:b:c" gives "b:c", where dateText() gives
        // "b".
        inport.Episode.block().setCell(1, 12, first.contains(QLatin1Char(':')) ? first.section(QLatin1Char(':'), 1) : first);
    }
    return inport;
}

std::optional<ToridasiInport> ToridasiInport::readFile(const QString& localPath, QString* errorText)
{
    const TextFile file = TextFile::read(localPath);
    if (!file.ok()) {
        if (errorText)
            *errorText = file.errorText;
        return std::nullopt;
    }
    return build(file.texts());
}
