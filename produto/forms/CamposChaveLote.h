#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <functional>
#include <vector>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "Variant.h"
#include "consulta/bPZ_Consulta.h"
#include "produto/TCns_ProdutoLeituras.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"
#include "enums/TStringFiltro.h"

// The key fields of the batch fiscal screens: a code typed or searched, and
// beside it the description of its row. Leaving the field shows that
// description, or empties field and label when no row has the code, so that a
// run never sees a code that does not exist.
struct TCampoChave {
    const char *Edit;
    const char *Rotulo;
    const TChaveLote *Linha;
    bool Numerico = true;  // digits only
};

namespace CamposChaveLote {

inline TCustomLineEdit *Edit(TConstrutorTela *c, const char *pNome)
{
    return dynamic_cast<TCustomLineEdit *>(c->Controle(S(pNome)));
}

inline QString Texto(TConstrutorTela *c, const char *pNome)
{
    TCustomLineEdit *e = Edit(c, pNome);
    return e ? e->text().trimmed() : QString();
}

// The description of a key field's row; empty when there is none.
inline QString Descricao(const TCampoChave &k, const QString &pCodigo)
{
    return DescricaoDaChave(*k.Linha, pCodigo);
}

inline void Mostrar(TConstrutorTela *c, const TCampoChave &k)
{
    TCustomLineEdit *e = Edit(c, k.Edit);
    auto *l = dynamic_cast<QLabel *>(c->Controle(S(k.Rotulo)));
    const QString d = Descricao(k, e->text().trimmed());
    if (d.isEmpty())
        e->clear();
    if (l)
        l->setText(d);
}

inline void Limpar(TConstrutorTela *c, const char *pEdit, const char *pRotulo)
{
    if (TCustomLineEdit *e = Edit(c, pEdit))
        e->clear();
    if (auto *l = dynamic_cast<QLabel *>(c->Controle(S(pRotulo))))
        l->clear();
}

// Key fields take digits only (the ANP code excepted by the caller) and show their row on leaving.
inline void Ligar(TConstrutorTela *c, const std::vector<TCampoChave> &pCampos,
                  const std::function<void(const TCampoChave &)> &pAntes = {})
{
    for (const TCampoChave &k : pCampos) {
        TCustomLineEdit *e = Edit(c, k.Edit);
        if (k.Numerico)
            TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
        e->OnExit = [c, k, pAntes](QObject *) {
            if (pAntes)
                pAntes(k);
            Mostrar(c, k);
        };
    }
}

inline void Declarar(const char *pNome, TPesquisaNomeada pPesquisa)
{
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    if (!c.Contem(S(pNome)))
        c.Declarar(S(pNome), std::move(pPesquisa));
}

// The CEST search of an NCM: refused without the NCM, or when it has no CEST rows.
inline Variant PesquisarCest(const QString &pNcm, const char *pSemNcm)
{
    if (pNcm.isEmpty())
        throw TExceptionValidacao(S(pSemNcm));
    const qint32 lId = NcmId(pNcm);
    if (lId == 0 || CestsDaNcm(lId) <= 0)
        throw TExceptionValidacao(S("Essa classificação fiscal não possui registros de CEST!"));
    return Variant(TPZ_Consulta::CEST(lId, S("Pesquisa de Cest")));
}

// A number as the numeric edits show it ("1.234,50") or as typed with a point ("1234.5").
inline Variant Numero(TConstrutorTela *c, const char *pEdit)
{
    TCustomLineEdit *e = Edit(c, pEdit);
    QString t = e->text().trimmed();
    if (t.isEmpty())
        return Variant::Null();
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool lOk = false;
    const double v = t.toDouble(&lOk);
    if (!lOk) {
        e->setFocus();
        throw TExceptionValidacao(S("O valor \"%1\" não é um número válido!").arg(e->text().trimmed()));
    }
    return Variant(v);
}

inline bool Marcado(TConstrutorTela *c, const char *pNome)
{
    auto *k = dynamic_cast<QAbstractButton *>(c->Controle(S(pNome)));
    return k && k->isChecked();
}

}  // namespace CamposChaveLote
