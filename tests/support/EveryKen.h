#pragma once

#include "core/common/Ken.h"

#include <QList>

// Every enumerator of Ken, Sonota first, in the enumeration's order. It is made by a switch that
// names each enumerator without a default, so that a prefecture added to Ken stops the build here
// (-Werror=switch) until it is listed, and every test that walks the prefectures then takes it.
QList<Ken> everyKen();
