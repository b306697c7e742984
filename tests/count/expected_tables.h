// Whole tables files whose bytes the tests know by heart.
#pragma once

#include <string_view>

// English, n = 3: 209 bytes.
inline constexpr std::string_view kEnglishTables3 =
    "TABLES OF ALL NONISOMORPHIC TREES WITH 3 VERTICES\r\n"
    "\r\n"
    "\r\n"
    "TREE NO. 1:\r\n"
    "1|=|*|*|\r\n"
    "2|*|=| |\r\n"
    "3|*| |=|\r\n"
    "  1 2 3 \r\n"
    "\r\n"
    "Tree no. 1 written by edges:\r\n"
    "1 2\r\n"
    "1 3\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "Number of nonisomorphic trees with 3 vertices is 1.\r\n";

// Slovak, n = 3, in Windows-1250 (the hex escapes are split where a letter follows).
inline constexpr std::string_view kSlovakTables3 =
    "TABU\xBCKY V\x8A"
    "ETK\xDD"
    "CH NEIZOMORFN\xDD"
    "CH STROMOV S 3 VRCHOLMI\r\n"
    "\r\n"
    "\r\n"
    "STROM \xE8. 1:\r\n"
    "1|=|*|*|\r\n"
    "2|*|=| |\r\n"
    "3|*| |=|\r\n"
    "  1 2 3 \r\n"
    "\r\n"
    "Prepis stromu \xE8. 1 po hran\xE1"
    "ch:\r\n"
    "1 2\r\n"
    "1 3\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "Po\xE8"
    "et neizomorfn\xFD"
    "ch stromov s 3 vrcholmi je 1.\r\n";
