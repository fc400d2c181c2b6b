#pragma once
#include <QString>

#include "gnre/TExp_GARE.h"

class TBaseSistema;

// The GARE guide of an invoice's ICMS-ST advance: the company's registry row and main
// address, the invoice's number and dates, the advance's amount; the file named after the
// company's trade name and the invoice number.
class TOtr_NotaFiscalAntecipacaoSTToGare {
public:
    void Execute();
    // "Gerar GARE" of the invoice screen: the company's CNAE required, the file written; its path.
    static QString Gerar(TBaseSistema *pNota, TBaseSistema *pAntecipacao);
    QString GetFileName() const { return TExp_GARE::Pasta() + FGAREExp.FileName; }
    // The company's CNAE code; empty without one.
    static QString CNAEDaEmpresa(qint32 pEmpresaId);
    // The trade name made safe as a file name: no separator or control character can lead
    // the file out of the GARE folder.
    static QString NomeArquivo(const QString &pFantasia, const QString &pNroNota);

    TBaseSistema *NotaFiscal = nullptr;
    TBaseSistema *NotaFiscalAntecipacaoST = nullptr;
    QString CNAE;

private:
    TExp_GARE FGAREExp;
};
