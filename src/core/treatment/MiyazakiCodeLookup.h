#pragma once

#include "core/common/NyuryokuKekka.h"

#include <QList>
#include <QString>
#include <QStringList>

// The code entry of a Miyazaki treatment line: a typed fee code looked up in the Miyazaki fee
// table, a typed drug code in the registered drug names (injections, internal, external, inserted
// drugs, each file in its order), each writing its fields of the Miyazaki result at every change
// of its box. A text that matches nothing clears the fields its box wrote.
class MiyazakiCodeLookup
{
public:
    // fee table lines ("<category>'<code>'<content>'<application>'..."), drug rows (code, name,
    // base quantity, unit) in search order.
    MiyazakiCodeLookup(const QStringList& sinryoMiyazakiTable, const QList<QStringList>& yakuhinRows);
    // The same with the installation's four registered-name files.
    static MiyazakiCodeLookup load(const QStringList& sinryoMiyazakiTable);

    // The fee code box changed: the fee code, category, content and "*" (and the distance of a
    // house-call code in tani); the label text.
    QString sinryo(const QString& text, MiyazakiKekka& out);
    // The drug code box changed: the drug code, name, base quantity and unit; the label text.
    QString yakuhin(const QString& text, MiyazakiKekka& out);

private:
    enum class Owner { None, Sinryo, Yakuhin };
    QList<QStringList> sinryoRows;
    QList<QStringList> yakuhinRows;
    Owner taniOwner = Owner::None;  // which box wrote the unit field last
};
