#pragma once

namespace Quillon {

// The languages texts are translated into; the stored language is this value as an int.
enum class Language {
    en_US = 0,
    PL = 1,
    DE = 2,
    FR = 3,
    ES = 4,
    PTBR = 5,
    ZHT = 6,
    KO = 7,
    RU = 8,
    JA = 9,
    IT = 10,
    ZHS = 11,
    None = 12
};

// The default language as the container holds it (the container binds class types only).
struct DefaultLanguage {
    Language value = Language::en_US;
};

} // namespace Quillon
