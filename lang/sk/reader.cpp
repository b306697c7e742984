#include "lang/reader_texts.h"

ReaderTexts SlovakReaderTexts() {
  return ReaderTexts{
      {"Príliš veľa vrcholov: ", " (maximum je 20)."},
      {"Chyba v ", ". riadku (nepovolené číslo)."},
      {"Chyba v ", ". riadku (nesprávne definovaná hrana)."},
      {"Chyba: ", ". a ", ". riadok sú rovnaké."},
      {"Chyba: vrchol č. ", " sa nenachádza v určení grafu."},
  };
}
