#pragma once
#include <QString>

#include "DateUtils.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"

// The file road of a boleto batch: the remittance of its titles written to a file, and a
// return file recognised by its first line and read into titles. Failures reach the caller
// as TExceptionValidacao with the text of the cause, and no file is written.
class TOtr_CobBanc_Controle {
public:
    // Writes the remittance of the titles with the interface of the first title's bank and
    // saves its lines (CR LF, Windows-1252) under Pasta/NomeArquivo.
    bool GerarRemessa();
    // Reads the file named by NomeArquivo into Titulos.
    bool LerRetorno();

    const QString &NomeArquivo() const { return fNomeArquivo; }
    void SetNomeArquivo(const QString &AValue) { fNomeArquivo = AValue; }
    // The folder a remittance is saved in; empty: NomeArquivo as given.
    const QString &Pasta() const { return fPasta; }
    void SetPasta(const QString &AValue) { fPasta = AValue; }
    qint32 NumeroArquivo() const { return fNumeroArquivo; }
    void SetNumeroArquivo(qint32 AValue) { fNumeroArquivo = AValue; }
    TDateTime DataArquivo() const { return fDataArquivo; }
    void SetDataArquivo(TDateTime AValue) { fDataArquivo = AValue; }
    TCobBanc_LayoutArquivo LayoutArquivo() const { return fLayoutArquivo; }
    void SetLayoutArquivo(TCobBanc_LayoutArquivo AValue) { fLayoutArquivo = AValue; }
    TCobBanc_TipoMovimento TipoMovimento() const { return fTipoMovimento; }
    void SetTipoMovimento(TCobBanc_TipoMovimento AValue) { fTipoMovimento = AValue; }
    TOtr_CobBanc_TiTuloList &Titulos() { return fTitulos; }
    const TOtr_CobBanc_TiTuloList &Titulos() const { return fTitulos; }
    bool AlteraNossoNum() const { return FAlteraNossoNum; }

    QString fNomeArquivo;
    QString fPasta;
    qint32 fNumeroArquivo = 0;
    TDateTime fDataArquivo = 0;
    TCobBanc_LayoutArquivo fLayoutArquivo = CobBancLA_CNAB240;
    TCobBanc_TipoMovimento fTipoMovimento = CobBancTm_Remessa;
    TOtr_CobBanc_TiTuloList fTitulos;
    bool FAlteraNossoNum = false;
};
