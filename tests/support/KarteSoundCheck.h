#pragma once

#include <QString>

// Whether every reader of a chart takes it for sound: the scan that lists it, the check of its
// structure, the chart reader and the mend's judge.
namespace KarteSoundCheck {

// The first reader's word on the chart at path where one takes it for damaged; empty where every
// reader takes it for sound.
QString damage(const QString& path);

} // namespace KarteSoundCheck
