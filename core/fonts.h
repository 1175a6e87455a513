#pragma once

// Maps the family names the windows and sheets are designed with ("Arial",
// "Comic Sans MS", "MS Sans Serif", ...) onto fonts installed with the
// application's packages, so every Turkish letter renders.
void installFontSubstitutions();
