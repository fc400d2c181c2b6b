#pragma once
#include <QString>
#include <functional>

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

    // The web-service road, through the interface of the first title's bank: registration
    // of the unconfirmed titles, a change or write-off of the confirmed ones, their query,
    // and a query by period that appends the titles found. The bank's refusals stay in the
    // titles; a failure of the call is raised as TExceptionValidacao with its text.
    bool EnviarRemessaWs();
    bool AlterarTituloWs();
    bool ConsultarTituloWs();
    bool ConsultarTitulosWs(TDateTime pDataIni, TDateTime pDataFim);
    // The program's internet flag (unset: connected); the bank calls are refused without it.
    static std::function<bool()> &StatusInternet();
    static bool InternetDisponivel();

    // The dynamic layout's printer (the boleto generation binds it): the titles, PDF or
    // paper, the instalment, modal, printer and window caption; its text is the file made.
    using TOnImpressaoDinamico = std::function<QString(TOtr_CobBanc_TiTuloList &pTitulos, bool pGerarPDF,
                                                       qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                                                       const QString &pTitulo)>;
    TOnImpressaoDinamico OnImpressaoDinamico;
    // When set, a remittance is created exclusively: a name already taken in the folder is
    // never overwritten but handed here for the next one (the bank would take a replaced
    // file for the old one).
    std::function<QString(const QString &pNomeOcupado)> NomeSubstituto;
    // The pause between attempts of getArquivo; unset sleeps the thread.
    std::function<void(int pMilissegundos)> Esperar;

    // Printing by the print model of the first title's account: the fixed layout through the
    // title list, the alternative one through the bank's web-service printing, the dynamic one
    // through OnImpressaoDinamico ("Impressão dinâmica não implementada!" without it).
    void Imprimir(bool pSegundaVia, bool pGeraPDF, qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                  const QString &pTitulo);
    QString ImprimirDozu(bool pGerarPDF, qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                         const QString &pTitulo);
    QString ImprimirWEB(const QString &pPasta, TExportarRel pFormato, bool pSegundaVia, bool pGeraPDF,
                        qint32 pContaParcelaID);
    // The boleto file for e-mail: seven attempts ten seconds apart, then an internal error
    // with the last message.
    QString getArquivo(const QString &pPasta, TExportarRel pFormato, bool pSegundaVia, qint32 pNota_Nro);
    QString SalvarArquivo();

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

private:
    QString GravarExclusivo(const QString &pCaminho, const QByteArray &pBytes);

public:
    qint32 fNumeroArquivo = 0;
    TDateTime fDataArquivo = 0;
    TCobBanc_LayoutArquivo fLayoutArquivo = CobBancLA_CNAB240;
    TCobBanc_TipoMovimento fTipoMovimento = CobBancTm_Remessa;
    TOtr_CobBanc_TiTuloList fTitulos;
    bool FAlteraNossoNum = false;
};
