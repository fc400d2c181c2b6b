#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Caixa Econômica Federal (104) in its SICOB collection: nosso números prefixed by portfolio
// (9 for CR and the others, 82 for SR, 8 and fourteen digits for SR under an 870 agreement,
// none for CS) with a módulo 11 remainder digit, the beneficiary code's digits, CNAB 400 both
// ways, CNAB 240 P, Q and R and its return.
class TDOZuCaixaEconomicaSICOB : public TDOZuBancoClass {
public:
    explicit TDOZuCaixaEconomicaSICOB(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    // The agency digit is not asked for.
    void EhObrigatorioAgenciaDV() override {}
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString()) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    // The beneficiary code's digit, over agency and code or over the code alone.
    QString CalcularDVCedente(const TDOZuTitulo &ATitulo, bool AUsaAgencia);
    QString MontarNossoNumeroPrefixado(const TDOZuTitulo &ATitulo) const;
    QString CalcularDVAgenciaCedente(bool ACodigoCurto);
    static int CarteiraToCodigo(const QString &ACarteira);

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    // Ten digits of nosso número once a CNAB 400 return is read.
    void LerRetorno400(TStringList &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;

    // What a file's records take from the assignor (through its first title), worked out once
    // by the header.
    struct TArquivo {
        QString CodigoCedente;  // CNAB 400: the digits of the printed beneficiary field
        QString DVComAgencia, DVSemAgencia, DVAgenciaCurto, DVAgenciaLongo, Codigo8, Agencia4;
    };
    // What a title's records work out once; the title is never changed.
    struct TValores {
        QString NossoNumero, Digito, Movimento, Especie, Instrucao1, DiasProtesto;
    };
    const TArquivo &Arquivo() const { return FArquivo; }
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    void PrepararArquivo();
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);

    int FSegmentos = 0;
    TArquivo FArquivo;
    TValores FValores;
};
