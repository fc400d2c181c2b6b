/*
 * Pairs the two-character PIS and COFINS situation codes with their enum members, in two constant
 * tables that can be read in either direction. The codes are text, so the leading zero counts:
 * "01" matches and "1" does not.
 */
#pragma once
#include "DOZuCodigoLista.h"
#include "DOZuDFeTributos.h"

// The PIS and COFINS situation codes are the same in the document and the
// text layers; one table each serves both.
inline constexpr TCodigoEnum<TCSTPis> kCSTPis[] = {
    {"01", pis01}, {"02", pis02}, {"03", pis03}, {"04", pis04}, {"05", pis05}, {"06", pis06},
    {"07", pis07}, {"08", pis08}, {"09", pis09}, {"49", pis49}, {"50", pis50}, {"51", pis51},
    {"52", pis52}, {"53", pis53}, {"54", pis54}, {"55", pis55}, {"56", pis56}, {"60", pis60},
    {"61", pis61}, {"62", pis62}, {"63", pis63}, {"64", pis64}, {"65", pis65}, {"66", pis66},
    {"67", pis67}, {"70", pis70}, {"71", pis71}, {"72", pis72}, {"73", pis73}, {"74", pis74},
    {"75", pis75}, {"98", pis98}, {"99", pis99},
};
// Holds the same 33 codes in the same order as kCSTPis, jumping from "09" to "49" and from "75" to
// "98"; a code added to one table alone would break that match.
inline constexpr TCodigoEnum<TCSTCofins> kCSTCofins[] = {
    {"01", cof01}, {"02", cof02}, {"03", cof03}, {"04", cof04}, {"05", cof05}, {"06", cof06},
    {"07", cof07}, {"08", cof08}, {"09", cof09}, {"49", cof49}, {"50", cof50}, {"51", cof51},
    {"52", cof52}, {"53", cof53}, {"54", cof54}, {"55", cof55}, {"56", cof56}, {"60", cof60},
    {"61", cof61}, {"62", cof62}, {"63", cof63}, {"64", cof64}, {"65", cof65}, {"66", cof66},
    {"67", cof67}, {"70", cof70}, {"71", cof71}, {"72", cof72}, {"73", cof73}, {"74", cof74},
    {"75", cof75}, {"98", cof98}, {"99", cof99},
};
