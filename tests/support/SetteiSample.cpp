/*
 * Builds the table of settings files with sound sample lines, each with what an empty file means
 * and how many bytes a cut takes off its end.
 */
#include "SetteiSample.h"

QList<SetteiSample> SetteiSample::windowFiles()
{
    using E = Empty;
    // A record is one line with its fields joined by apostrophes; empty fields keep their place,
    // so this one has fourteen.
    const QString toridasi = QStringList{"1:7.4.2", "乳房炎:0101", "ペニシリン", "1", "本", "120", "", "", "", "", "", "", "", ""}
                                 .join('\'');
    const QString ininjyo = QStringList{"東谷", "山本 一郎", "00010001", "3", "1200", "", "", "", "", "", "", "", "1"}
                                .join('\'');
    // The cut follows the last line's length: 2 for "1" or "0", 3 for "10", otherwise 4. The two
    // rows ending in true have such a joined record as their last line.
    return {
        {"set/Gensyo.ini", {"食欲不振", "元気消失"}, E::Never, 4},
        {"set/Rinkoku.ini", {"昨夜から食欲がない"}, E::Never, 4},
        {"set/Genin.ini", {"飼養管理", "分娩"}, E::Never, 4},
        {"set/IninjyoPrintSet.ini", {"1.5", "-2.5"}, E::Always, 4},
        {"set/KakekinManryo.ini", {"7:3:31"}, E::Always, 4},
        {"set/KiokuDate.ini", {"7.6.12"}, E::Always, 4},
        {"set/LineWidth.ini", {"3", "1", "0.5", "-1.5"}, E::Always, 4},
        {"set/OCRWidth.ini", {"10"}, E::Always, 3},
        {"set/Sekisetu.ini", {"1"}, E::Always, 2},
        {"set/ToridasiData.ini", {"乳房炎:0101", "", "", toridasi, "0"}, E::Always, 2},
        {"set/BunbenKioku.ini", {"00010001'1234'7.3.2'7.5.20", "00010001'5678'6.12.1'"}, E::WhenDriveHeld, 4, true},
        {"set/Keiro.ini", {"黒", "褐毛", "黒白斑"}, E::Never, 4},
        {"set/Tokutyo.ini", {"額に白斑", "左後肢白"}, E::Never, 4},
        {"set/Taku.ini", {"自", "東谷 山本"}, E::Never, 4},
        {"set/NoPoint.ini", {"削蹄", "爪の手入れ"}, E::Never, 4},
        {"set/Kaihatu.ini", {ininjyo}, E::Never, 4, true},
    };
}
