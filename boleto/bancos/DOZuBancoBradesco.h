#pragma once
#include <QString>
#include <QStringList>

#include "boleto/TDOZuBancoClass.h"

// Bradesco (237): a módulo 11 nosso-número digit with weights 2 to 7 that is "P" for a
// remainder of 1; CNAB 400 records 1 (an NF-e key after position 400), 2 and 7, CNAB 240
// segments P, Q and R, the CNAB 400 return with its PIX record 4. The base of the Bradesco
// correspondents (Athena, Multiplica, Petra, QI SCD, UY3 and Bocom BBM), which overlay its
// layouts and tables.
class TDOZuBancoBradesco : public TDOZuBancoClass {
public:
    explicit TDOZuBancoBradesco(TDOZuBanco *AOwner);

    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    // The number and digit the CNAB 400 records carry: zeros when the bank numbers a title
    // that has none yet.
    void DefineNossoNumeroEDigito(const TDOZuTitulo &ATitulo, QString &ANossoNumero, QString &ADigito) override;

    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    // CNAB 400 motives read as numbers are the text codes; CNAB 240 ones have no text.
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;

    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    // With LerNossoNumeroCompleto the number is read one position longer during the read.
    void LerRetorno400(TStringList &ARetorno) override;
    void LerRetorno400Transacao4(TDOZuTitulo *ATitulo, const QString &ALinha) override;

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;

    // What the file takes once from the assignor, worked out by the header writers.
    struct TArquivo {
        int Agencia = 0, Conta = 0;
        QString AgenciaDigitos, ContaDigito, AgenciaDigito;
    };
    // What a title's records work out once before their fields are read.
    struct TValores {
        QString NossoNumero, Digito, Movimento, Especie, Instrucoes, Campo335, Aceite;
        QString CodigoJuros, DataJuros, CodigoDesconto, DataDesconto, Protesto, Baixa;
        qint64 MoraDia = 0, Multa = 0;
        QStringList Mensagens;  // lines 2 to 5, in capitals and without accents
    };
    const TArquivo &Arquivo() const { return FArquivo; }
    const TValores &Valores() const { return FValores; }
    static double CalcularValorMoraDia(const TDOZuTitulo &ATitulo);
    static double CalcularPercentualMulta(const TDOZuTitulo &ATitulo);

protected:
    QString FormatarDigitoVerificador() override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;
    // Record 1 of a title as text, numbered after ARemessa's lines and not added: the
    // correspondents write it alone.
    QString MontarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa);
    void PrepararArquivo();
    void PrepararTitulo400(const TDOZuTitulo &ATitulo);

private:
    void PrepararTitulo240(const TDOZuTitulo &ATitulo);

    TArquivo FArquivo;
    TValores FValores;
};
