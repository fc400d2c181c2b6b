#pragma once
#include <QDate>
#include <QString>
#include <memory>

#include "TBase.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"

class TAbsDtSrc;
class TDtSetTemp;

// What a bank answered about each instalment's boleto, one row per occurrence in
// CONTA_PARCELA_CNAB_LOG, with two result lists for the operator (one line per
// instalment, one per occurrence), counters and an error text. The caller sets
// the inputs per instalment; they are cleared after each ExecuteTitulo.
class TOtr_ContaBoletoRetornoLog : public TBase {
public:
    explicit TOtr_ContaBoletoRetornoLog(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_ContaBoletoRetornoLog() override;

    qint32 Banco = 0;
    qint32 ParcelaID = 0;
    qint32 LoteID = 0;
    qint32 RetornoNro = 0;
    QString Documento;
    QString Ocorrencia;  // two characters per occurrence code
    qint32 ArquivoNro = 0;
    QDate DataOcorrencia;

    int FSucesso = 0;
    int FErros = 0;
    QString FErrosTexto;

    // The type of the last answer logged; 255 when none.
    int AlteracaoTipo() const { return FAlteracaoTipo; }

    // Logs the file answer of the current inputs and commits. An answer already logged
    // for the instalment on that date is skipped. Any failure to log (the answer or one
    // of its occurrences) rolls the whole answer back and raises with the database's text.
    void ExecuteTitulo();
    // Adds the web-service answer of the current inputs to the lists; no database access.
    void ExecuteTituloWs();
    void InsertErroSistema(const QString &pDocumento, const QString &pErro);

    TDtSetTemp *DtSet() const { return FDtSet.get(); }
    TDtSetTemp *DtSetItem() const { return FDtSetItem.get(); }
    TAbsDtSrc *DtSrc() const { return FDtSrc.get(); }
    TAbsDtSrc *DtSrcItem() const { return FDtSrcItem.get(); }

private:
    void Limpar();
    void LinhaResultado(int pSucessoErro, qint32 pParcela, qint32 pRetorno, const QString &pDocumento,
                        const QString &pDescricao);
    void LinhaOcorrencia(qint32 pParcela, const Variant &pOcorrencia, const QString &pDescricao);
    void Inserir(qint32 pBanco, qint32 pOcorrencia, const QString &pDescricaoOcorrencia, const TCNABFunctionRecord &pRetorno);

    int FAlteracaoTipo = 255;
    std::unique_ptr<TDtSetTemp> FDtSet;
    std::unique_ptr<TDtSetTemp> FDtSetItem;
    std::unique_ptr<TAbsDtSrc> FDtSrc;
    std::unique_ptr<TAbsDtSrc> FDtSrcItem;
};
