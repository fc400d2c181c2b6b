#pragma once
#include <QString>

#include "relatoriosgerenciais/mDMRel_Padrao.h"
#include "relatoriosgerenciais/uT_FiltroCliente.h"

// The synthetic customer lists, one line a customer, over one query: the plain
// list with status totals (model 1), the last purchase and open balance (models 2
// and 3), the e-mail list, the list by seller with internal and external totals,
// and two landscape address lists (models 4 and 5). Each has a preview and a file
// operation; the customer screen offers the plain list.
class TDMRel_CadClienteSintetico : public TDMRel_Padrao, public TFiltroCliente {
public:
    explicit TDMRel_CadClienteSintetico(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    void Gerar();
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);
    void GerarModelo2();
    QString GerarArquivo2(const QString &pPasta, TExportarRel pFormato);
    void GerarModelo3();
    QString GerarArquivo3(const QString &pPasta, TExportarRel pFormato);
    void GerarPorEmail();
    QString GerarArquivoEmail(const QString &pPasta, TExportarRel pFormato);
    void GerarRepresentante();
    QString GerarArquivoRepresentante(const QString &pPasta, TExportarRel pFormato);
    void GerarModelo4();
    QString GerarArquivo4(const QString &pPasta, TExportarRel pFormato);
    void GerarModelo5();
    QString GerarArquivo5(const QString &pPasta, TExportarRel pFormato);

    // The variants: 1 plain, 2 and 3, 6 e-mail, 7 seller, 4 and 5. The statement, with
    // the notes and the visible totals written into the variant's layout.
    enum TVariante { Plano = 1, Modelo2 = 2, Modelo3 = 3, Modelo4 = 4, Modelo5 = 5, Email = 6, Representante = 7 };
    QString MontarSQL(TVariante pVariante);
    // The layout and the viewer caption of a variant.
    static QString NomeLayout(TVariante pVariante);
    static QString Caption(TVariante pVariante);

    // Any variant to a file, as its own file operation writes it.
    QString GerarArquivoDe(TVariante pVariante, const QString &pPasta, TExportarRel pFormato);

private:
    void Preview(TVariante pVariante);
};
