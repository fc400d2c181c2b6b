#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// Banco Safra (422): a nine-digit nosso número with a módulo 11 digit that is never printed
// nor put in the barcode; CNAB 400 remittance and return, and CNAB 240 (P, Q, R) remittance
// with the batch's counts and totals by characteristic and its return.
class DEZOzAradeDiduv : public TDOZuBancoClass {
public:
    explicit DEZOzAradeDiduv(TDOZuBanco *AOwner);

    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    // The motive texts of a refused entry; empty under any other occurrence.
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    // The movement code of the layout being written.
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    // The document-kind code of the layout being written; in CNAB 240 a kind the bank does not
    // know raises "Espécie de documento informada incorretamente!".
    QString DefineEspecieDoc(const TDOZuTitulo &ATitulo) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    // Reads the counters only: written twice, it gives the same text.
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno240(TStringList &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;

    // One characteristic's titles in the CNAB 240 batch.
    struct TCobranca {
        int Quantidade = 0;
        Currency Valor;
    };
    // What the file being written carries from its header to its trailer: the totals belong
    // to this remittance, not to the process, so two files written at once keep their own.
    struct TRemessa {
        int NumeroRemessa = 0;
        int Sequencia = 0;  // CNAB 240 detail segments
        int Quantidade400 = 0;
        Currency Total400;
        TCobranca Simples, Vinculada, Caucionada, Descontada;
    };
    const TRemessa &Remessa() const { return FRemessa; }

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Movimento, Especie, Caracteristica, Protesto, DiasProtesto, CodigoJuros, BlocoMulta;
        qint64 ValorJuros = 0;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    bool Cnab240() const;
    TCobranca &CobrancaDe(TDOZuCaracTitulo ACaracteristica, QString &ACodigo);
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);

    TRemessa FRemessa;
    TValores FValores;
};
