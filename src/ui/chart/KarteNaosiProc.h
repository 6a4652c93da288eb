#pragma once

#include <QString>

// The one door of the windows that mend a chart whose episodes are damaged (the history's
// "新規診察", the animal page's "登録実行"): the question that names the damage, the damaged
// episodes, what goes blank, the backup drive's copy and the copy kept; on "OK" the mend
// (KarteFile::mend) and what it did, naming the copy; "キャンセル" leaves every byte as it is.
class KarteNaosiProc
{
public:
    // NotOffered: the chart is sound, or damaged in its header lines (the window goes on as
    // before, and a write into a damaged chart is refused with why and the road).
    enum class Result { NotOffered, Mended, Cancelled, Failed };
    // ending: the window's own question, which ends the mend's ("直しますか？" when empty).
    static Result run(const QString& localPath, const QString& ending = QString());
    // What a window says once it has mended the chart in a write of its own (the header lines'
    // write over a chart whose header lines do not read), kept the name of the copy of its bytes
    // (of a chart cut short inside its header lines, that those were written anew).
    static void tellMended(const QString& localPath, const QString& kept);
};
