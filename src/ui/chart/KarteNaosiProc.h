#pragma once

#include <QString>

// The one door of the windows that mend a chart cut short inside its last episode (the history's
// "新規診察", the animal page's "登録実行"): the question that names the damage, the damaged
// episode, what goes blank and the copy kept; on "OK" the mend (KarteFile::mend) and what it did,
// naming the copy; "キャンセル" leaves every byte as it is.
class KarteNaosiProc
{
public:
    // NotOffered: the chart is sound or damaged otherwise (the window goes on as before, and a
    // write into a damaged chart is refused with why).
    enum class Result { NotOffered, Mended, Cancelled, Failed };
    // ending: the window's own question, which ends the mend's ("直しますか？" when empty).
    static Result run(const QString& localPath, const QString& ending = QString());
};
