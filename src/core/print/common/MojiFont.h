#pragma once

#include <QString>

// The font numbers MojiPrintProc takes, the faces that print without it name them by, and the
// length of a point in millimetres. A value's fit takes the font by its name (Number), never as a
// bare 0 or 1.
namespace MojiFont {
enum Number { Gothic = 0, Mincho = 1 };
inline const QString GothicFace = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString MinchoFace = QStringLiteral("ＭＳ Ｐ明朝");
constexpr float MmPerPoint = 25.4f / 72;
} // namespace MojiFont
