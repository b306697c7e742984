#include "lang/find_texts.h"

FindTexts SlovakFindTexts() {
  return FindTexts{
      SlovakReaderTexts(),
      "Hľadanie gracióznych ohodnotení",
      "Hľadať graciózne ohodnotenia",
      "Nájdi iba jedno ohodnotenie",
      "Hľadám...",
      "GRACIÓZNE OHODNOTENIA DANÉHO GRAFU",
      "OHODNOTENIE ",
      {"Existuje ", " ohodnotení."},
      "Existuje graciózne ohodnotenie.",
  };
}
