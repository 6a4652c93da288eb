#pragma once

#include "core/print/common/MojiFit.h"

#include <QString>
#include <QStringList>

class PrintDevice;
class SindansyoEpisode;

// The visit boxes of the Okinawa certificate: five a page down the treatment table, each with
// the visit's month and day, temperature, pulse and respiration, picture, symptoms and course,
// house call, treatment rows (category in its short form, drug price, B and A points, content)
// and PL test mark; the treatment rows of a visit that takes more lines than its box holds print
// at 0.8 of their size and closer together (TiryoLineSetProc). Every text stays inside its
// column and its box: smaller type down to the legible floor, then cut. Positions are
// millimetres on the paper.
class OkinawaSinsatuProc
{
public:
    // The boxes of page index page; aColumn false leaves the treatment rows' A points out. Returns
    // what had to be cut to keep a visit inside its box ("第3回（7.4.6）の現症経過").
    static QStringList print(PrintDevice& device, const SindansyoEpisode& episode, int page, bool aColumn);
    // The category as the form prints it: the injection and dispensing kinds in their short form.
    static QString bunruiText(const QString& category);
    // The content's layout at the size factor s: lines of round(30 / s) bytes, sizes scaled by s.
    static MojiTiryo naiyoStyle(float s);
    // The content of the treatment line at grid row row: content, standard and quantity (its
    // brackets removed), the standard left out when the text would take more lines than the rows
    // show (TiryoLineText with its line width) at the size factor s; with s 0 the whole text.
    static QString naiyoText(const SindansyoEpisode& episode, int row, float s);
};
