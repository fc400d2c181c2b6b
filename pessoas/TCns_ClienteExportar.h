#pragma once
#include <QList>
#include <QPair>
#include <QString>

#include "DateUtils.h"
#include "TBasePesquisaCursor.h"
#include "Variant.h"
#include "enums/TConsultaOrdem.h"

// The customers for export: one row per customer (per delivery address when it
// has several) with its billing, collection and delivery addresses side by side.
// Every filter value reaches the statement as a bound parameter.
class TCns_ClienteExportar : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    enum TOrdem { CnsOrdem_Descricao, CnsOrdem_ID };

    qint32 FClienteId = 0;
    qint32 FVendedor = 0;
    qint32 FRegiaoMacro = 0;
    qint32 FRamoAtividade = 0;
    QString FUF;
    QString FCidade;
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    TOrdem FOrdem = CnsOrdem_Descricao;
    int FStatus = 255;       // 0, 1, 2; anything else: all
    int FAprovadoSite = 0;   // 1 approved, 2 not approved
    int FPessoa = 2;         // 0 legal, 1 natural persons
    qint32 FConvenio = 0;    // employer agreement
    int FTpConsulta = 0;     // 1 not from the web shop, 2 from it

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

private:
    QString Parametro(const Variant &pValor);
    QList<QPair<QString, Variant>> FParametros;
};
