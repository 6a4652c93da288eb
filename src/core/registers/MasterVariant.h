#pragma once

#include "core/common/SiteProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the master register window shows in an installation: the species options, the captions
// and headings that differ by prefecture, and the controls that show only in some prefectures or
// sites.
class MasterVariant
{
public:
    static constexpr int TikushuCount = 16;

    Ken ken{};  // Sonota
    QStringList TikushuCaptions;     // 16 captions, "-" for the unused ones
    QList<bool> TikushuVisible;      // 16
    bool KotaiBangoShown = false;    // the individual-number box and the heading "名号:個体番号"
    bool SekininShown = false;       // the start-of-cover label and date
    bool SekininColumn = false;      // the start-of-cover column of the animal grid
    bool ManryoMenu = false;         // "掛金期間満了日登録"
    bool KyuYakuMenu = false;        // "休薬登録"
    bool Miyazaki = false;           // "[区分]", the Miyazaki drug table
    bool DoctorLocked = false;       // veterinarian boxes shown but not editable
    bool Ibaraki = false;            // designated choice, "死亡他", name sort, CSV registration
    bool DeadDisplay = false;        // "死亡表示"
    bool AddressHint = false;        // the address hint of the farmer page
    bool Oita = false;               // the animal grid sorts by name part
    int KotaiRows = 5000;            // animal rows of the grid

    static MasterVariant of(Ken ken, int manryoFlag, const SiteProfile& site);

    // The ear-tag box, its grid column and its renumber command, named as MimibanVariant names
    // the place: "[耳標番号]", "耳標番号", "耳標番号変更"; "[個体番号]" ... where it holds the
    // individual number.
    QString mimiCaption() const;
    QString mimiHeading() const;
    QString renameCaption() const;
    QString meigouHeading() const;   // "名号" / "名号:個体番号"
    QString kumiaiCaption() const;   // "[組合番号]" / "[区分]"
    QString kumiaiHeading() const;   // "組合" / "区分"

private:
    static QStringList tikushuFor(Ken ken);
};
