#pragma once
#include <QString>
#include <QStringList>

#include "boleto/TDOZuBancoClass.h"

// Itaú (341): a módulo 10 nosso-número digit over agency, account, portfolio and number, or
// over portfolio and number alone for the bank's listed portfolios; CNAB 400 (records 1, 2,
// 3 and 5, or 61 and 62 for the direct-mail portfolios) and CNAB 240 (P, Q, R) remittances
// and both returns. The base of the Sofisa class on Itaú's layouts.
class TDOZuBancoItau : public TDOZuBancoClass {
public:
    explicit TDOZuBancoItau(TDOZuBanco *AOwner);

    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString DefineEspecieDoc(const TDOZuTitulo &ATitulo) override;
    // The payer's person type: "1", "2" or "9".
    QString DefineTipoSacado(const TDOZuTitulo &ATitulo) override;
    // "81"/"82" for a protest by calendar or working days, "66" for a negativation, else
    // empty. The title is not changed: the CNAB 400 writer puts the code in an empty first
    // instruction itself.
    QString DefineInstrucoesProtestoBaixa(const TDOZuTitulo &ATitulo) override;
    QString MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro) override;
    void EhObrigatorioAgenciaDV() override {}
    void NaoPermiteFiltroWSNenhum() override {}

    QString DefineNossoNumeroRetorno(const QString &ARetorno) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int DefinePosicaoCarteiraRetorno() override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    static QString CodigoLiquidacao_Descricao(const QString &ACodLiquidacao);

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    // The header's bank is compared with Numero as it is at the call (a correspondent reads
    // with its own number); a CNAB 400 file of another bank raises the general Exception.
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;

    // The protest, negativation or payment-limit date of a title and its days, by its
    // negativation code.
    struct TProtesto {
        TDateTime Data = 0;
        QString Dias = QStringLiteral("0");
    };
    TProtesto DefineDadosProtestoNegativacao(const TDOZuTitulo &ATitulo) const;
    // "1" corridos, "2" úteis, "3" não protestar, "7" negativar, "8" não negativar, else "0".
    static QString DefineCodigoProtestoNegativacao(const TDOZuTitulo &ATitulo);
    // Positions 2-3 of the CNAB 400 detail: the guarantor's kind of document in CNAB 400
    // when there is one ("3", "4" or "9"), else the beneficiary's.
    QString DefineTipoInscricaoEmpresa(const TDOZuTitulo &ATitulo) const;

    // What the file takes once from the assignor, worked out by the header writers.
    struct TArquivo {
        QString Agencia, Conta, ContaDigito;
    };
    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Movimento, Especie, Aceite, DataJuros, DataDesconto, Empresa, TipoSacado, TipoAvalista;
        QString Instrucao1, Instrucao2, Campo352, DiasProtesto, Digito, CodigoProtesto;
    };
    const TArquivo &Arquivo() const { return FArquivo; }
    const TValores &Valores() const { return FValores; }

protected:
    QString MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    bool Cnab240() const;
    void PrepararArquivo();
    void PrepararTitulo(const TDOZuTitulo &ATitulo, bool A240);
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);

    TArquivo FArquivo;
    TValores FValores;
};
