/*
 * Builds charts in memory as code-page bytes, a farmer line, an animal line and numbered episodes,
 * and writes them to disk on request, returning the same bytes for later comparison.
 */
#include "KotaiFixture.h"

#include "TestFixture.h"

#include "core/chart/KarteBlock.h"
#include "core/common/Cp932.h"

namespace KotaiFixture {

QString noukaLine()
{
    return QStringLiteral("Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2''''''''''");
}

// Split at ', the tag is field 10, the features field 12 and the chart key field 13; a ' inside an
// argument shifts the fields after it.
QString kotaiLine(const QString& key, const QString& mimi, const QString& syurui, const QString& tokutyo)
{
    return "Main'" + syurui + "'''H30.1.2'雌'ハナ''包''" + mimi + "''" + tokutyo + "'" + key + "'";
}

QByteArray chartBytes(const QString& key, const QString& mimi, int episodes, const QString& syurui,
                      const QString& tokutyo)
{
    return Cp932::encode(noukaLine() + "\r\n" + kotaiLine(key, mimi, syurui, tokutyo) + "\r\n").value()
        + episodeBytes(episodes);
}

QByteArray episodeBytes(int episodes)
{
    QByteArray bytes;
    for (int e = 0; e < episodes; ++e) {
        KarteBlock block;
        block.setCell(0, 2, QStringLiteral("乳房炎%1").arg(e));
        block.setCell(0, 5, QStringLiteral("7.5.%1").arg(e + 1));
        block.setCell(5, 3, QStringLiteral("X"));
        QByteArray text = Cp932::encode(block.lines().join("\r\n") + "\r\n").value();
        // The cell goes through the encoder as X and becomes the raw code only here, because text
        // cannot say which of two duplicate codes is meant.
        text.replace("'X'", "'\xed\x40'");
        bytes += text;
    }
    return bytes;
}

QByteArray writeChart(const QString& localPath, const QString& key, const QString& mimi, int episodes,
                      const QString& syurui, const QString& tokutyo)
{
    const QByteArray bytes = chartBytes(key, mimi, episodes, syurui, tokutyo);
    TestFixture::writeBytes(localPath, bytes);
    return bytes;
}

}
