#pragma once
#include <QString>

#include "boleto/TDOZuBancoClass.h"

// C6 Bank (336): módulo 11 digit with "P", a free field of code, number and portfolio, CNAB
// 400 both ways with a 710-character detail and a message record of what the detail's 30
// characters leave; CNAB 240 is refused.
class TDOZuBancoC6 : public TDOZuBancoClass {
public:
    explicit TDOZuBancoC6(TDOZuBanco *AOwner);

    QString MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    // The reason texts of the return (four-digit codes): by occurrence first, then by code
    // alone; "NNNN - Outros Motivos" otherwise. The base's virtual ones stay empty.
    static QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo);
    // Interest a day in cents by the title's kind, rounded by ABNT where it is worked out.
    static qint64 JurosDia(const TDOZuTitulo &ATitulo);

    // What the file's records take from the beneficiary, once per file, and what a detail works
    // out from its title. The title's message is never changed: the first 30 characters go in
    // the detail and the rest in the message record, the same on every run.
    struct TValores {
        QString TipoInscricao, CNPJCPF, Conta, Nome, Endereco, Cidade, UF, CEP;
        QString Digito, Movimento, Especie, Instrucoes, SeuNumero, Documento, Mensagem, Resto;
        qint64 Juros = 0, Multa = 0;
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString FormatarDigitoVerificador() override;
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    [[noreturn]] void RecusarCnab240() const;
    void ValoresDoArquivo();

    TValores FValores;
    bool FArquivoPronto = false;
};
