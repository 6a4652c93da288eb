/*
 * Decides the encoding of a single line by trial decoding. read() tries UTF-8 first, asks the code
 * page unless the UTF-8 reading already settles it, and fills in either text and codePage or the
 * place of the failure. No state passes from one line to the next, and eucJp() stands apart from
 * that path.
 */
#include "core/common/SetteiGyo.h"

#include "core/common/Cp932.h"

#include <QStringDecoder>

#include <algorithm>
#include <iconv.h>

std::optional<QString> SetteiGyo::utf8(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error at once, not a remainder
    // kept for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> SetteiGyo::eucJp(QByteArrayView bytes)
{
    const iconv_t handle = iconv_open("UTF-8", "EUC-JP");
    if (handle == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray out(bytes.size() * 4 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* to = out.data();
    size_t outLeft = size_t(out.size());
    const bool ok = iconv(handle, &in, &inLeft, &to, &outLeft) != size_t(-1) && inLeft == 0;
    iconv_close(handle);
    if (!ok)
        return std::nullopt;
    out.resize(to - out.data());
    return QString::fromUtf8(out);
}

bool SetteiGyo::beyondKanaPairs(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0800; });
}

SetteiGyo SetteiGyo::read(QByteArrayView bytes, bool utf8File)
{
    SetteiGyo line;
    const std::optional<QString> asUtf8 = utf8(bytes);
    qsizetype bad = 0;
    std::optional<QString> asCodePage;
    if (!asUtf8 || !(utf8File || beyondKanaPairs(*asUtf8)))
        asCodePage = Cp932::decode(bytes, &bad);
    if (asCodePage) {
        line.text = *asCodePage;
        line.codePage = bytes.toByteArray();
        return line;
    }
    if (!asUtf8) {
        line.moji = Moji::Yomenai;
        line.badByte = bad;
        return line;
    }
    qsizetype lacking = -1;
    const std::optional<QByteArray> encoded = Cp932::encode(*asUtf8, &lacking);
    if (!encoded) {
        line.moji = Moji::Yomenai;
        // lacking counts UTF-16 units, so the text before it is encoded again to get a byte
        // offset: after one 「あ」 it is 3, not 1.
        line.badByte = QStringView(*asUtf8).first(lacking).toUtf8().size();
        line.badChar = Cp932::characterAt(*asUtf8, lacking);
        return line;
    }
    line.moji = Moji::Utf8;
    line.text = *asUtf8;
    line.codePage = *encoded;
    return line;
}
