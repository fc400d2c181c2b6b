#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// Banrisul (041): a nosso número of eight digits with the two ASBACE digits, the ASBACE key as
// the barcode's free field, CNAB 400 both ways and CNAB 240 (P, Q, R, Y "04" PIX and Y "52"
// invoices) with its return. LayoutVersaoArquivo 103 or more chooses the bank's newer forms.
class TDOZuBanrisul : public TDOZuBancoClass {
public:
    explicit TDOZuBanrisul(TDOZuBanco *AOwner);

    // The agency digit is not asked for.
    void EhObrigatorioAgenciaDV() override {}
    static QString CalculaDigitosChaveASBACE(const QString &AChaveASBACESemDigito);

    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    // A title the CNAB 240 reader could not fill is noted and the rest read; the reading then
    // fails naming the file.
    void LerRetorno240(TStringList &ARetorno) override;
    // "<file>" não é um arquivo de retorno do(a) BANRISUL
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    // The invoice segment Y "52", a layout of its own record (the other Y is the PIX one).
    static const TLayoutCnabBoleto &LayoutNotas240();
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override;

    bool Versao103() const { return fpLayoutVersaoArquivo >= 103; }

    // What a file's records take from the assignor, worked out once by its header.
    struct TArquivo {
        QString Empresa;     // CNAB 400: agency and code, 13 digits
        QString Agencia, Conta, AgenciaDigito, ContaDigito, Convenio;
        QString FimSegmentoR;  // CNAB 240: positions 180-240 of segment R, by layout
    };
    // What a title's records work out once; the title itself is never changed (the derived
    // instructions, mora code and write-off code go to the line only).
    struct TValores {
        QString Digitos, Movimento, Carac, Emissao, Instrucao1, Instrucao2, CodigoMora, DiasProtestoBaixa;
        QString NossoNumero, Carteira, Contrato, Distribuicao, Especie, JurosCodigo, JurosData, Protesto;
        qint64 JurosValor = 0, Multa = 0;
    };
    const TArquivo &Arquivo() const { return FArquivo; }
    const TValores &Valores() const { return FValores; }
    // The CNAB 400 remittance's total and the CNAB 240 batch's, from the header to the trailer.
    Currency TotalTitulos() const { return FTotal; }
    int QtdSegmentoR() const { return FiQtdSegmentoR; }
    int QtdSegmentoY() const { return FiQtdSegmentoY; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    void PrepararArquivo();
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);
    static void LerSegmentoYRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);
    QString MensagemLeitura() const;

    int FiQtdSegmentoR = 0;
    int FiQtdSegmentoY = 0;
    int FSegmentos = 0;
    int FFalhasRetorno = 0;
    Currency FTotal;
    TArquivo FArquivo;
    TValores FValores;
};
