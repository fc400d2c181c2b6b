#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// Banco do Brasil (001): the nosso número is composed from the assignor's agreement
// (convênio), whose width decides the number's size, the barcode's free field, the CNAB 400
// detail (type "1" up to six characters, type "7" from seven) and where a return carries
// the number. The same class serves boletos registered through the bank's API
// (cobBancoDoBrasilAPI), whose number is "000" + agreement + ten-character number.
class TDOZuBancoBrasil : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBrasil(TDOZuBanco *AOwner);

    int CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero = QString(),
                                     const QString &AConvenio = QString()) override;
    // The composed nosso número, without its check digit.
    QString ComporNossoNumero(const TDOZuTitulo &ATitulo);
    // Módulo 11, weights 9 to 2 from the right; the remainder itself, 10 written "X".
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    // The digit of a composed number.
    static QString DigitoDe(const QString &ANumeroComposto);
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCarteira(const TDOZuTitulo &ATitulo) override;
    // The nosso número of a CNAB 240 return segment T, by the agreement's width.
    static QString ExtrairNossoNumeroRetorno240(const QString &AConvenio, const QString &ACarteira,
                                                const QString &ALinha);

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    // The agreement of a file that gives the assignor is taken first: its width chooses the
    // CNAB 400 detail's layout.
    void LerRetorno400(TStringList &ARetorno) override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    // The layout of the assignor's agreement: type "1" up to six characters, "1" and "7" from seven.
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    static const TRetornoCnabBoleto &RetornoCnab400(bool AConvenio7);
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override;
    // The records a CNAB 400 detail may be followed by: fine "599", negativation "508" and
    // e-mail "501", each a layout of one record (Detalhe5).
    static const TLayoutCnabBoleto &LayoutMulta400();
    static const TLayoutCnabBoleto &LayoutNegativacao400();
    static const TLayoutCnabBoleto &LayoutEmail400();

    // Segments S written since the last CNAB 240 trailer.
    int QtMsg() const { return fQtMsg; }

    // What a record works out once from the title before its fields are read; the title
    // itself is never changed (its document kind, mora code and instructions stay as the
    // caller set them).
    struct TValores {
        QString NossoNumero, Digito, Movimento, Especie, Aceite, EmissaoDistribuicao, CodigoCarteira;
        QString CodigoMora, DataMora, CodigoDesconto, DataDesconto, DataDesconto2, DataDesconto3;
        QString CodigoMulta, DataMulta, Mensagem, ProtestoCodigo, ProtestoDias, DiasBaixa;
        QString Caracteristica, Instrucoes, DiasProtesto400, TipoPagamento, AvalistaOuMensagem;
        double ValorMora = 0, ValorMulta = 0;
        int Sequencia = 0;
    };
    const TValores &Valores() const { return FValores; }


protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    bool ModoAPI() const;
    // In API mode, refuses an agreement that is not seven digits.
    void ExigirConvenioAPI(const QString &AConvenio) const;
    int VersaoArquivo() const;
    void PrepararTitulo240(const TDOZuTitulo &ATitulo);
    void PrepararTitulo400(const TDOZuTitulo &ATitulo);
    bool Convenio7() const;
    // What the returns compute beyond their fields.
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha, bool AConvenio7);

    int fQtMsg = 0;
    // Detail segments of the batch so far: titles with and without e-mail share one count.
    int FSegmentos = 0;
    TValores FValores;
};
