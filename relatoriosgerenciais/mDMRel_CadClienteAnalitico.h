#pragma once
#include <QString>

#include "relatoriosgerenciais/mDMRel_Padrao.h"
#include "relatoriosgerenciais/uT_FiltroCliente.h"

class TRelTexto;

// The analytic customer list, a block per customer: identification, main address
// and phones, commercial data and the observation (ppRep_Analitico), or the
// customers that have a seller, by seller (ppRep_AnaliticoRepresentante).
class TDMRel_CadClienteAnalitico : public TDMRel_Padrao, public TFiltroCliente {
public:
    explicit TDMRel_CadClienteAnalitico(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    void Gerar();
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);
    void GerarRepresentante();
    QString GerarArquivoRepresentante(const QString &pPasta, TExportarRel pFormato);

    // The statements, with their notes written into the layout.
    QString MontarSQL();
    QString MontarSQLRepresentante();

    // Text handlers of the layouts.
    static void GetClienteIcms(TRelTexto *Sender, QString &Text);
    static void GetRegimeApuracao(TRelTexto *Sender, QString &Text);
    static void ppDBText26GetText(TRelTexto *Sender, QString &Text);

    // The main address as one text, as the customer layouts print it.
    static QString SQLEndereco();
};
