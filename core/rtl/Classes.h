#pragma once
#include <QtGlobal>

// Text alignment shared by fields, controls and fixed-width layouts. As in the
// Delphi run-time, TLeftRight is the first two values of TAlignment, so the
// three units that use them cannot disagree.
enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };
using TLeftRight = TAlignment;
