#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// Banco ABC Brasil (246): a módulo 10 digit over agency, portfolio and number, a free field with
// the operation, CNAB 240 (P, Q, R, S and the NF-e segment Y, with totals per collection kind) and
// CNAB 400 with its guarantor (5), message (2) and NF-e (4) records, and both returns.
class TDOZuBancoABCBrasil : public TDOZuBancoClass {
public:
    explicit TDOZuBancoABCBrasil(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override { return QStringLiteral("Pagavel em toda rede bancaria"); }
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    // Empty for a kind the bank has no code for.
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;

    // The optional records of a CNAB 400 title: the guarantor as final beneficiary (5), the
    // messages (2) and the invoices (4), each appended to ARemessa under its condition.
    void MontarRegistroBeneficiarioFinal400(const TDOZuTitulo &ATitulo, TStringList &ARemessa);
    void MontarRegistroMensagem400(const TDOZuTitulo &ATitulo, TStringList &ARemessa);
    void GerarRegistrosNFe(const TDOZuTitulo &ATitulo, TStringList &ARemessa);

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Movimento, Digito, Carteira240, Protesto, DiasProtesto, Baixa, DiasBaixa;
        QString Especie400, DiasProtesto400;
        QStringList Mensagens, NFe;
        qint64 Multa400 = 0;
    };
    // The lot's counts and totals per collection kind.
    struct TGrupos {
        int Simples = 0, Vinculada = 0, Caucionada = 0, Descontada = 0;
        Currency TotalSimples, TotalVinculada, TotalCaucionada, TotalDescontada;
    };
    const TValores &Valores() const { return FValores; }
    const TGrupos &Grupos() const { return FGrupos; }
    int Sequencia() const { return ISequencia; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    void PrepararTitulo240(const TDOZuTitulo &ATitulo);
    void PrepararTitulo400(const TDOZuTitulo &ATitulo);

    int ISequencia = 0;
    TGrupos FGrupos;
    TValores FValores;
};
