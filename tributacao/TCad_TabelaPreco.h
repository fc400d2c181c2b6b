#pragma once
#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// A price table (TABELA_PRECO): a description, a status ("Ativo" 0, "Inativo" 1),
// a currency and whether the e-commerce site uses it ("Sim" 'S', "Não" 'N').
// The currency's description may be typed: it finds the currency's key.
class TCad_TabelaPreco : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
};

// The search over the price tables, by ID; FStatus -1 lists every status. The
// status is also given as its text (STATUS_TEXTO). The filter fields are
// cleared after every open.
class TCns_TabelaPreco : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FID = 0;
    QString FDescricao;
    qint32 FStatus = -1;
    QString FFiltroPadrao;
    // The point of sale lists the active tables first.
    bool FPDVConfig = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
