#pragma once

#include "core/common/KenId.h"
#include "core/common/TextFile.h"
#include "core/common/TourokuCheck.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

// The registers and settings of the settings folder that the master register window keeps: the
// districts, the farmer register, the veterinarian, the clinic address, the designated choice,
// the print calibration, the three candidate lists, the points alarm and the provisional-number
// threshold. load() reads them as the window shows them; save() writes all eleven files in their
// order from the values the window holds. Each file is written back over what load() read (or
// the last write put there): a file changed elsewhere since is left with that change when the
// window did not change what it holds, and named as not saved when it did.
class SetteiData
{
public:
    QStringList TikuList;                 // TikuName.ini, one district per line
    QStringList NameList;                 // NameCode.ini, one farmer line per line
    QString DoctorName;                   // DoctorName.ini value 1
    QString DoctorCode;                   // DoctorName.ini value 2
    QString YokoHosei;                    // PrintSet.ini, the three texts as typed
    QString TateHosei;
    QString NobiHosei;
    QString DocAd;                        // DocAd.ini
    bool DocBunruiSitei = false;          // DocBunrui.ini holds exactly "指定"
    std::array<QStringList, 3> KouhoList; // Gensyo.ini, Rinkoku.ini, Genin.ini
    int SpCh = 0;                         // InpSpt.ini line 1
    QString TensuLimitText;               // InpSpt.ini line 2 as the window shows it
    QString Kariban;                      // Kariban.ini

    // What InpSpt.ini gives the chart editor's points signal.
    int TensuAlarmFlag = 0;
    double TensuAlarmLimit = 0;

    // Files that exist but could not be read: they are reported and never written back, so a
    // file the program cannot read is not replaced by an empty one.
    QSet<QString> unreadable;
    QStringList readErrors;

    static SetteiData load(Ken ken);

    // The values held that their files cannot hold (KugiriMoji): a district with a line break,
    // ",", "'" or "’" that the register did not hold already, a value of the files read by values
    // with a double quote or a line break, a candidate with a line break. A district the register
    // holds is written back as it is and never stops a save.
    enum class Koumoku { None, Tiku, DoctorName, DoctorCode, YokoHosei, TateHosei, NobiHosei, DocAd, TensuLimit,
                         Kariban, Kouho };
    struct Kugiri
    {
        Koumoku koumoku = Koumoku::None;
        int index = -1;        // the district's or candidate's place in its list; the list (0 to 2) of a candidate in kouhoList
        int kouhoList = -1;
        TourokuCheck check;    // names the field and the character
    };
    // The first such value (the districts, then the single values, then the candidates); koumoku
    // None when there is none.
    Kugiri firstKugiri() const;

    // Writes the eleven files in their order; DocBunrui.ini only in 茨城県. While firstKugiri()
    // finds a value, nothing is written and errors gets its refusal. A file that cannot be
    // written is named in errors and the others are still written. True when all were written.
    bool save(Ken ken, QStringList* errors = nullptr);
    // Each file's name and the lines save() writes into it from the values held.
    QList<std::pair<QString, QStringList>> fileLines(Ken ken) const;
    // Applies a change to the lines of one of the files at once (the farmer page's 登録 and 削除,
    // the veterinarians' list) and writes it, on top of a change made elsewhere since it was read
    // (TextFile::update); the file's lines as written, or nothing when it was not written.
    std::optional<QStringList> update(const QString& fileName, const std::function<void(QStringList&)>& change,
                                      QString* errorText);
    // The same with the file's lines themselves (TextFile::updateLines): a change of one line
    // writes that line alone, and one that changes nothing writes nothing.
    std::optional<QStringList> updateLines(const QString& fileName, const std::function<bool(QList<TextLine>&)>& change,
                                           QString* errorText);

    static QString path(const QString& fileName);
    // Writes lines through the atomic writer, creating the settings folder of a new installation.
    static bool writeLines(const QString& localPath, const QStringList& lines, QString* errorText);
    // Writes lines back over a file a window read (TextFile::writeBack), creating the settings
    // folder of a new installation.
    static bool writeBack(TextFile& reading, const QStringList& lines, QString* errorText,
                          const QStringList* unchanged = nullptr);
    // The lines of a file read whole; a missing file gives no lines, an unreadable one its error.
    static QStringList readLines(const QString& localPath, bool* ok, QString* errorText);

    static const QStringList& kouhoFileNames();

private:
    QHash<QString, TextFile> readings;   // each file as load() read it or the last write left it
    QHash<QString, QStringList> shown;   // what save() writes into each file when nothing was edited

    TextFile& reading(const QString& fileName);
    QStringList readTracked(const QString& fileName);
    QStringList readValuesTracked(const QString& fileName);
    QString docAdText(const QStringList& lines) const;
};
