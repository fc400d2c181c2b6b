/*
 * Ties the swatches of the legend to each operator's stored colours. A form and shape name make a
 * key, its hash the identifier under which row and cache entry are found; Get reads the cache,
 * SetValor writes the row and then the cache. Instalar hands AplicarCor and ShapeOnClick to the
 * legend links, which call them when a swatch is linked and when it is clicked.
 */
#include "ui/layout/themes/uTPZ_CorPadrao.h"

#include "Exception.h"
#include "StdCtrls.h"
#include "TDadosGerais.h"
#include "TPZ_Criptografia.h"
#include "TPZ_DADOS.h"
#include "TForm.h"
#include "ui/layout/themes/uTOtr_LegendaConfig.h"
#include "ui/layout/themes/uT_CacheCorPadrao.h"

namespace {

const QString kMarca = QStringLiteral("[XShp]");

QString ChaveDe(TForm *pForm, TShape *pShape)
{
    if (!pForm)
        throw Exception(QStringLiteral("Formulario deve ser informado."));
    if (!pShape)
        throw Exception(QStringLiteral("Shape deve ser informado."));
    return TPZ_CorPadrao::Chave(pForm->Name().isEmpty() ? pForm->objectName() : pForm->Name(),
                                pShape->Name().isEmpty() ? pShape->objectName() : pShape->Name());
}

int UsuarioAtual()
{
    return DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
}

}  // namespace

QString TPZ_CorPadrao::Chave(const QString &pForm, const QString &pShape)
{
    return kMarca + pForm.trimmed().toUpper() + QStringLiteral("|#|") + pShape.trimmed();
}

QString TPZ_CorPadrao::Identificador(const QString &pChave)
{
    QString s = pChave;
    // The mark is cut in either case, so "[XShp]MENU|#|Shp1" and "[XSHP]MENU|#|SHP1" both hash
    // "MENU|#|SHP1".
    if (s.startsWith(kMarca, Qt::CaseInsensitive))
        s = s.mid(kMarca.size());
    // The store upper-cases the key it keeps; the identifier follows, so case never splits a row.
    return TPZ_Criptografia::CriptografarMD5(s.toUpper());
}

TColor TPZ_CorPadrao::Get(TForm *pForm, TShape *pShape, TColor pCorPadrao, TAbsTransaction *pTransaction)
{
    const QString lId = Identificador(ChaveDe(pForm, pShape));
    TColor c = pCorPadrao;
    return ObterCorPadrao(UsuarioAtual(), lId, pTransaction, c) ? c : pCorPadrao;
}

int TPZ_CorPadrao::SetValor(TForm *pForm, TShape *pShape, TColor pValor, TAbsTransaction *pTransaction)
{
    const QString lChave = ChaveDe(pForm, pShape);
    const QString lId = Identificador(lChave);
    const int lUsuario = UsuarioAtual();
    // Loaded first, so the colour below lands in a loaded cache.
    TColor lAtual = pValor;
    // This load uses the caller's transaction; left to DefinirCorPadrao, it would open a read-only
    // one of its own.
    ObterCorPadrao(lUsuario, lId, pTransaction, lAtual);
    const int r = TPZ_DADOS::SetValor(lId, lChave, QString::number(qint64(pValor)), lUsuario, pTransaction);
    // After the write, so an exception there leaves the cache with the old colour.
    DefinirCorPadrao(lUsuario, lId, pValor);
    return r;
}

int TPZ_CorPadrao::SetValor(TForm *pForm, TShape *pShape, TAbsTransaction *pTransaction)
{
    if (!pShape)
        throw Exception(QStringLiteral("Shape deve ser informado."));
    return SetValor(pForm, pShape, pShape->BrushColor(), pTransaction);
}

void TPZ_CorPadrao::ShapeOnClick(TShape *pSender)
{
    if (!pSender)
        return;
    const TColor lAtual = pSender->BrushColor();
    const TColor lNova = SelecionarCorPadrao(lAtual);
    // Cancelling returns the same colour, so nothing is stored; bits above the 24 of RGB do not
    // count as a change.
    if ((lNova & 0xFFFFFF) == (lAtual & 0xFFFFFF))
        return;
    TForm *f = GetParentForm(pSender);
    if (!f)
        return;
    // Stored before shown, so a failed write leaves the swatch as it was.
    SetValor(f, pSender, lNova);
    pSender->SetBrushColor(lNova);
}

void TPZ_CorPadrao::AplicarCor(TShape *pShape)
{
    if (!pShape || !DadosGerais || UsuarioAtual() == 0)
        return;
    TForm *f = GetParentForm(pShape);
    if (!f)
        return;
    try {
        pShape->SetBrushColor(Get(f, pShape, pShape->BrushColor()));
    } catch (...) {
        // A stored colour that cannot be read leaves the designed one.
    }
}

void TPZ_CorPadrao::Instalar()
{
    // The cache comes first because the hooks look colours up in it, and a look-up without it
    // throws.
    InicializarCacheCorPadrao();
    uTOtr_LegendaConfig::DefinirHookShapeOnClick([](TShape *s) { ShapeOnClick(s); });
    uTOtr_LegendaConfig::DefinirHookAplicarCor([](TShape *s) { AplicarCor(s); });
}
