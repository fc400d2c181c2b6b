#pragma once
#include <QString>
#include <QStringList>

#include "boleto/TDOZuBancoClass.h"

// Banco Daycoval (707): a módulo 10 digit over agency, portfolio and number (the agency left
// out for a list of portfolios), CNAB 400 with message and NF-e records and its own file
// names, and the return read by layout version (3, 4 or 6). CNAB 240 is refused.
class TDOZuBancoDaycoval : public TDOZuBancoClass {
public:
    explicit TDOZuBancoDaycoval(TDOZuBanco *AOwner);

    QString GetLocalPagamento() override;
    // The digits the check digit is worked out over.
    virtual QString DefineDocumentoCalculoDigito(const TDOZuTitulo &ATitulo);
    QString CalcularDigitoVerificador(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) override;
    QString MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo) override;
    QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia) override;
    TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo) override;
    using TDOZuBancoClass::CodMotivoRejeicaoToDescricao;

    QString MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro) override;
    void GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa) override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    void GerarRegistroTrailler400(TStringList &ARemessa) override;
    // "2HQ" (or the prefix), day and month, the first free counter, ".txt".
    QString CalcularNomeArquivoRemessa() override;
    QString GerarRegistroHeader240(int ANumeroRemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    QString GerarRegistroTrailler240(TStringList &ARemessa) override;
    void LerRetorno240(TStringList &ARetorno) override;
    void ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int DefineTamanhoNossoNumeroRetorno() override;
    void DefineRejeicaoComplementoRetorno(const QString &ALinha, TDOZuTitulo &ATitulo) override;
    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TRetornoCnabBoleto &RetornoCnab400() const override;
    QList<const TLayoutCnabBoleto *> LayoutsDoBanco() const override { return {&LayoutCnab400()}; }
    QList<const TRetornoCnabBoleto *> RetornosDoBanco() const override { return {&RetornoCnab400()}; }

    // A detail's nosso número at the version's position and width, through the title's setter.
    void LerNossoNumeroRetorno(const QString &ALinha, TDOZuTitulo &ATitulo);

    struct TValores {
        QString Numero, Movimento, Especie, Documento;
        QStringList NFe;  // the group of up to three invoices of the record being written, 80 characters each
    };
    const TValores &Valores() const { return FValores; }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override;

private:
    [[noreturn]] void RecusarCnab240() const;
    QString NossoNumero10(const TDOZuTitulo &ATitulo) const;

    TValores FValores;
};
