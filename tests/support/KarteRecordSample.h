#pragma once

#include "core/chart/KarteData3Record.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteNoukaRecord.h"

#include <QString>

// The sample farmer and animal of the tests as the chart model's records, for the tests that hand
// records to the code under test or write a chart through the model.
namespace KarteRecordSample {

// The farmer 山本 一郎 of 東谷, farmer code 00010001.
KarteNoukaRecord nouka();
// A dairy cow (乳用牛, 雌, born H30.4.1, insured "包") with this name field and ear tag.
KarteKotaiRecord kotai(const QString& meigou, const QString& mimiban);
// An episode of mastitis (乳房炎) first examined on 5.3.1, cured (治癒), submitted in 5･3.
KarteNameRecord name();
// Its totals: drug prices 1,200 yen, 420 B points.
KarteData3Record data3();

}
