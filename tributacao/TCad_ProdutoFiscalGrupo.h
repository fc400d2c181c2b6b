#pragma once
#include <QString>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// A product fiscal group (PRODUTO_FISCAL_GRUPO): every product has one fiscal
// row per group, every company works with one group. STATUS reads and takes
// "Ativo" (0) and "Inativo" (1).
class TCad_ProdutoFiscalGrupo : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
};

// The search over the groups, by name. FStatus 255 and FID 0 filter nothing;
// the filter fields are cleared after every open.
class TCns_ProdutoFiscalGrupo : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FID = 0;
    quint8 FStatus = 255;
    QString FDescricao;
    QString FFiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
