#pragma once

#include <QString>

// The two faces a form prints its values in, the faces by their names, and the length of a point
// in millimetres. A font is always named (MojiFont::Gothic, MojiFont::Mincho): a number in its
// place does not compile.
namespace MojiFont {
enum class Number { Gothic, Mincho };
inline constexpr Number Gothic = Number::Gothic;
inline constexpr Number Mincho = Number::Mincho;
inline const QString GothicFace = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString MinchoFace = QStringLiteral("ＭＳ Ｐ明朝");
constexpr float MmPerPoint = 25.4f / 72;
// The face a font prints in.
inline const QString& face(Number font)
{
    return font == Gothic ? GothicFace : MinchoFace;
}
} // namespace MojiFont
