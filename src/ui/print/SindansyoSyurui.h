#pragma once

#include "core/common/KenId.h"
#include "core/print/common/FormPlace.h"

#include <QList>
#include <memory>

class QWidget;
class SindansyoPrintDialog;

// One kind of certificate: the prefecture whose installations print it, its print dialog, what
// the chart editor's print command does there, and the values its layouts print away from their
// form's place. The table of the kinds (table()) is the one list of the certificates: the print
// command opens the dialogs through it, and every test over the certificates takes them from it
// (the table of departures of doc/printing.md among them), so that a new certificate is its own
// files and one row.
struct SindansyoSyurui
{
    // What the chart editor's print command does in the prefecture: opens the dialog, refuses
    // with "印刷できません。お問い合わせください。", or does nothing (a dialog no window opens).
    enum class Editor { Opens, Refuses, Nothing };

    Ken ken;
    Editor editor;
    // The dialog's class, which is also its object name ("PrintTottoriForm"); null where the
    // prefecture prints no certificate.
    const char* dialogName;
    std::unique_ptr<SindansyoPrintDialog> (*dialog)(QWidget* parent);
    // The departures of every layout the dialog prints (its layouts' departures()), the rows of
    // the table "Where a printed value departs from its form's place" of doc/printing.md.
    QList<PrintDeparture> (*departures)();

    // Builds the dialog over parent and shows it modally: its result, 0 where there is none.
    int exec(QWidget* parent) const;

    static const QList<SindansyoSyurui>& table();
    // The row of ken, null where the prefecture has none.
    static const SindansyoSyurui* of(Ken ken);
};
