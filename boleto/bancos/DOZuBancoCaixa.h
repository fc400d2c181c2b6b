#pragma once
#include <QString>
#include <QStringList>

#include "boleto/TDOZuBancoClass.h"

// Caixa Econômica Federal (104): a 17-digit nosso número made of the modality (portfolio "RG"
// or "SR", bank- or beneficiary-issued) and fifteen digits, a beneficiary code with its own
// digit, CNAB 240 (P, Q, R, S) and CNAB 400 (message and e-mail records) remittances and both
// returns.
class TDOZuCaixaEconomica : public TDOZuBancoClass {
public:
    explicit TDOZuCaixaEconomica(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    void EhObrigatorioAgenciaDV() override {}
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString DefineAceite(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    static QString CodigoLiquidacao_Descricao(int ACodLiquidacao);

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;

    // The beneficiary code's digit (módulo 11, weights 9 down to 2 from the right, the
    // remainder itself, 10 giving 0).
    QString CalcularDVCedente(const TDOZuTitulo &ATitulo);
    // The beneficiary code, six digits, or seven under the layout versions 107/67 or 7.
    QString FormatarCodigoCedente() const;
    // "11", "14", "21" or "24": registered or not, issued by the bank or the beneficiary.
    static QString DefineCodigoModalidade(const TDOZuTitulo &ATitulo);
    static int CalcularCodigoModalidade(const QString &ACarteira, const TDOZuTitulo &ATitulo);
    // The modality and the fifteen digits of the number.
    static QString MontarNossoNumeroCompleto(const TDOZuTitulo &ATitulo);
    // 11 or 14 "RG", 21 or 24 "SR"; the return readers' portfolio.
    static QString ModalidadeToCarteira(int ACodigo);

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Modalidade, NossoNumero, Movimento, Especie, Protesto, DiasProtesto, CodigoBaixa, DiasBaixa;
        QString CodigoJuros, CodigoDesconto;
        QStringList Mensagens;  // the message lines the records write, each of its width
    };
    // What a file takes once from the beneficiary.
    struct TArquivo {
        QString Agencia, AgenciaDigito, Agencia4, Codigo, Documento, Inscricao, Emissao;
    };
    const TValores &Valores() const { return FValores; }
    const TArquivo &Arquivo() const { return FArquivo; }
    double ValorTotalDocs() const { return fValorTotalDocs; }
    int QtRegLote() const { return fQtRegLote; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    bool Cnab240() const;
    // Módulo 11 with weights 9 down to 2 from the right: the remainder, 10 giving "0".
    QString DigitoCaixa(const QString &ADocumento);
    void PrepararArquivo();
    void PrepararTitulo240(const TDOZuTitulo &ATitulo);
    void PrepararTitulo400(const TDOZuTitulo &ATitulo);
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);

    // The CNAB 240 values of the title before, reused while the next one has the same.
    bool FValores240 = false;
    TDOZuTipoOcorrencia FUltimoTipo = toRemessaRegistrar;
    QString FUltimaEspecie;
    double fValorTotalDocs = 0;
    int fQtRegLote = 0;
    TValores FValores;
    TArquivo FArquivo;
};
