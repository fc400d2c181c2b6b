#pragma once
#include <QString>

#include "TPZ_Cores.h"

class TAbsTransaction;
class TForm;
class TShape;

// Each operator's own colours of the colour-legend shapes, kept per user in
// SYS_ATUALIZACAO under the form's and the shape's names (without regard to case)
// and answered from the per-user colour cache. Installed at start as the legend
// links' two hooks: a stored colour is applied when a shape gets its link, a click
// on a linked shape asks for a new one.
class TPZ_CorPadrao {
public:
    TPZ_CorPadrao() = delete;

    // "[XShp]" + the form's name upper-cased + "|#|" + the shape's name, both trimmed.
    static QString Chave(const QString &pForm, const QString &pShape);
    // MD5 of the key without its mark, upper-cased: equal names in any case share it.
    static QString Identificador(const QString &pChave);

    static TColor Get(TForm *pForm, TShape *pShape, TColor pCorPadrao, TAbsTransaction *pTransaction = nullptr);
    static int SetValor(TForm *pForm, TShape *pShape, TColor pValor, TAbsTransaction *pTransaction = nullptr);
    // The shape's current fill colour.
    static int SetValor(TForm *pForm, TShape *pShape, TAbsTransaction *pTransaction = nullptr);
    static void ShapeOnClick(TShape *pSender);
    static void AplicarCor(TShape *pShape);
    // The two hooks and the colour cache, once at start.
    static void Instalar();
};
