#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

class TDataSet;
class TField;

// A correction letter (NOTA_FISCAL_CORRECAO, the NF-e event 110110) of an authorised NF-e.
// Choosing the invoice checks it and numbers the letter within it; saving checks the
// correction's length and builds the event ID (LOTE_ID). STATUS 0 waits, 1 was registered
// at SEFAZ (TOtr_NotaFiscalEletronicaCartaCorrecao).
class TMov_NotaFiscalCorrecao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    static constexpr int kModeloNFe = 24;
    static QString TextoStatus(int pStatus);
    // "Entrada" or "Saída" for the stored first letter.
    static QString TextoEntradaSaida(const QString &pValor);
    // The fixed messages of the rules, which screens and tests name.
    static QString MensagemModeloInvalido();
    static QString MensagemNotaInvalida();
    // The invoice lookup's condition (alias NT): printed with an authorised XML and, with
    // pSomenteNFe, an NF-e.
    static QString CondicaoNotas(bool pSomenteNFe);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *);
    void DataSetBeforePost(TDataSet *);
    void NotaFiscalChange(TField *Sender);
};

// The letters for the correction-letter screen, newest first, with the first 300 characters
// of the correction (LKP_CORRECAO), the company, the customer and the invoice number.
class TCns_NotaFiscalCorrecao : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FID = 0;
    qint32 FEmpresaID = 0;
    qint32 FClienteID = 0;
    qint32 FNroNota = 0;
    QDate FDataIni;
    QDate FDataFim;
    QString FCorrecao;
    qint32 FNotaID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // The letter screen's filter rows: EMPRESA, CLIENTE, NRO_NOTA, DATA_INI, DATA_FIM
    // (dd/mm/yyyy; the dates filter only together).
    void DefinirFiltro(const QString &pFiltro, const QString &pValor) override;
    void AfterOpenDtSet() override;
    void FieldOnGetText(TField *Sender, QString &Text, bool DisplayText);
};
