#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/TDOZuBancoClass.h"

// Banco Santander (033): a 12-digit nosso número whose check digit runs over all twelve
// digits on the boleto and in CNAB 240, over its last seven in the CNAB 400 file field, and is
// left off the printed number and the barcode under the web-service version "V1"; CNAB 400
// and CNAB 240 (P, Q, R, Y-03, S) remittances and both returns. Portfolios 4, 5 and 6 stand
// for 102, 101 and 201.
class TDOZuBancoSantander : public TDOZuBancoClass {
public:
    explicit TDOZuBancoSantander(TDOZuBanco *AOwner);

    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString DefineEspecieDoc(const TDOZuTitulo &ATitulo) override;
    QString DefineTipoSacado(const TDOZuTitulo &ATitulo) override;
    QString DefineCaracTitulo(const TDOZuTitulo &ATitulo) override;
    QString DefineTipoDiasProtesto(const TDOZuTitulo &ATitulo) override;
    // CNAB 240: protest code, days and write-off code (four characters); CNAB 400: the days
    // to protest. The title's instructions are not changed: the writers use the derived ones.
    QString DefineCodigoProtesto(const TDOZuTitulo &ATitulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString DefineNossoNumeroRetorno(const QString &ARetorno) override;
    // A CNAB 400 return's document-kind code as a kind name, or empty text.
    static QString CodEspecieDocToTipo(const QString &ACodigo);
    // The portfolio the title stands for: 4, 5 and 6 are 102, 101 and 201.
    static QString CarteiraEfetiva(const QString &ACarteira);

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab240() const override;
    // Also 353 (Santander's other code) in a CNAB 400 header.
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;

    // What a record works out once from the title before its fields are read.
    struct TValores {
        QString Digito, Movimento, Especie, Protesto, Instrucao1, Instrucao2, CodigoCarteira, CodigoJuros, DataJuros;
        // CNAB 240: the agency and account blocks, worked out once for the title's segments.
        QString Agencia, AgenciaDigito, Conta, ContaDigito;
        qint64 ValorJuros = 0;
        QStringList Mensagens;  // lines of the message record being written
    };
    const TValores &Valores() const { return FValores; }
    // Total of the CNAB 400 remittance's titles, from the header to the trailer.
    Currency TotalTitulos() const { return FvTotalTitulos; }

protected:
    QString MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    bool Cnab240() const;
    // What the returns compute beyond their fields.
    static void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha);
    static void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader);
    static void LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha);
    // The file field's digit: over the last seven digits in CNAB 400, over all twelve in CNAB 240.
    QString DigitoNossoNumero(const TDOZuTitulo &ATitulo);
    // The bank's digit over the whole twelve-digit number, in either layout.
    QString DigitoNumeroInteiro(const TDOZuTitulo &ATitulo);
    // The CNAB 400 protest days, with the instructions as the record writes them.
    QString Protesto400(const TDOZuTitulo &ATitulo, QString &AInstrucao1, QString &AInstrucao2) const;
    QString Protesto240(const TDOZuTitulo &ATitulo) const;


    Currency FvTotalTitulos;
    int FSegmentos = 0;
    TValores FValores;
};
